/*
 * Presses buttons with a simulated finger on a manual clock and checks when their clicks arrive
 * and what holds them back. Buttons add their own character to the shared `clicks`, so one
 * comparison shows which clicked, how often and in what order. The views have to be started before
 * a button is made, because buttons are built into the scene that StartUp loads.
 */
#include "core/events/app_events.h"
#include "support/ui_test.h"
#include "ui/buttons/button_variants.h"
#include "ui/theme/kit_effects.h"

namespace qv::test {
namespace {

class ButtonTest : public UiTest {
protected:
    void SetUp() override {
        StartUp();
        a = &AddButton('a', {0, 300});
        b = &AddButton('b', {0, -300});
    }

    template <class T = ButtonComponentUi>
    T& AddButton(char name, Vec2 position = {}) {
        T& button = Make([](Node& node) -> T& { return kit::Button<T>(node, {.term = "misc/ok"}); },
                         kit::kButtonSize, position);
        button.ClickAction.Add([this, name] { clicks += name; });
        return button;
    }

    ButtonComponentUi* a = nullptr;
    ButtonComponentUi* b = nullptr;
    std::string clicks;
};

TEST_F(ButtonTest, ClicksAQuarterSecondAfterThePressAndLocksOthersOutMeanwhile) {
    // Each tap takes two frames, so 14 have run at the first check and 17 at the second, either
    // side of the 15 that make a quarter second. The tap on `b` falls within that time and is
    // dropped, not kept for later.
    Tap(a->GetNode());
    Tap(b->GetNode());
    RunFrames(10);
    EXPECT_EQ(clicks, "");
    RunFrames(3);
    EXPECT_EQ(clicks, "a");
    RunSeconds(1);
    EXPECT_EQ(clicks, "a");

    Press(b->GetNode());
    RunSeconds(1);
    Release();
    EXPECT_EQ(clicks, "ab") << "a long press clicks at its release";
}

TEST_F(ButtonTest, AnAbandonedPressDoesNotClickAndFreesTheLock) {
    const std::pair<const char*, Action> interruptions[] = {
        {"dragged off", [this] { MoveTo(Vec2{}); }},
        {"hidden", [this] { a->Set(UiSetupFlag::Active | UiSetupFlag::Not); }},
        {"disabled", [this] { a->Set(UiSetupFlag::Enabled | UiSetupFlag::Not); }},
        {"screen changed",
         [] { Service<IEventDispatcher>()->TriggerEvent(events::kGameScreenTriggerChanged, {}); }},
        {"back from the background",
         [this] {
             // No frame runs between the two calls, so the button has to react to the pause
             // itself.
             engine->SetPaused(true);
             engine->SetPaused(false);
         }},
    };
    // The expected "ba" proves three things: the broken-off press adds no "a" of its own, `b` can
    // be pressed right after it, and `a` works again once its flags are back to the default.
    for (const auto& [name, interrupt] : interruptions) {
        Press(a->GetNode());
        interrupt();
        Release();
        Tap(b->GetNode());
        RunSeconds(0.5);
        a->Set(UiSetupFlag::Default);
        Tap(a->GetNode());
        RunSeconds(0.5);
        EXPECT_EQ(std::exchange(clicks, ""), "ba") << name;
    }
}

TEST_F(ButtonTest, ASecondFingerPressesNothing) {
    const Vec2 pixel = GetStage().ToWindow(CenterOf(b->GetNode()));
    // The fixture's Press and Release move only the first finger, so the second goes to the input
    // directly.
    GetInput().PointerDown(pixel, 1);
    GetInput().PointerUp(pixel, 1);
    RunSeconds(0.5);
    EXPECT_EQ(clicks, "");
}

TEST_F(ButtonTest, WithoutItsOwnPunchItClicksAtTheRelease) {
    auto& custom = AddButton<CustomButtonComponentUi>('c');
    custom.animTarget = custom.GetNode().Find("Face");
    a->Set(UiSetupFlag::Animated | UiSetupFlag::Sound | UiSetupFlag::Not);
    Tap(a->GetNode());
    Tap(custom.GetNode());
    // No time runs after the taps, so both clicks came with the release. `a` has its animation
    // switched off, and `custom` animates another node.
    EXPECT_EQ(clicks, "ac");
    EXPECT_GT(custom.animTarget->Scale().x, 1);
    // One clip for two taps: `a` had its sound switched off as well.
    EXPECT_THAT(TakeSounds(), testing::ElementsAre("button"));
}

TEST_F(ButtonTest, OneThatIsNotInteractiveIsDimmedUnlitAndTakesNoTaps) {
    auto& button = Make([](Node& node) -> auto& { return kit::ShiningButton(node, {.term = "misc/ok"}); });
    button.ClickAction.Add([this] { clicks += 's'; });
    // The round that must not click goes first, so `clicks` is still empty when the second one
    // adds its "s".
    for (const bool isInteractive : {false, true}) {
        button.SetInteractive(isInteractive);
        Tap(button.GetNode());
        RunSeconds(0.5);
        EXPECT_EQ(clicks, isInteractive ? "s" : "");
        EXPECT_EQ(button.GetNode().Get<CanvasGroup>()->Alpha(), isInteractive ? 1 : 0.6f);
        EXPECT_EQ(button.GetNode().Find("Shine")->IsActive(), isInteractive);
    }
}

TEST_F(ButtonTest, ASideButtonSlidesInOnceAndOutOnce) {
    auto& side = Make([](Node& node) -> auto& {
        auto& button = kit::Pressable<SideButtonComponent>(node);
        button.offsetX = 300;
        return button;
    });
    EXPECT_FALSE(side.IsActive());
    // The second Show comes while the first is under way, and the second Hide after the first has
    // had 0.3 s to finish. Neither repeat calls back, which leaves "13".
    for (const char call : {'1', '2'}) side.Show([this, call] { clicks += call; });
    RunSeconds(0.3);
    EXPECT_EQ(side.GetNode().LocalPosition(), Vec2());
    for (const char call : {'3', '4'}) {
        side.Hide([this, call] { clicks += call; });
        RunSeconds(0.3);
    }
    EXPECT_EQ(side.GetNode().LocalPosition(), Vec2(300, 0));
    EXPECT_EQ(clicks, "13");
}

TEST_F(ButtonTest, AToggleReportsPressesButNotSetState) {
    ToggleComponent& toggle = Make(kit::Toggle);
    toggle.SwitchAction.Add([this](bool isOn) { clicks += isOn ? '+' : '-'; });
    toggle.SetState(true);
    // SetState(true) adds no "+" and IsOn() is false after it, yet the next press counts as
    // switching off. IsOn() is true after the press that switches on, and `onBtn` is then hidden.
    EXPECT_FALSE(toggle.IsOn());
    Tap(toggle.GetNode());
    Tap(toggle.GetNode());
    EXPECT_EQ(clicks, "-+");
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_FALSE(toggle.onBtn->IsActive());
}

}  // namespace
}  // namespace qv::test
