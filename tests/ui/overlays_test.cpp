/*
 * Tests what lies over or around a scene: the waiting overlay and its timer, the splash screen and
 * the safe-area margins. The overlay tests note callbacks as letters, so a string shows both which
 * ones ran and in what order. The other two restart the app for each case, because its options are
 * set before StartUp.
 */
#include "engine/text/text.h"
#include "support/ui_test.h"
#include "ui/await/await_component.h"
#include "ui/safe_area/safe_area_component.h"
#include "ui/splash/splash_screen_component.h"

namespace qv::test {
namespace {

class AwaitTest : public UiTest {
protected:
    void SetUp() override {
        StartUp();
        overlay = &scene->Instantiate("Await", BuildAwaitOverlay);
    }
    Action Note(char what) {
        return [this, what] { notes += what; };
    }

    AwaitComponent* overlay = nullptr;
    std::string notes;
};

TEST_F(AwaitTest, TimesOutOnceItHasHiddenAndIgnoresASecondStart) {
    overlay->ShowAndRunTimer(1, Note('s'), Note('t'));
    overlay->ShowAndRunTimer(0, Note('x'), Note('x'));
    RunSeconds(1.15);
    // The one-second timer has run out, but the overlay is still hiding. The time-out is reported
    // only after that, which is why "t" is missing here and present 0.2 seconds later.
    EXPECT_TRUE(overlay->IsRunning());
    EXPECT_EQ(notes, "s");
    RunSeconds(0.2);
    EXPECT_FALSE(overlay->IsRunning());
    EXPECT_FALSE(overlay->View().IsActive());
    EXPECT_EQ(notes, "st");
}

TEST_F(AwaitTest, StopDropsAPendingTimeOutAndSparesTheNextOverlay) {
    overlay->ShowAndRunTimer(1, nullptr, Note('t'));
    RunSeconds(1.1);
    // Stop arrives while the timed-out overlay is hiding. It replaces the pending "t" with "c",
    // and what is left of the old hiding must not switch off or shrink the overlay started next.
    overlay->Stop(Note('c'));
    RunSeconds(0.1);
    overlay->ShowAndRunTimer(10, nullptr, nullptr);
    RunSeconds(1);
    EXPECT_EQ(notes, "c");
    EXPECT_TRUE(overlay->View().IsActive());
    EXPECT_EQ(overlay->View().Find("Spinner")->Scale(), Vec2(1, 1));
}

TEST_F(UiTest, TheSplashShowsFiguresInTestModeOnlyAndAnErrorAlways) {
    for (const bool isTestMode : {false, true}) {
        options.isTestMode = isTestMode;
        StartUp();
        auto& splash = scene->Instantiate("Splash", BuildSplashScreen);
        splash.Init("1.2");
        splash.Show();
        EXPECT_EQ(splash.versionTF->IsEnabled(), isTestMode);
        // The percentage is cut, not rounded: 45.6 gives 45.
        splash.SetValue(0.456f);
        EXPECT_EQ(splash.processTF->GetText(), "45 %");

        splash.ShowError(
            "the level set could not be read, and this reason is long enough to need a second line");
        RunFrames(2);
        EXPECT_TRUE(splash.errorTF->IsActiveAndEnabled());
        EXPECT_FALSE(splash.errorTF->IsOverflowing());
        EXPECT_TRUE(splash.errorView->CanvasRect().Contains(splash.errorTF->GetNode().CanvasRect().Max()));
    }
}

TEST_F(UiTest, SafeAreasFollowTheDeviceAndItsCutOut) {
    struct Case {
        PlatformKind kind;
        Edges insets;
        Edges standard;
        Edges custom;
    };
    // Margins run left, top, right, bottom. In the second row the top inset of 80 gives 80 + 10 =
    // 90 for the standard area and 80 + 6 = 86 for the custom one, whose other sides take the
    // radial values. Without a cut-out the custom area uses its rectangular values, and the
    // desktop ignores its inset.
    const Case cases[] = {
        {PlatformKind::Android, {}, {12, 24, 12, 64}, {1, 2, 3, 4}},
        {PlatformKind::Android, {0, 80, 0, 0}, {12, 90, 12, 64}, {5, 86, 7, 8}},
        {PlatformKind::Ios, {}, {12, 24, 12, 24}, {1, 2, 3, 4}},
        {PlatformKind::Ios, {10, 90, 30, 40}, {32, 50, 32, 64}, {25, 46, 27, 8}},
        {PlatformKind::Desktop, {0, 80, 0, 0}, {12, 24, 12, 24}, {1, 2, 3, 4}},
    };
    const auto marginsOf = [](const Node& node) {
        // Offsets from the far edges are negative when they point inwards, so the top and right
        // ones change sign.
        return Edges{node.OffsetMin().x, -node.OffsetMax().y, -node.OffsetMax().x, node.OffsetMin().y};
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        options.kind = each.kind;
        StartUp();
        GetStage().SetInsets(each.insets);
        EXPECT_EQ(marginsOf(scene->AddChild("Standard").Add<SafeAreaComponent>().GetNode()), each.standard);
        const Node& custom = scene->Instantiate("Custom", [](Node& node) {
            auto& area = node.Add<CustomSafeAreaComponent>();
            area.rectSafeArea = {1, 2, 3, 4};
            area.radialSafeArea = {5, 6, 7, 8};
        });
        EXPECT_EQ(marginsOf(custom), each.custom);
    }
}

}  // namespace
}  // namespace qv::test
