/*
 * Taps two buttons whose handlers add their name to a string, and checks when a click arrives
 * after the press animation and how one button's animation affects the other. Clicks come with a
 * delay, so the string is read both before and after time has run.
 */
#include "game/buttons/button_component.h"

#include "engine/canvas/hit_area.h"
#include "support/engine_test.h"

namespace qv::game {
namespace {

class AnimatedButtonTest : public test::EngineTest {
protected:
    ButtonComponent& AddButton(const std::string& name, float x) {
        Node& node = SceneRoot().AddChild(name).Place(anchor::kCenter, {x, 0}, {200, 200});
        node.Add<HitArea>();
        auto& button = node.Add<ButtonComponent>();
        button.ClickAction.Add(this, [this, name] { clicks += name; });
        return button;
    }

    std::string clicks;
    ButtonComponent& a = AddButton("a", -300);
    ButtonComponent& b = AddButton("b", 300);
};

TEST_F(AnimatedButtonTest, AQuickTapClicksAfterThePunchAndOnlyOneReleaseWaits) {
    Tap(a.GetNode());
    // This tap falls while the first release is still waiting, so it is dropped for good: b
    // neither scales nor clicks later.
    Tap(b.GetNode());
    EXPECT_GT(a.GetNode().Scale().x, 1);
    EXPECT_EQ(b.GetNode().Scale().x, 1);
    EXPECT_EQ(clicks, "");
    RunSeconds(0.3);
    EXPECT_EQ(clicks, "a");
}

TEST_F(AnimatedButtonTest, AReleaseOutsideIsNoClickButItsPunchHoldsUpTheNextButton) {
    Press(a.GetNode());
    MoveTo(Vec2{0, 500});
    Release();
    // Unlike a tap during a pending click, this one is kept and arrives late, since a was released
    // outside and has no click waiting.
    Tap(b.GetNode());
    EXPECT_EQ(clicks, "");
    RunSeconds(0.3);
    EXPECT_EQ(clicks, "b");
}

TEST_F(AnimatedButtonTest, AButtonThatGoesAwayFreesTheOthersAndDoesNotClick) {
    Tap(a.GetNode());
    a.HideImmediately();
    Tap(b.GetNode());
    EXPECT_GT(b.GetNode().Scale().x, 1);
    RunSeconds(0.3);
    EXPECT_EQ(clicks, "b");
}

TEST_F(AnimatedButtonTest, HideOnClickHidesBeforeTheHandlersRun) {
    a.hideOnClick = true;
    Tap(a.GetNode());
    // An ordinary click is in by 0.3 s; here the hiding has to finish first.
    RunSeconds(0.35);
    EXPECT_EQ(clicks, "");
    RunSeconds(0.25);
    EXPECT_EQ(clicks, "a");
    EXPECT_FALSE(a.IsActive());
}

}  // namespace
}  // namespace qv::game
