/*
 * Checks the life cycle of nodes and components: the order of hooks, destruction in the middle of
 * a callback, scene loading and reparenting. Probe components append "node.hook " to a shared page
 * that the tests compare, so the order of the text is the order of the calls. A Probe can also run
 * an action inside one chosen hook, which is how nodes destroy themselves or throw there.
 */
#include "support/engine_test.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Probe : public Component {
public:
    explicit Probe(std::string& page, std::string hook = {}, Action action = nullptr)
        : _page(page), _hook(std::move(hook)), _action(std::move(action)) {}

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    // Writes before it acts, so a hook that throws or destroys its node is still on the page.
    void Note(const std::string& hook) {
        _page += GetNode().Name() + "." + hook + " ";
        if (hook == _hook) Call(_action);
    }

    std::string& _page;
    std::string _hook;
    Action _action;
};

class SceneTest : public test::EngineTest {
protected:
    std::string Take() { return std::exchange(page, {}); }
    std::string page;
};

TEST_F(SceneTest, HooksWaitForTheTemplateAndThenRunInsideTheCallsThatCauseThem) {
    Node& a = SceneRoot().Instantiate("a", [&](Node& node) {
        node.Add<Probe>(page);
        node.AddChild("b").Add<Probe>(page);
        node.AddChild("off").SetActive(false).Add<Probe>(page);
        page += "built ";
    });
    // The inactive node "off" gets no hook at all, not even create, and so its destroy is missing
    // further down as well.
    EXPECT_EQ(Take(), "built a.create a.enable b.create b.enable ");
    RunFrames();
    EXPECT_EQ(Take(), "a.first b.first a.update b.update a.late b.late ");

    a.SetActive(false);
    RunFrames();
    EXPECT_EQ(Take(), "a.disable b.disable ");
    EXPECT_TRUE(a.Child(0).IsActive());
    EXPECT_FALSE(a.Child(0).IsActiveInHierarchy());

    // Disabled while its parent is inactive, so it writes nothing now, stays silent when the
    // parent returns and is later destroyed without another disable.
    a.Child(0).Get<Probe>()->SetEnabled(false);
    a.SetActive(true);
    RunFrames();
    EXPECT_EQ(Take(), "a.enable a.update a.late ");

    a.Destroy();
    EXPECT_EQ(Take(), "a.disable a.destroy b.destroy ");
}

TEST_F(SceneTest, ANodeMayDestroyItselfInAnyHook) {
    for (const char* hook : {"create", "enable", "first", "update", "late", "disable", "destroy"}) {
        // Built outside the tree, so the create hook runs inside Attach, when the probe and its
        // action are in place.
        auto built = std::make_unique<Node>("a");
        const Handle<Node> node = built.get();
        node->Add<Probe>(page, hook, [raw = node.Get()] { raw->Destroy(); });
        SceneRoot().Attach(std::move(built));
        RunFrames();
        // Reached with a live node just for the last two hooks, which these calls bring about; in
        // the other cases the handle already reads as none.
        if (node) node->SetActive(false);
        if (node) node->Destroy();
        RunFrames();

        EXPECT_THAT(page, testing::EndsWith("a.destroy ")) << hook;
        EXPECT_EQ(page.find("destroy"), page.rfind("destroy")) << hook;
        // Both must be found or both absent: a node that goes before it is enabled gets no disable
        // either.
        EXPECT_EQ(page.find("enable") == std::string::npos, page.find("disable") == std::string::npos)
            << hook;
        EXPECT_EQ(SceneRoot().ChildCount(), 0) << hook;
        page.clear();
    }
}

TEST_F(SceneTest, AListenerMayDestroyTheNodeThatOwnsTheSignal) {
    struct Bell : Component {
        Signal<> OnRing;
    };
    Node& node = SceneRoot().AddChild("bell");
    Bell& bell = node.Add<Bell>();
    bell.OnRing.Add(&bell, [&] { node.Destroy(); });
    bell.OnRing.Add(&bell, [&] { page += "dead "; });
    // Bound to the fixture, not to the bell, so it still runs after the node is destroyed, and the
    // name must still be readable then.
    bell.OnRing.Add(this, [&] { page += "heard " + node.Name(); });
    engine->PostToNextUpdate([&] { bell.OnRing.Invoke(); });
    RunFrames(2);
    EXPECT_EQ(page, "heard bell");
}

TEST_F(SceneTest, AnErrorInAHookStopsNobodyElse) {
    SceneRoot().AddChild("a").Add<Probe>(page, "update", [] { throw std::runtime_error("broken"); });
    SceneRoot().AddChild("b").Add<Probe>(page);
    RunFrames();
    EXPECT_THAT(page, HasSubstr("a.update b.update a.late"));
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("broken")));
}

TEST_F(SceneTest, LoadingReplacesAllButKeptNodes) {
    SceneTree& scene = engine->Scene();
    scene.Register("home", [&](Node& root) {
        // Looks for a sibling that is added later; "whole" shows that hooks wait until the entire
        // scene is built.
        root.AddChild("a").Add<Probe>(page, "create",
                                      [&] { page += SceneRoot().Find("b") ? "whole " : "half "; });
        root.AddChild("b");
    });
    scene.OnSceneLoaded.Add(this, [&](const std::string& name) { page += name; });
    const Handle<Node> kept = &SceneRoot().AddChild("kept");
    const Handle<Node> lost = &SceneRoot().AddChild("lost");
    scene.KeepOnLoad(*kept);

    EXPECT_ANY_THROW(scene.Load("nowhere"));
    const RoutineHandle load = StartRoutineOn(*this, scene.LoadOverFrames("home"));
    // Neither the failed load nor the start of this one has removed the old nodes yet.
    EXPECT_TRUE(lost);
    RunFrames(2);

    EXPECT_FALSE(load.IsRunning());
    EXPECT_THAT(page, testing::StartsWith("a.create whole a.enable home"));
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
}

TEST_F(SceneTest, ReparentingKeepsTheCanvasPositionAndRefusesACycle) {
    Node& turned = SceneRoot().AddChild("turned").Place(anchor::kTopLeft, {100, -100}, {200, 200});
    // Under this rotation and scale the node needs a new local position to stay where it is on the
    // canvas; keeping the old one would move it.
    turned.SetRotation(90).SetScale(2);
    Node& node = SceneRoot().AddChild("node").Place(anchor::kCenter, {30, 40}, {10, 10});
    node.SetParent(turned);

    EXPECT_EQ(node.Path(), "turned/node");
    EXPECT_LT(Distance(node.Position(), {30, 40}), 0.01f);
    EXPECT_THROW(turned.SetParent(node), std::logic_error);
}

}  // namespace
}  // namespace qv
