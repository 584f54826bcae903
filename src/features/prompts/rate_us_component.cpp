/*
 * Decides when to ask for a rating and walks the player through it. A request to show a level is
 * checked against the level rules, and the ask is queued for the moment the level is ready to
 * start. The star dialog then queues either the store's review or the feedback form as a further
 * step. Each step gets an onComplete and must pass it on or call it on every path, since the queue
 * is told of its end that way. Attempts, the last level asked at and the last rating are kept in
 * the saved data.
 */
#include "features/prompts/rate_us_component.h"

#include "core/events/base_event.h"
#include "core/features/feedback/feedback_dialogs.h"
#include "core/online/i_analytics_manager.h"
#include "core/sound/i_sound_manager.h"
#include "core/util/math_util.h"
#include "features/prompts/rate_us_dialog.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "platform/review/in_app_review.h"

namespace qv::prompts {

namespace {

// Nine waits of 0.2 seconds give the store about 1.8 seconds to answer.
constexpr int kReviewWaits = 9;
constexpr double kReviewWaitSeconds = 0.2;

// The level is waiting, so a store that is slow to answer is given up on.
Task<std::optional<ReviewInfo>> RequestReview() {
    struct Request {
        bool isDone = false;
        std::optional<ReviewInfo> info;
    };
    // Shared with the callback, because the store may answer after the waits have run out and this
    // coroutine is gone. A late answer then still writes into live memory.
    const auto request = std::make_shared<Request>();
    Platform::Current().Get<InAppReview>().RequestReviewFlow([request](std::optional<ReviewInfo> info) {
        *request = {true, info};
    });
    for (int waits = 0; !request->isDone && waits < kReviewWaits; ++waits) {
        co_await WaitSeconds(kReviewWaitSeconds);
    }
    // Empty both when the store gave nothing and when it did not answer in time.
    co_return request->info;
}

void Mute(bool isMuted) {
    if (auto* sound = Services::Get<ISoundManager>()) sound->Mute(isMuted);
}

}  // namespace

void RateUsComponent::Initialize() {
    // When one of these holds, the listener is never added and no level request leads to an ask.
    // RateUsRequest can still be called from outside.
    if (!RateUsSettings().isEnable || _data->isDefaultPopupShown || !HasAttemptsLeft()) return;
    _eventDispatcher->AddListener(events::kGameShowLevelRequest, this, &RateUsComponent::OnShowLevelRequest);
}

const RateUsSettings& RateUsComponent::RateUsSettings() const {
    return Config<RateUsSettingsConfig>().Settings();
}

bool RateUsComponent::IsSupportedPlatform() {
    return Platform::Current().GetDevice().IsMobile();
}

void RateUsComponent::OnShowLevelRequest() {
    // With no current task or no attempts left the component stops listening. Only Initialize adds
    // the listener, so it stays silent until that runs again.
    if (!_playerDataController->GetCurrentTask() || !HasAttemptsLeft()) {
        _eventDispatcher->RemoveListener(events::kGameShowLevelRequest, this,
                                         &RateUsComponent::OnShowLevelRequest);
    } else if (CheckConditions()) {
        Schedule(&RateUsComponent::ShowCustomRateUsDialog, false);
    }
}

bool RateUsComponent::CheckConditions() const {
    const long long level = _playerDataController->LocalizedLevel();
    const long long beyond = level - RateUsSettings().levelRequired;
    // With levelRequired 10 and a delay of 5 the ask comes at levels 10, 15 and 20, while level 12
    // is 2 beyond and is passed over. A level already asked at is skipped, so replaying it does
    // not ask again.
    return beyond >= 0 && level != _data->lastRequestLevel &&
           beyond % RateUsSettings().RateRequestDelay() == 0;
}

void RateUsComponent::Schedule(void (RateUsComponent::*step)(Action), bool force) {
    _eventDispatcher->ScheduleEventCommand(events::kGameLevelReadyToStart,
                                           Command::Make(this, std::bind_front(step, this)), force);
}

void RateUsComponent::ShowCustomRateUsDialog(Action onComplete) {
    // A level that was left before its queue ran, and opened again, has the ask in the queue twice.
    if (_data->lastRequestLevel == _playerDataController->LocalizedLevel()) return onComplete();
    // Recorded and saved before anything is shown, so the attempt counts even if the dialog is
    // missing or the player closes it without rating.
    _data->lastRequestLevel = _playerDataController->LocalizedLevel();
    _data->attemptCount = MathUtil::SaturatingAdd(_data->attemptCount, 1);
    _data.Save();

    // A player whose last rating was 4 or 5 is not shown the stars again and goes straight to the
    // store's review.
    if (!RateUsSettings().isCustomPopupEnable || IsHighRate(_data->lastCustomRate)) {
        return RateUsRequest(std::move(onComplete));
    }
    auto* dialog = _dialogFactory->GetDialog<IRateUsDialog>();
    if (!dialog) return onComplete();
    if (auto* analytics = Services::Get<IAnalyticsManager>()) analytics->RateUsDialogShown();
    // The queue goes on only once the dialog has hidden, whether or not a rating was given.
    dialog->OnHideComplete.Add(this, std::move(onComplete));
    dialog->Set(Guard([this](int rate) { OnHighRate(rate); }), Guard([this](int rate) { OnLowRate(rate); }));
    dialog->Show();
}

// The dialog calls this before it hides, so the review is scheduled before the current step
// reports its end. OnLowRate relies on the same order.
void RateUsComponent::OnHighRate(int rate) {
    SetCustomRate(rate);
    Schedule(&RateUsComponent::RateUsRequest, true);
}

void RateUsComponent::OnLowRate(int rate) {
    SetCustomRate(rate);
    Schedule(&RateUsComponent::ShowFeedbackDialog, true);
}

void RateUsComponent::ShowFeedbackDialog(Action onComplete) {
    auto* dialog = _dialogFactory->GetDialog<IFeedbackDialog>();
    if (!dialog) return onComplete();
    dialog->OnHideComplete.Add(this, std::move(onComplete));
    dialog->Show();
}

void RateUsComponent::RateUsRequest(Action onComplete) {
    // Off mobile there is no review to launch, so the player is marked as rated at once.
    if (IsSupportedPlatform()) {
        StartRoutine(RunReview(std::move(onComplete)));
    } else {
        SetRated();
        // The public overload passes nullptr, so onComplete may be empty here and goes through
        // Call.
        Call(onComplete);
    }
}

Routine RateUsComponent::RunReview(Action onComplete) {
    if (const std::optional<ReviewInfo> info = co_await RequestReview()) {
        Mute(true);
        const bool isSuccess = co_await WaitResult<bool>([&info](std::function<void(bool)> done) {
            Platform::Current().Get<InAppReview>().LaunchReviewFlow(*info, std::move(done));
        });
        // The sound comes back before the result is looked at, so it returns after a failed review
        // too.
        Mute(false);
        if (isSuccess) SetRated();
    }
    // Reached also when the store gave no info or the review failed, so the level is not held up.
    Call(onComplete);
}

void RateUsComponent::SetRated() {
    _data->isRated = true;
    _data.Save();
}

void RateUsComponent::SetCustomRate(int rate) {
    _data->lastCustomRate = rate;
    _data.Save();
}

}  // namespace qv::prompts
