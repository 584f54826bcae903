#include "core/bootstrap/app_metadata_config.h"
#include "core/bootstrap/init_helper.h"
#include "core/bootstrap/splash_screen_behaviour.h"
#include "core/bootstrap/startup_wait.h"
#include "core/debug/debug_controller.h"
#include "core/dialogs/i_dialog_factory.h"
#include "core/events/app_events.h"
#include "core/features/notices/notice_dialogs.h"
#include "core/registry/main_scene_context.h"
#include "core/screens/i_launcher_component.h"
#include "platform/device.h"
#include "support/start_up_test.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

struct Splash : SplashScreenBehaviour {
    void Init(const std::string&) override {}
    void Show() override { isShown = true; }
    void Hide() override { isShown = false; }
    void SetValue(float value) override { values.push_back(value); }
    void SetMessage(const std::string& text) override { messages.push_back(text); }
    void SetDebugInfo(const std::string& text) override { debugInfo = text; }
    void ShowError(const std::string& text) override { error = text; }

    bool isShown = false;
    std::vector<float> values;
    Lines messages;
    std::string debugInfo;
    std::string error;
};

struct ISlow {
    virtual ~ISlow() = default;
};

// The empty override keeps the item unready after initialization, and the using declaration lets a
// test call SetReady when it chooses.
struct SlowItem : BootstrapItem<SlowItem, ISlow> {
    void OnInitializationCompleted() override {}
    using BootstrapItem::SetReady;
};

struct IPatient {
    virtual ~IPatient() = default;
};

// Waits for the slow item as the player data waits for the game data.
struct PatientItem : BootstrapItem<PatientItem, IPatient> {
    void OnInitializationCompleted() override { StartRoutine(BecomeReady()); }
    Routine BecomeReady() {
        co_await WaitForStartUp("ISlow", [] { return SlowItem::Instance()->IsReady(); });
        SetReady();
    }
};

// Throws during initialization, which stands for any failure in a start-up stage.
struct BrokenItem : BootstrapItem<BrokenItem, ISlow> {
    void OnInitializationCompleted() override { throw std::runtime_error("no fuel"); }
};

// The wait ends when the test sets isScreenUp, so the splash can be observed with the main scene
// loaded but no screen shown yet.
struct Launcher : Component, ILauncherComponent {
    Routine WaitInitialLaunch() override {
        co_await WaitUntil([this] { return isScreenUp; });
    }
    bool isScreenUp = false;
};

struct UpdateDialog : BaseBehaviour, IVersionUpdateDialog {
    IVersionUpdateDialog& SetClick(Action) override { return *this; }
    bool IsOpened() const override { return isOpened; }
    void Show() override { isOpened = true; }
    // Reports completion at once, without an animation. Start-up held behind the dialog goes on
    // from this call.
    void Hide() override { OnHideComplete.InvokeOnce(); }
    bool isOpened = false;
};

struct OneDialogFactory : BootstrapItem<OneDialogFactory, IDialogFactory> {
    // Ignores the requested type and returns the same dialog each time, so the test holds the very
    // object that start-up is waiting for.
    Object* FindDialog(TypeId) override { return &GetNode().GetOrAdd<UpdateDialog>(); }
    Object* MakeNativeDialog(TypeId) override { return nullptr; }
};

class BootstrapTest : public test::StartUpTest {
protected:
    Bootstrap& BeginWithSplash() {
        return Begin([this](Bootstrap& bootstrap) {
            bootstrap.splashScreen = splash = &bootstrap.GetNode().AddChild("Splash").Add<Splash>();
        });
    }

    // The controller's events of one whole launch of that version.
    Lines LaunchAs(const std::string& version) {
        Relaunch();
        platform->GetDevice().SetAppVersion(version);
        Lines heard;
        // The listeners are attached while the bootstrap is being set up, since these events are
        // raised during the launch itself.
        Start([&heard](Bootstrap& bootstrap) {
            bootstrap.OnInitializationCompleted.Add([&heard] { heard.push_back("items"); });
            bootstrap.OnFirstLaunch.Add([&heard] { heard.push_back("first"); });
            bootstrap.OnGameVersionChanged.Add([&heard](const std::string& to) { heard.push_back(to); });
            bootstrap.OnBootstrapCompleted.Add([&heard] { heard.push_back("done"); });
        });
        return heard;
    }

    Splash* splash = nullptr;
};

TEST_F(BootstrapTest, TheFirstTwoLaunchesAreFirstLaunchesAndEachVersionIsAnnouncedOnce) {
    config.majorItems.push_back(StartUpItem<DebugController>());
    EXPECT_THAT(LaunchAs("1.11.10"), ElementsAre("items", "first", "1.11.10", "done"));
    EXPECT_THAT(LaunchAs("1.11.10"), ElementsAre("items", "first", "done"));
    EXPECT_THAT(LaunchAs("1.11.10"), ElementsAre("items", "done"));
    EXPECT_THAT(LaunchAs("2.0"), ElementsAre("items", "2.0", "done"));
    // The version is compared with that of the launch before, so going back announces it again,
    // while the list of last versions holds it once.
    EXPECT_THAT(LaunchAs("1.11.10"), ElementsAre("items", "1.11.10", "done"));
    EXPECT_EQ(Bootstrap::Instance()->Session().sessionCount, 5);
    EXPECT_THAT(DebugController::Instance()->LastVersions(), ElementsAre("1.11.10", "2.0"));
}

TEST_F(BootstrapTest, AnOldOrOddVersionHasOneFirstLaunch) {
    EXPECT_THAT(LaunchAs("1.11.2"), ElementsAre("items", "first", "1.11.2", "done"));
    // Unlike in the test above, the second launch is no longer a first one here.
    EXPECT_THAT(LaunchAs("nightly"), ElementsAre("items", "nightly", "done"));
}

TEST_F(BootstrapTest, AVersionStoredByAnEarlierBuildIsTakenOver) {
    // Only the version is in the record. That is enough for the launch to count as neither a first
    // one nor a change of version.
    LocalStorage::Save(Bootstrap::Data{.lastVersion = "1.10.0"});
    EXPECT_THAT(LaunchAs("1.10.0"), ElementsAre("items", "done"));
}

TEST_F(BootstrapTest, TheSplashStaysUntilEveryItemIsReadyAndTheFirstScreenIsUp) {
    options.isTestMode = true;
    Relaunch();
    config.initItems = {StartUpItem<SlowItem>(), StartUpItem<BrokenItem>()};
    // The broken item would throw if it were started, so this also shows that a disabled item is
    // skipped.
    config.initItems.back().isEnable = false;
    Launcher* launcher = nullptr;
    // Runs when the main scene is built, so launcher stays null for as long as start-up has not
    // got that far.
    buildMainScene = [&launcher](Node& scene) {
        Node& node = scene.AddChild("Context");
        node.Add<MainSceneContext>().launcher = launcher = &node.Add<Launcher>();
    };
    const Bootstrap& bootstrap = BeginWithSplash();

    RunSeconds(1.9);
    EXPECT_EQ(splash->messages.back(), "Wait all controllers become ready ...");
    RunSeconds(40);
    // After the long wait the general message has given way to the names of the items still
    // missing.
    EXPECT_EQ(splash->messages.back(), "Wait for:\n- ISlow");
    // The two runs add up to 41.9 seconds, and the text trails that by 0.02.
    EXPECT_EQ(splash->debugInfo, "41.88");
    EXPECT_EQ(launcher, nullptr);

    SlowItem::Instance()->SetReady();
    RunSeconds(1);
    ASSERT_NE(launcher, nullptr);
    EXPECT_TRUE(splash->isShown);
    // Half the bar and then all of it, already full while the splash still waits for the first
    // screen.
    EXPECT_THAT(splash->values, ElementsAre(0.5f, 1.0f));

    launcher->isScreenUp = true;
    RunFrames();
    EXPECT_FALSE(splash->isShown);
    EXPECT_TRUE(bootstrap.IsInitialized());
}

TEST_F(BootstrapTest, AnItemWaitingForAnotherWarnsAfterThirtySecondsAndWaitsOn) {
    Lines warnings;
    const log::Tap tap([&warnings](log::Level level, std::string_view line) {
        // The line is a view, so a copy is stored.
        if (level == log::Level::Warning) warnings.emplace_back(line);
    });
    // The waiting item is listed first, so its wait cannot be met by the order of the list.
    config.initItems = {StartUpItem<PatientItem>(), StartUpItem<SlowItem>()};
    const Bootstrap& bootstrap = Begin();

    RunSeconds(29);
    EXPECT_THAT(warnings, IsEmpty());
    RunSeconds(91);
    // 120 seconds have passed, four times the limit, and there is still one warning: it is not
    // repeated.
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("ISlow")));
    EXPECT_FALSE(PatientItem::Instance()->IsReady());

    SlowItem::Instance()->SetReady();
    RunSeconds(1);
    EXPECT_TRUE(PatientItem::Instance()->IsReady());
    EXPECT_TRUE(bootstrap.IsInitialized());
}

TEST_F(BootstrapTest, AFailedStageIsLoggedAndShownEvenOutsideTestMode) {
    config.initItems = {StartUpItem<BrokenItem>()};
    const Bootstrap& bootstrap = BeginWithSplash();
    RunSeconds(2);

    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("no fuel")));
    EXPECT_EQ(splash->error, "no fuel");
    EXPECT_TRUE(splash->isShown);
    // Test mode is off, so there are no progress messages, yet the error above is shown all the
    // same.
    EXPECT_THAT(splash->messages, IsEmpty());
    EXPECT_FALSE(bootstrap.IsInitialized());
}

TEST_F(BootstrapTest, OnlyANewerStoreVersionHoldsStartUpBehindTheUpdateDialog) {
    config.initItems = {StartUpItem<OneDialogFactory>()};
    for (const auto& [version, isOffered] :
         {std::pair{"2.1", true}, {"2.0", false}, {"1.9", false}, {"soon", false}}) {
        SCOPED_TRACE(version);
        Relaunch();
        platform->GetDevice().SetAppVersion("2.0");
        // The doubled braces are how fmt writes single ones, giving {"storeVersion":"2.1"} for the
        // first case.
        const std::string remote = fmt::format(R"({{"storeVersion":"{}"}})", version);
        // Must come before Begin, because start-up compares the store version with the app's own,
        // 2.0.
        StartRoutineOn(*this, Config<AppMetadataConfig>().SetRemoteConfig(remote));
        const Bootstrap& bootstrap = Begin();
        RunSeconds(2);

        auto* dialog = Services::Get<IDialogFactory>()->GetDialog<IVersionUpdateDialog>();
        EXPECT_EQ(dialog->IsOpened(), isOffered);
        // An offered update and a finished start-up exclude each other until the dialog is hidden.
        EXPECT_EQ(bootstrap.IsInitialized(), !isOffered);
        dialog->Hide();
        RunFrames(2);
        EXPECT_TRUE(bootstrap.IsInitialized());
    }
}

TEST_F(BootstrapTest, TheAppsStatusIsAnnouncedOncePerChangeAndOnlyAfterStartUp) {
    Begin();
    RunFrames(2);
    std::vector<bool> heard;
    dispatcher->AddListener(events::kAppStatusChanged, this,
                            [&heard](const AppStatusEvent& event) { heard.push_back(event.isActive); });
    Away(5);
    RunSeconds(1);
    // Two frames in, start-up was still under way, so the first absence is dropped and not
    // announced later.
    EXPECT_THAT(heard, IsEmpty());

    Away(5);
    EXPECT_THAT(heard, ElementsAre(false, true));
}

TEST(InitHelperTest, CallsBackOnceWhenAllCopiesHaveReported) {
    int calls = 0;
    const InitHelper latch(2, [&calls] { ++calls; });
    // The copy shares its count with the original. One call on each makes two and fires the
    // callback, and the third call adds nothing.
    const Action part = latch;
    part();
    EXPECT_EQ(calls, 0);
    latch.Ready();
    part();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace qv
