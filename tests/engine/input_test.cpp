/*
 * Tests how raw pointer, key and wheel input turns into events, and how a scroll view competes
 * with the controls inside it. Controls append what they receive to a shared page, so one string
 * comparison checks both which events came and in what order. Positions given to Press and MoveTo
 * are on the canvas, while PointerDown and Wheel take window positions. The scroll tests build on
 * the same fixture and add a list whose content is longer than its view.
 */
#include "engine/canvas/hit_area.h"
#include "engine/canvas/scroll_view.h"
#include "support/engine_test.h"

namespace qv {
namespace {

using testing::ElementsAre;

class Control : public Component, public IPointerHandler {
public:
    // Keeps a reference, not a copy, so that all controls of a test write to the same page in the
    // order of events.
    explicit Control(std::string& page) : _page(page) {}

    std::map<std::string, Action> reactions;

private:
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent& event) override {
        // A release is also reported when no click can follow. It counts as "up" only if the press
        // is still eligible and the pointer is over this control.
        Note(event.isEligibleForClick && event.IsOver(GetNode()) ? "up" : "abandon");
    }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }

    void Note(const std::string& what) {
        _page += GetNode().Name() + "." + what + " ";
        // Comes last, because a reaction may destroy this node and no member may be used after
        // that.
        Call(reactions[what]);
    }

    std::string& _page;
};

class InputTest : public test::EngineTest {
protected:
    Control& AddControl(std::string name, Vec2 at = {}, Node& parent = SceneRoot()) {
        Node& node = parent.AddChild(std::move(name)).Place(anchor::kCenter, at, {100, 100});
        // The hit area sits on a child, so a hit lands below the control and has to find its way
        // up to the handler.
        node.AddChild("face").Add<HitArea>();
        return node.Add<Control>(page);
    }
    // Empties the page as it returns it, so the next comparison sees only new events.
    std::string Take() { return std::exchange(page, {}); }
    const Touch& FirstTouch() { return GetInput().Touches().at(0); }

    std::string page;
};

TEST_F(InputTest, ATapGoesToTheNearestEnabledHandlerAboveTheHit) {
    Control& outer = AddControl("outer");
    Control& inner = AddControl("inner", {}, outer.GetNode());
    Tap(inner.GetNode());
    EXPECT_EQ(Take(), "inner.enter inner.down inner.up inner.click inner.exit ");

    // A disabled handler is passed over and the search goes on upwards. While it was enabled, the
    // outer one heard nothing at all.
    inner.SetEnabled(false);
    Tap(inner.GetNode());
    EXPECT_EQ(Take(), "outer.enter outer.down outer.up outer.click outer.exit ");
}

TEST_F(InputTest, AFastDragEntersEverythingOnItsWayAndClicksNothing) {
    AddControl("a", {-400, 0});
    AddControl("b", {0, 0});
    AddControl("c", {400, 0});
    Press({-400, 0});
    // One single move. The path between the two points counts, so b is entered and left although
    // the pointer was never reported on it. The release goes to a, where the press began.
    MoveTo({400, 0});
    Release();
    EXPECT_EQ(page, "a.enter a.down a.exit b.enter b.exit c.enter a.abandon c.exit ");
}

TEST_F(InputTest, AHandlerMayDestroyItsOwnNodeAtAnyPoint) {
    for (const std::string moment : {"enter", "down", "up", "click", "exit"}) {
        Control& control = AddControl("a");
        control.reactions[moment] = [&] { control.GetNode().Destroy(); };
        Tap(control.GetNode());
        // Nothing may follow the moment of destruction: for "down" the page reads "a.enter a.down
        // " and ends there.
        EXPECT_THAT(Take(), testing::EndsWith("a." + moment + " "));
    }
}

TEST_F(InputTest, LosingTheFocusEndsAPressWithoutAClick) {
    Press(AddControl("a").GetNode());
    // The press ends right here, without waiting for a release. The real one that follows adds no
    // event.
    engine->SetFocused(false);
    EXPECT_EQ(page, "a.enter a.down a.abandon a.exit ");
    Release();
    EXPECT_EQ(FirstTouch().phase, TouchPhase::Canceled);
    EXPECT_EQ(page, "a.enter a.down a.abandon a.exit ");
}

TEST_F(InputTest, PressesAndReleasesThatComeTogetherAreAllReported) {
    // Two full taps before any frame runs. They are spread out so that no phase gets lost, and six
    // frames leave room for a surplus phase to show.
    for (int i = 0; i < 2; ++i) {
        GetInput().PointerDown({270, 480});
        GetInput().PointerUp({270, 480});
    }
    std::vector<TouchPhase> phases;
    for (int i = 0; i < 6; ++i) {
        RunFrames();
        for (const Touch& touch : GetInput().Touches()) phases.push_back(touch.phase);
    }
    EXPECT_THAT(phases,
                ElementsAre(TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended));
}

TEST_F(InputTest, OnlyAFlickEndsBeyondItsLastMove) {
    struct Case {
        float step;
        int restFrames;
        bool isFlick;
    };
    for (const auto [step, restFrames, isFlick] :
         {Case{60, 0, true}, {60, 1, true}, {60, 10, false}, {6, 0, false}}) {
        Press(Vec2{});
        MoveTo({step, 0});
        EXPECT_EQ(FirstTouch().phase, TouchPhase::Moved);
        RunFrames(restFrames);
        Release();
        // After a quick move the final position lies at least 20 beyond the last reported one.
        // Resting for one frame keeps that effect, while ten frames or a small step of 6 lose it.
        EXPECT_EQ(FirstTouch().position.x - step >= 20, isFlick) << step << " " << restFrames;
    }
}

TEST_F(InputTest, KeysAndTextArriveInOrderAndLastOneFrame) {
    GetInput().OnText.Add(this, [&](const std::string& text) { page += text; });
    GetInput().OnKey.Add(this, [&] { page += "<key>"; });
    GetInput().TypeText("a");
    GetInput().KeyDown(Key::Back);
    // Two bytes in UTF-8, which must arrive in one piece and still after the key, although text
    // and keys are reported through different events.
    GetInput().TypeText("я");
    RunFrames();
    EXPECT_EQ(page, "a<key>я");
    EXPECT_TRUE(GetInput().WasPressed(Key::Back));
    RunFrames();
    EXPECT_FALSE(GetInput().WasPressed(Key::Back));
}

class ScrollViewTest : public InputTest {
protected:
    // Content of 3000 in a view of 1000 gives offsets from 0 to 2000.
    ScrollViewTest() { scroll.Content().SetSizeDelta({0, 3000}); }

    ScrollView& scroll =
        ScrollView::Build(SceneRoot().AddChild("list").Place(anchor::kCenter, {}, {800, 1000}));
};

TEST_F(ScrollViewTest, TakesOverAPressOnceItHasMovedFarEnough) {
    // 1000 above the middle of the content is the middle of the view while the offset is 0.
    const Node& button = AddControl("a", {0, 1000}, scroll.Content()).GetNode();
    Press(button);
    MoveTo({0, 10});
    Release();
    EXPECT_EQ(Take(), "a.enter a.down a.up a.click a.exit ");
    EXPECT_EQ(scroll.Offset(), 0);

    Press(button);
    // Far enough for the list to take over, unlike the 10 before, so the control is abandoned. The
    // half second of rest keeps the release from counting as a flick.
    MoveTo({0, 30});
    RunSeconds(0.5);
    Release();
    RunSeconds(1);
    EXPECT_EQ(Take(), "a.enter a.down a.abandon a.exit ");
    EXPECT_NEAR(scroll.Offset(), 30, 0.01f);
}

TEST_F(ScrollViewTest, GlidesOnAfterAFlickUntilItIsTouched) {
    Press(Vec2{});
    for (const float y : {40.0f, 80.0f, 120.0f}) MoveTo({0, y});
    Release();
    RunSeconds(0.3);
    const float offset = scroll.Offset();
    // The finger covered only 120; the rest is glide. The next touch has to freeze the list at
    // exactly this offset.
    EXPECT_GT(offset, 300);
    Tap(Vec2{});
    RunSeconds(1);
    EXPECT_EQ(scroll.Offset(), offset);
}

TEST_F(ScrollViewTest, ResistsBeyondItsEndAndSpringsBack) {
    Press(Vec2{});
    MoveTo({0, -400});
    // Pulled 400 past the start, the list follows by only a part of that.
    EXPECT_THAT(scroll.Offset(), testing::AllOf(testing::Lt(-50), testing::Gt(-250)));
    RunSeconds(0.5);
    Release();
    RunSeconds(1.5);
    EXPECT_EQ(scroll.Offset(), 0);
}

TEST_F(ScrollViewTest, GoesWhereTheWheelOrTheGameSendsItWithinItsEnds) {
    float reported = -1;
    scroll.OnScrolled.Add(this, [&](float position) { reported = position; });
    GetInput().Wheel({270, 480}, -1);
    GetInput().Wheel({270, 480}, -1);
    RunSeconds(0.5);
    // 160 a notch. The second one arrives before the first has been carried out and must add to
    // it.
    EXPECT_EQ(scroll.Offset(), 320);

    const Node& middle = AddControl("a", {}, scroll.Content()).GetNode();
    scroll.ScrollTo(middle, 0.2f);
    RunSeconds(0.5);
    EXPECT_EQ(CenterOf(middle), Vec2{});
    // The middle of the content is reached at offset 1000 of 2000. Position 0 is the far end, so
    // the -3 below is held to 0 and gives the offset 2000.
    EXPECT_EQ(reported, 0.5f);

    scroll.SetNormalizedPosition(-3);
    EXPECT_EQ(scroll.Offset(), 2000);
}

}  // namespace
}  // namespace qv
