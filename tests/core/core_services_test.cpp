/*
 * Starts the app with its general services and checks them through their interfaces: frame
 * updates, input, vibration, settings, scene loading and features. Note and FollowScenes turn
 * callbacks into words in trace, so a single comparison covers both which calls came and in what
 * order. Take empties the trace between steps. A test that needs another platform or a saved state
 * calls Relaunch and then Start again.
 */
#include "core/features/feature_provider.h"
#include "core/input/input_manager.h"
#include "core/scenes/scene_manager.h"
#include "core/scenes/transition_view_component.h"
#include "core/settings/settings_configs.h"
#include "core/settings/settings_manager.h"
#include "core/tools/tools_manager.h"
#include "core/tools/vibration_manager.h"
#include "core/update/update_controller.h"
#include "engine/canvas/image.h"
#include "platform/journal.h"
#include "support/start_up_test.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class CoreServicesTest : public test::StartUpTest {
protected:
    CoreServicesTest() {
        config.initItems = {StartUpItem<UpdateController>(), StartUpItem<SettingsManager>(),
                            StartUpItem<InputManager>(),     StartUpItem<VibrationManager>(),
                            StartUpItem<ToolsManager>(),     StartUpItem(BuildSceneManager)};
    }

    Action Note(std::string word) {
        return [this, word] { trace += word + ' '; };
    }
    std::string Take() { return std::exchange(trace, {}); }

    IInputHandle& FollowPointer() {
        // The handle comes from the running input service, so this has to be called after Start.
        IInputHandle& handle = *Services::Get<IInputManager>()->InputHandle();
        handle.OnPointerDown.Add(Note("down"));
        handle.OnPointerMove.Add(Note("move"));
        handle.OnPointerUp.Add(Note("up"));
        return handle;
    }

    void FollowScenes() {
        for (const auto name : {events::kSceneExit, events::kSceneLoaded, events::kSceneActivated}) {
            dispatcher->AddListener(name, this, [this, name](const SceneEvent& event) {
                // substr cuts the first six characters that the event names share. The number is
                // the scene's value, 0 for the loader and 1 for the main menu.
                trace += fmt::format("{}:{} ", name.text.substr(6), static_cast<int>(event.scene));
            });
        }
    }

    Service<IGlobalSettings> settings;
    Service<ISceneManager> scenes;
    std::string trace;
};

TEST_F(CoreServicesTest, AnErrorInAFrameCallbackCostsOnlyTheRestOfThatPass) {
    Start();
    const Service<IUpdateController> hub;
    hub->OnLateUpdate.Add(Note("late"));
    hub->OnUpdate.Add([this] {
        // The trace is empty in the first frame alone, because the late pass of that frame still
        // runs and writes to it.
        if (trace.empty()) throw std::runtime_error("once");
    });
    hub->OnUpdate.Add(Note("update"));
    RunFrames(2);
    // In the first frame the throw skips the update callback added after it, while the late pass
    // is untouched. The second frame is complete.
    EXPECT_EQ(trace, "late update late ");
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("once")));
}

TEST_F(CoreServicesTest, ASwipeIsJudgedOnTheStretchAfterTheLastMove) {
    // A swipe needs 20 units along an axis, so 19 gives none. The longer axis decides, as 40
    // against 39 does, and a tie counts as vertical.
    const std::pair<Vec2, std::optional<Vec2>> cases[] = {
        {{19, -19}, std::nullopt}, {{20, 5}, Vec2{1, 0}},    {{-40, 39}, Vec2{-1, 0}},
        {{30, 30}, Vec2{0, 1}},    {{0, -200}, Vec2{0, -1}},
    };
    for (const auto& [stretch, expected] : cases) {
        MobileInputHandle handle;
        std::optional<Vec2> direction;
        handle.OnSwipe.Add([&direction](const SwipeData& swipe) { direction = swipe.direction; });
        // Far to the right on purpose. Measured from the start, the last case would be 300 across
        // and 200 down and would pass for a swipe to the right.
        const Vec2 lastMove{300, 0};
        handle.OnUpdate({.phase = TouchPhase::Began});
        handle.OnUpdate({.phase = TouchPhase::Moved, .position = lastMove});
        handle.OnUpdate({.phase = TouchPhase::Ended, .position = lastMove + stretch});
        EXPECT_EQ(direction, expected) << stretch.x << ", " << stretch.y;
    }
}

TEST_F(CoreServicesTest, APhoneFollowsOnlyTheFirstFinger) {
    Start();
    EXPECT_NE(dynamic_cast<IMobileInputHandle*>(&FollowPointer()), nullptr);
    Press(Vec2{0, 0});
    // A second finger goes down while the first is held. It leaves no "down" of its own in the
    // trace.
    GetInput().PointerDown({10, 10}, 1);
    RunFrames(2);
    MoveTo(Vec2{100, 0});
    Release();
    EXPECT_EQ(trace, "down move up ");
}

TEST_F(CoreServicesTest, ADesktopClickMovesThePointerFirstAndTheBackKeyQuits) {
    options.kind = PlatformKind::Desktop;
    Relaunch();
    Start();
    FollowPointer();
    Tap(Vec2{0, 0});
    Tap(Vec2{0, 0});
    // Even the second click, on the same spot, is preceded by a move.
    EXPECT_EQ(trace, "move down up move down up ");

    EXPECT_FALSE(engine->IsQuitRequested());
    GetInput().KeyDown(Key::Back);
    RunFrames();
    EXPECT_TRUE(engine->IsQuitRequested());
}

TEST_F(CoreServicesTest, VibrationFollowsItsSwitch) {
    Start();
    IVibrationManager* vibration = Services::Get<ITools>()->Vibration();
    settings->SetVibrationOn(false);
    vibration->Play(HapticTypes::Long);
    settings->SetVibrationOn(true);
    vibration->Play(HapticTypes::None);
    vibration->Play(HapticTypes::Success);
    // Long was requested with the switch off, and None asks for no effect even with it on, so one
    // call reaches the device.
    EXPECT_THAT(platform->GetJournal().TakeNames(Journal::kHaptics), ElementsAre("Success"));
}

TEST_F(CoreServicesTest, RemoteDefaultsShapeOnlyASettingsRecordThatIsNotThereYet) {
    Start();
    // The sound record exists from this read at the latest, before the remote values arrive. The
    // game record is first read after them.
    EXPECT_TRUE(settings->SoundSettings().isSoundsOn);
    const std::string remote = R"({"isMusicEnable":true})";
    StartRoutineOn(*this, Config<GameConfig>().SetRemoteConfig(remote));
    StartRoutineOn(*this, Config<SoundsConfig>().SetRemoteConfig(remote));
    RunFrames(2);
    EXPECT_TRUE(Config<SoundsConfig>().Settings().isMusicOn);
    // The remote text names the music alone, and a field it leaves out ends up off.
    EXPECT_FALSE(Config<SoundsConfig>().Settings().isSoundsOn);
    EXPECT_FALSE(settings->GameSettings().isVibrationEnable);

    settings->OnGameSettingsChanged.Add(Note("changed"));
    settings->SetMusicOn(false);
    settings->SetMusicOn(false);
    // Setting the value it already has notifies again; the manager does not compare.
    EXPECT_EQ(trace, "changed changed ");

    Relaunch();
    Start();
    EXPECT_FALSE(settings->SoundSettings().isMusicOn);
    // The record made before the remote values keeps its sounds on, although the config now says
    // off.
    EXPECT_TRUE(settings->SoundSettings().isSoundsOn);
    EXPECT_FALSE(settings->GameSettings().isVibrationEnable);
}

TEST_F(CoreServicesTest, AnAsyncLoadFillsTheTransitionsBarFirstAndCallsBackOnce) {
    Start();
    FollowScenes();
    const auto* view = SceneRoot().GetInChildren<TransitionViewComponent>();
    scenes->LoadAsync(SceneType::MAIN_MENU, Note("callback"));
    RunSeconds(0.5);
    EXPECT_TRUE(view->container->IsActive());
    EXPECT_NEAR(view->progressImg->FillAmount(), 0.5, 0.01);
    // Half a second fills half the bar, and until it is full the old scene has been told to exit
    // but the new one is not loaded.
    EXPECT_EQ(Take(), "EXIT:1 ");

    RunSeconds(1);
    EXPECT_FALSE(view->container->IsActive());
    // The callback runs between the two events, when the scene is loaded but not yet announced as
    // active.
    EXPECT_EQ(Take(), "LOADED:1 callback ACTIVATED:1 ");

    scenes->LoadAsync(SceneType::MAIN_MENU);
    RunSeconds(1.5);
    // The callback of the first load must not come back with the second, which passes none.
    EXPECT_EQ(Take(), "EXIT:1 LOADED:1 ACTIVATED:1 ");
}

TEST_F(CoreServicesTest, ThePreviousSceneIsTheOneThatWasLeft) {
    const Bootstrap& bootstrap = Start();
    FollowScenes();
    scenes->Load(SceneType::LOADER, nullptr);
    // No frame has run since the call, so this kind of load is complete when it returns.
    EXPECT_EQ(Take(), "EXIT:1 LOADED:0 ACTIVATED:0 ");
    // Going to the loader scene must not create a second bootstrap.
    EXPECT_EQ(Bootstrap::Instance(), &bootstrap);

    // The loader is current now, so the scene that was left is the main one.
    scenes->LoadPreviousAsync();
    RunSeconds(1.5);
    EXPECT_EQ(engine->Scene().LoadedScene(), "Main");
    EXPECT_THROW(scenes->Load(static_cast<SceneType>(9), nullptr), std::runtime_error);
}

struct Feature : IInitializable {
    explicit Feature(Action body) : initialize(std::move(body)) {}
    void Initialize() override { initialize(); }
    Action initialize;
};

TEST_F(CoreServicesTest, FeaturesStartInOrderAndABrokenOneStopsNoOther) {
    Feature leaderboard(Note("leaderboard"));
    Feature seasons([] { throw std::runtime_error("no calendar"); });
    Feature welcomeGift(Note("gift"));
    // The return type is spelled out because a lambda would otherwise deduce a copy instead of a
    // reference to the added component.
    const auto build = [&](Node& node) -> FeatureProvider& {
        auto& provider = node.Add<FeatureProvider>();
        provider.leaderboardComponent.initializable = &leaderboard;
        provider.seasonsComponent.initializable = &seasons;
        provider.welcomeGiftComponent.initializable = &welcomeGift;
        return provider;
    };
    config.initItems = {{"Features", build}};
    Start();
    // The gift comes first although it was assigned last, so the order is the provider's own. The
    // leaderboard still starts despite the feature that throws.
    EXPECT_EQ(trace, "gift leaderboard ");
    // The error names the interface of the failed feature, which tells the reader of a log where
    // to look.
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("ISeasonsController")));
}

}  // namespace
}  // namespace qv
