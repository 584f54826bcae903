/*
 * Runs start-up as one chain of awaited steps: major items, other items, the next scene, the
 * update and notification prompts, then the first screen. Items are built as children of this node
 * and initialised one after another, and they register their services as they go, so later steps
 * look services up and skip what is absent. An error goes to OnStartUpFailed, which keeps it and
 * shows it on the splash.
 */
#include "core/bootstrap/app_version_component.h"
#include "core/bootstrap/bootstrap.h"
#include "core/bootstrap/global.h"
#include "core/bootstrap/splash_screen_behaviour.h"
#include "core/bootstrap/tracking_components.h"
#include "core/dialogs/i_dialog_factory.h"
#include "core/features/notices/notice_dialogs.h"
#include "core/online/i_net_manager.h"
#include "core/online/i_notification_manager.h"
#include "core/registry/main_scene_context.h"
#include "core/screens/i_launcher_component.h"
#include "core/sound/sound_behaviour.h"
#include "engine/base/log.h"
#include "engine/loop/engine.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_tree.h"

namespace qv {

namespace {

constexpr double kPollInterval = 0.2;
constexpr int kPollsBeforeListing = 10;

// Takes a copy, so the config keeps its disabled entries while step numbers and totals count
// enabled ones only.
std::vector<BootstrapModel> Enabled(std::vector<BootstrapModel> items) {
    std::erase_if(items, [](const BootstrapModel& item) { return !item.isEnable; });
    return items;
}

// One line for each; empty once all are ready.
std::string ListNotReady(const std::vector<Handle<IBootstrapItem>>& items) {
    std::string list;
    for (const auto& item : items) {
        if (!item->IsReady()) list += fmt::format("\n- {}", item->Type().Name());
    }
    return list;
}

}  // namespace

Routine Bootstrap::BootstrapProcess() {
    // Has to precede the items, since each registers its service during Init.
    Services::Clear();
    if (Global::IsTestMode() && splashScreen) _debugTimer = StartRoutine(ShowElapsedTime());
    SetLoadProgressMessage("Loading ...");
    if (splashScreen) splashScreen->Show();

    co_await InitMajorControllers();
    // Not awaited: consent and attribution run alongside the remaining items and do not hold them
    // up.
    StartRoutine(ATTRoutine());
    co_await InitControllers();

    SetLoadProgressMessage("Wait scene loading ...");
    co_await Engine::Current().Scene().LoadOverFrames(bootstrapConfig.nextScene);
    co_await AskAppVersionUpdate();
    co_await WaitNotificationRequest();
    co_await WaitFirstScreen();

    if (soundComponent) soundComponent->Play();
    if (splashScreen) splashScreen->Hide();
    _debugTimer.Stop();
    // Set before the signal, so that an error in a listener is not taken for a failed start-up and
    // status events can already pass.
    _isInitialized = true;
    OnBootstrapCompleted.InvokeOnce();
}

Routine Bootstrap::InitMajorControllers() {
    const std::vector<BootstrapModel> entries = Enabled(bootstrapConfig.majorItems);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // An entry without a builder is passed over here, whereas InitControllers treats it as an
        // error.
        if (!entries[i].build) continue;
        IBootstrapItem& item = GetNode().Instantiate(entries[i].name, entries[i].build);
        SetLoadProgressMessage(
            fmt::format("InitMajorControllers : {}:{}\n - {}", i + 1, entries.size(), item.Type().Name()));
        co_await item.Init(this);
    }
}

Routine Bootstrap::ATTRoutine() {
    co_await trackingConsentComponent->WaitInit();
    if (_session.isFirstLaunch && trackingConsentComponent->ShouldUseAdAttribution())
        adAttributionComponent->RegisterAppForNetworkAttribution();
}

Routine Bootstrap::InitControllers() {
    const std::vector<BootstrapModel> entries = Enabled(bootstrapConfig.initItems);
    // With four items there are five steps: the bar shows 0.2, 0.4, 0.6 and 0.8, and
    // WaitFirstScreen sets it to 1.
    const std::size_t stepCount = entries.size() + 1;  // the bar's last step is the main scene
    std::vector<Handle<IBootstrapItem>> items;
    for (const BootstrapModel& entry : entries) {
        const std::size_t step = items.size() + 1;
        SetLoadProgressMessage(fmt::format("Init : {} : {}/{}", entry.name, step, stepCount));
        if (!entry.build) throw std::runtime_error(fmt::format("{} builds no start-up item", entry.name));
        items.emplace_back(&GetNode().Instantiate(entry.name, entry.build));
        SetLoadProgress(static_cast<float>(step) / static_cast<float>(stepCount));
        co_await items.back()->Init(this);
    }
    // Raised only when every item exists and has run its Init, because listeners may use each
    // other's services from here on. Items that keep the default handler become ready in this
    // call.
    OnInitializationCompleted.InvokeOnce();
    co_await WaitSeconds(kPollInterval);

    // The two conditions are independent: a second launch on the same version can still count as a
    // first launch, yet its version has not changed.
    if (_session.isFirstLaunch) OnFirstLaunch.InvokeOnce();
    if (appVersionComponent->IsVersionChanged())
        OnGameVersionChanged.InvokeOnce(appVersionComponent->CurrentVersion());
    // Without a version change the signal was not raised, so its listeners are dropped here.
    OnGameVersionChanged.Clear();
    co_await WaitUntilReady(std::move(items));
}

// Tests at once and then every 0.2 s with no time limit, so an item that never becomes ready holds
// start-up here. The list is taken by value because the routine outlives the call that passes it.
Routine Bootstrap::WaitUntilReady(std::vector<Handle<IBootstrapItem>> items) {
    SetLoadProgressMessage("Wait all controllers become ready ...");
    for (int polls = 1;; ++polls) {
        const std::string notReady = ListNotReady(items);
        if (notReady.empty()) co_return;
        // The tenth test follows nine waits, so the names appear after about 1.8 s and are
        // refreshed at every later test.
        if (polls >= kPollsBeforeListing) SetLoadProgressMessage("Wait for:" + notReady);
        co_await WaitSeconds(kPollInterval);
    }
}

Routine Bootstrap::AskAppVersionUpdate() {
    if (!appVersionComponent->CanUpdate()) co_return;
    SetLoadProgressMessage("AskAppVersionUpdate ...");
    IDialogFactory* factory = Services::Get<IDialogFactory>();
    IVersionUpdateDialog* dialog = factory ? factory->GetDialog<IVersionUpdateDialog>() : nullptr;
    if (!dialog) co_return;

    // Start-up resumes when the dialog has finished hiding, not on the click, which only opens the
    // store page. The callback is attached before Show so that no hide can be missed.
    co_await WaitCallback([dialog](Action done) {
        dialog->OnHideComplete.Add(std::move(done));
        dialog->SetClick([] { Service<INetManager>()->OpenStorePage(); });
        dialog->Show();
    });
}

Routine Bootstrap::WaitNotificationRequest() {
    // One system prompt is enough for a first session.
    const bool hasTrackingPrompt = trackingConsentComponent->IsRequired() && _session.sessionCount < 2;
    if (!Global::IsMobilePlatform() || hasTrackingPrompt) co_return;
    SetLoadProgressMessage("WaitNotificationRequest ...");
    INotificationManager* notifications = Services::Get<INotificationManager>();
    if (!notifications) co_return;

    co_await WaitCallback(
        [notifications](Action done) { notifications->OnLaunchNotificationsRequest(std::move(done)); });
}

// Without a main scene context or a launcher there is nothing to wait for, and one frame is given
// instead.
Routine Bootstrap::WaitFirstScreen() {
    SetLoadProgress(1);
    SetLoadProgressMessage("Starting game ...");
    const IMainSceneContext* context = Services::Get<IMainSceneContext>();
    if (context && context->Launcher()) {
        co_await context->Launcher()->WaitInitialLaunch();
    } else {
        co_await NextFrame();
    }
}

// Has no end of its own and uses the splash unchecked: it is started only when there is one, and
// runs until _debugTimer is stopped. The format pads to two digits before the point, so 3.5 s
// reads 03.50.
Routine Bootstrap::ShowElapsedTime() {
    const double start = Time::Real();
    while (true) {
        splashScreen->SetDebugInfo(fmt::format("{:05.2f}", Time::Real() - start));
        co_await NextFrame();
    }
}

void Bootstrap::OnStartUpFailed(const std::exception& error) {
    log::Error("Bootstrap | start-up failed | error: {}", error.what());
    _debugTimer.Stop();

    // A listener of OnBootstrapCompleted can fail too, but by then the game is playable.
    if (_isInitialized) return;
    _failure = error.what();
    if (splashScreen) splashScreen->ShowError(*_failure);
}

void Bootstrap::SetLoadProgress(float value) {
    if (splashScreen) splashScreen->SetValue(value);
}

// Stage messages are for test mode only, while the progress bar moves in every build.
void Bootstrap::SetLoadProgressMessage(const std::string& message) {
    if (splashScreen && Global::IsTestMode()) splashScreen->SetMessage(message);
}

}  // namespace qv
