/*
 * Covers the small base classes that components build on: the service registry, its per-scene
 * counterpart, singletons, trackable components and containers. The registry tests count update
 * notifications next to the lookups, because a refused call must change neither. The others build
 * nodes in a scene and observe what waking, switching and destroying them does.
 */
#include "core/components/container_component.h"
#include "core/components/singleton_behaviour.h"
#include "core/components/trackable_component.h"
#include "core/registry/context_component.h"
#include "core/registry/services.h"
#include "support/engine_test.h"

namespace qv {
namespace {

using testing::ElementsAre;

struct IDoor {
    virtual ~IDoor() = default;
};

struct Door : Object, IDoor {};

struct Keeper : SingletonBehaviour<Keeper> {};

class ComponentBasesTest : public test::EngineTest {
protected:
    // The action holds a reference, so the counter has to outlive the registration.
    Action Count(int& changes) {
        return [&changes] { ++changes; };
    }
};

TEST_F(ComponentBasesTest, TheRegistryKeepsTheFirstProviderAndOnlyItCanLeave) {
    int changes = 0;
    Services::OnUpdated().Add(this, Count(changes));
    Door first;
    Door second;
    Services::Add<IDoor>(&first);
    Services::Add<IDoor>(&second);
    Services::Remove<IDoor>(&second);
    // The second Add found the place taken and the second Remove named an object that was not
    // registered. Neither had an effect, and the count of one shows that neither notified.
    EXPECT_EQ(Services::Get<IDoor>(), &first);
    EXPECT_EQ(changes, 1);

    Services::Remove<IDoor>(&first);
    EXPECT_EQ(Services::Get<IDoor>(), nullptr);
    EXPECT_EQ(changes, 2);

    // With the first provider gone the place is free, so the object refused earlier is now
    // accepted. This call and Clear together raise the count by one.
    Services::Add<IDoor>(&second);
    Services::Clear();
    EXPECT_EQ(Services::Get<IDoor>(), nullptr);
    EXPECT_EQ(changes, 3);
}

TEST_F(ComponentBasesTest, ASceneContextFollowsTheSameRules) {
    auto& context = SceneRoot().AddChild("Context").Add<ContextComponent>();
    int changes = 0;
    context.OnUpdated().Add(this, Count(changes));
    Door first;
    Door second;
    context.Register<IDoor>(&first);
    context.Register<IDoor>(&second);
    context.Unregister<IDoor>(&second);
    EXPECT_EQ(context.Get<IDoor>(), &first);
    EXPECT_EQ(changes, 1);

    context.Unregister<IDoor>(&first);
    EXPECT_EQ(context.Get<IDoor>(), nullptr);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(Services::Get<IDoor>(), nullptr);
}

TEST_F(ComponentBasesTest, ASecondSingletonDestroysItsOwnNodeAndTheFirstLeavesNoInstance) {
    Node& first = SceneRoot().AddChild("First");
    Keeper& keeper = first.Add<Keeper>();
    Node& second = SceneRoot().AddChild("Second");
    // The returned reference is not kept, as the component's node is destroyed by the time the
    // call is over.
    second.Add<Keeper>();
    EXPECT_FALSE(second.IsAlive());
    EXPECT_EQ(Keeper::Instance(), &keeper);
    // The surviving singleton has renamed its node after its own type.
    EXPECT_EQ(first.Name(), "Keeper (Singleton)");

    first.Destroy();
    EXPECT_EQ(Keeper::Instance(), nullptr);
}

TEST_F(ComponentBasesTest, ATrackableReportsItsStatesThenItsEndAndForgetsItsListeners) {
    auto& trackable = SceneRoot().AddChild("Tracked").Add<TrackableComponent>();
    std::vector<std::string> heard;
    trackable.OnStateChanged.Add([&heard](bool isEnabled) { heard.emplace_back(isEnabled ? "on" : "off"); });
    trackable.OnDestroyed.Add([&heard] { heard.emplace_back("gone"); });

    trackable.GetNode().SetActive(false);
    trackable.GetNode().SetActive(true);
    trackable.GetNode().SetActive(false);
    // The node is already inactive at this point, so the end is reported without another "off"
    // before it.
    trackable.GetNode().Destroy();
    EXPECT_THAT(heard, ElementsAre("off", "on", "off", "gone"));
    EXPECT_FALSE(trackable.IsObjectExists());
    // Both events are emptied at the end, so a listener cannot be called by a component that is
    // gone.
    EXPECT_TRUE(trackable.OnStateChanged.IsEmpty());
    EXPECT_TRUE(trackable.OnDestroyed.IsEmpty());
}

TEST_F(ComponentBasesTest, AContainerStartsHiddenUnlessToldToShow) {
    for (const bool isShowOnAwake : {false, true}) {
        SCOPED_TRACE(isShowOnAwake);
        // The fields are set inside the build callback so that they are in place when the
        // component wakes; afterwards would be too late for a choice made on waking.
        Node& screen = SceneRoot().Instantiate("Screen", [isShowOnAwake](Node& node) {
            auto& component = node.Add<ContainerComponent>();
            component.container = &node.AddChild("Container");
            component.isShowOnAwake = isShowOnAwake;
        });
        // Hiding acts on the child container. The component's own node stays active, so it can
        // still show the child later.
        EXPECT_TRUE(screen.IsActive());
        EXPECT_EQ(screen.Find("Container")->IsActive(), isShowOnAwake);
        screen.Destroy();
    }
}

}  // namespace
}  // namespace qv
