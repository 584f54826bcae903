/*
 * Joins the level screen to the features around it: the butterfly, the dictionary, the bonus
 * words' dialog and the rewarded video. Butterfly events run both ways through listeners owned by
 * _butterflyLink: the controller moves the view, and the view reports when it is ready to be
 * caught or its gift button is clicked. The rest are mostly click handlers, which fetch their
 * feature or dialog on the spot and do nothing when it is missing.
 */
#include <fmt/format.h>

#include "core/ads/ads_dialogs.h"
#include "core/features/butterfly/i_butterfly_controller.h"
#include "core/features/dictionary/i_dictionary_controller.h"
#include "core/market/i_market_manager.h"
#include "core/online/i_analytics_manager.h"
#include "game/level/level_component.h"
#include "game/vocabulary/vocabulary_dialog.h"

namespace qv::game {

namespace {

constexpr double kTitleDelay = 0.25;
constexpr double kTitleDelayAfterGift = 0.75;

// A video is offered to a player who has no more coins than this.
constexpr int kFewCoins = 100;

}  // namespace

// --- The butterfly, whose gift and countdown take the title's place

void LevelComponent::TryInitButterfly() {
    IButterflyController* butterfly = _featureProvider->ButterflyController();
    // The null tests come first because the later conditions call through the pointer.
    const bool applies =
        butterfly && butterflyViewComponent && butterfly->IsEnable() && butterfly->IsLevelCondition();
    const ButterflyStatus status = applies ? butterfly->Status() : ButterflyStatus::Unavailable;
    // The listeners are in place before the view enters its timer or gift state, so an event
    // raised by that change is heard.
    if (status != ButterflyStatus::Unavailable) SubscribeButterflyController(*butterfly);

    if (status == ButterflyStatus::NotReady) {
        butterflyViewComponent->ShowTimerState(butterfly->ButterflyId());
    } else if (status == ButterflyStatus::Ready) {
        butterflyViewComponent->ShowGiftState(butterfly->ButterflyId());
    } else {
        // Reached for every status but NotReady and Ready, so the title shows unless a countdown
        // or a gift has its place.
        ShowTitleLabel(kTitleDelay);
    }
}

void LevelComponent::SubscribeButterflyController(IButterflyController& butterfly) {
    IButterflyViewComponent& view = *butterflyViewComponent;
    // emplace destroys an earlier link first, so subscribing again does not double the listeners.
    // The lambdas hold references to the view and the controller, which must outlive the link.
    const Object* link = &_butterflyLink.emplace();
    butterfly.OnButterflyActivated.Add(link, [this, &view](int id, Point cell) {
        view.ShowButterfly(id, gridComponent->GetCellPosition(cell), gridComponent->CellSize());
        FollowButterflyCell(cell);
    });
    butterfly.OnButterflyTargetUpdated.Add(link, [this, &view](Point cell) {
        view.SetNewTargetPoint(gridComponent->GetCellPosition(cell));
        FollowButterflyCell(cell);
    });
    butterfly.OnButterflyCatched.Add(link, [this, &view, &butterfly] {
        MakeRoomForGift();
        view.Catch(butterfly.ButterflyId());
    });
    butterfly.OnButterflyCatchedImmediately.Add(link, [this, &view, &butterfly] {
        MakeRoomForGift();
        view.CatchImmediately(butterfly.ButterflyId());
    });
    butterfly.OnButterflyCanceled.Add(link, [this, &view] {
        UnsubscribeButterflyController();
        view.OnCanceled();
        view.FlyAway();
    });
    butterfly.OnButterflyRewardCollected.Add(link, [this, &view](int id, const Reward& reward) {
        if (!IsInputEnable()) return;
        ShowTitleLabel(kTitleDelayAfterGift);
        view.CollectGift(id, reward);
    });
    butterfly.OnTic.Add(link, [this](TimeSpan timeLeft) { SetTimerText(timeLeft); });
    butterfly.OnTimeOut.Add(link, [&view] { view.OnTimeOut(); });

    view.OnReadyToCatch.Add(link, [&butterfly] { butterfly.SetReadyToCatch(); });
    view.OnCollectButtonClick.Add(link, [this, &butterfly] {
        if (IsInputEnable()) butterfly.CollectGift();
    });
    view.OnShowTimerState.Add(link, [this, &butterfly] { SetTimerText(butterfly.TimeLeft()); });
}

void LevelComponent::FollowButterflyCell(Point cell) {
    _butterflyFollow.Stop();
    // Needs an existing link to run on, which holds because the callers are listeners owned by
    // that link.
    _butterflyFollow = StartRoutineOn(*_butterflyLink, KeepButterflyOn(cell));
}

// A resized window moves the grid from under the butterfly, which then flies after its cell.
Routine LevelComponent::KeepButterflyOn(Point cell) {
    using enum ButterflyViewState;
    Vec2 target = gridComponent->GetCellPosition(cell);
    while (IsButterfly(ButterflyActivated) && !IsButterfly(IsCatching)) {
        const Vec2 position = gridComponent->GetCellPosition(cell);
        // Measured from the last target sent and not from the last frame, so slow drift adds up:
        // at 0.4 a frame the distances are 0.4, 0.8 and 1.2, and the third sends a new target.
        if (Distance(position, target) > 1) butterflyViewComponent->SetNewTargetPoint(target = position);
        co_await NextFrame();
    }
}

void LevelComponent::MakeRoomForGift() {
    // Stopped before the label is hidden, or a title still waiting out its delay could appear over
    // the gift.
    _titleProcess.Stop();
    titleLabelComponent->Hide();
    levelStatsComponent->Hide();
}

void LevelComponent::SetTimerText(TimeSpan timeLeft) {
    // Fractions are cut off and negative times become 0. Minutes do not roll over into hours: 65.9
    // seconds reads 01:05 and 3725 seconds reads 62:05.
    const auto seconds = std::max<long long>(0, static_cast<long long>(timeLeft.TotalSeconds()));
    butterflyViewComponent->SetTimerText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

bool LevelComponent::IsButterfly(ButterflyViewState anyOf) const {
    // One matching flag is enough, so callers can join several with |. Without a view the answer
    // is false.
    return butterflyViewComponent && HasAny(butterflyViewComponent->ViewState(), anyOf);
}

Routine LevelComponent::WaitForButterflyCatch() {
    using enum ButterflyViewState;
    // Returns at once when there is no view or no catch under way, so callers need not test for
    // either.
    if (IsButterfly(IsCatching)) co_await WaitUntil([this] { return IsButterfly(TimerState | GiftState); });
}

// --- The dictionary

IDictionaryController* LevelComponent::Dictionary() const {
    IDictionaryController* dictionary = _featureProvider->DictionaryController();
    return dictionary && dictionary->IsEnable() ? dictionary : nullptr;
}

void LevelComponent::OnDictionaryBtnClick() {
    if (!IsInputEnable() || !Dictionary()) return;
    // "icon" here and "grid" in OnCellClicked tell the two ways into the dictionary apart.
    if (_analytics) _analytics->DictionaryShow("icon");
    Dictionary()->ShowDictionaryDialog();
}

void LevelComponent::OnCellClicked(const Letter& letter, CellFlags flags) {
    if (!HasFlag(flags, CellFlags::Completed) || !Dictionary()) return;
    std::vector<std::string> words;
    // Only complete words count: where a complete word crosses an unfinished one, just the
    // complete one is explained. Two complete words share one dialog; none, or more than two, open
    // nothing.
    for (const WordProgress& word : Progress().wordsProgress) {
        if (word.isComplete && std::ranges::count(word.map, letter.Point(), &Letter::Point) > 0)
            words.push_back(word.word);
    }
    if (words.empty() || words.size() > 2) return;
    if (_analytics) _analytics->DictionaryShow("grid");
    words.size() == 2 ? Dictionary()->ShowWordDefinitionOnLevelDialog(words[0], words[1])
                      : Dictionary()->ShowWordDefinitionOnLevelDialog(words[0]);
}

// --- The bonus words' dialog

void LevelComponent::OnVocabularyButton() {
    if (!IsInputEnable()) return;
    _nudge.NewHintOfferTimer();
    auto* dialog = _dialogFactory->GetDialog<IVocabularyDialog>();
    if (!dialog) return;
    // Switched off only after the dialog is known to exist, since its OnHideComplete is what
    // switches input on again.
    SetInputEnable(false);
    dialog->OnHideComplete.Add(this, [this] { SetInputEnable(true); });
    dialog->Set(vocabularyComponent->AdditionalWords())->Show();
}

// --- Coins for a video

void LevelComponent::TryShowAdsButton() {
    if (const auto* market = Services::Get<IMarketManager>())
        adsBtn->ApplyTextParams(ValueParam(market->Settings().goldForRewardedVideo));
    _playerDataController->PlayerData().coins <= kFewCoins ? adsBtn->Show() : adsBtn->HideImmediately();
}

void LevelComponent::OnPlayerDataChanged() {
    // CreditLevel changes the coins while the screen is closing; without this test the button
    // could slide in during the finish.
    if (_isShowHideRunning || !container->IsActive()) return;
    if (_playerDataController->PlayerData().coins >= kFewCoins) {
        adsBtn->HideImmediately();
    } else if (!adsBtn->IsActive()) {
        adsBtn->Show();
    }
}

void LevelComponent::OnAdsButton() {
    _nudge.NewHintOfferTimer();
    if (_analytics) _analytics->RewardedVideoRequestOnLevel();
    const auto* market = Services::Get<IMarketManager>();
    auto* view = _dialogFactory->GetDialog<IRewardedVideoView>();
    if (!market || !view) return;

    // Read once, so that the popup promises the amount a watched video pays, even if the settings
    // change meanwhile.
    const int reward = market->Settings().goldForRewardedVideo;
    const auto onSuccess = Guard([this, reward] {
        if (_analytics) _analytics->RewardedVideoSuccessOnLevel();
        _playerDataController->CollectCoins(reward, true);
    });
    view->SetPlacement(AdsPlacementType::RVOnLevel)
        ->SetRewardedPopup(reward)
        ->SetWatchResults(onSuccess, nullptr)
        ->Show();
}

}  // namespace qv::game
