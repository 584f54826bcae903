/*
 * Decides which feature tooltips are due and shows them one at a time. A check adds its due types
 * to a shared queue; the front one is shown, and its hide completion removes it and starts the
 * next, until the queue is empty and the waiting callbacks run. The info checks bypass the queue
 * and hand a prepared dialog to the caller. Types already marked in the stored record are not due
 * again, and Initialize has to fill that record first, because a type missing from it counts as
 * shown.
 */
#include "ui/tooltips/tooltip_controller.h"

#include <algorithm>

#include "core/ads/i_ads_manager.h"
#include "core/dialogs/i_dialog_factory.h"
#include "core/features/feedback/feedback_settings_config.h"
#include "core/features/leaderboard/i_leaderboard_controller.h"
#include "core/features/quests/i_quests_controller.h"
#include "core/features/seasons/i_seasons_controller.h"
#include "core/features/wonder_wheel/i_wonder_wheel_controller.h"
#include "core/game_data/i_game_data.h"
#include "core/player/i_player_data_controller.h"
#include "core/util/math_util.h"

namespace qv {

namespace {

using enum TooltipType;

// Upper bound of the loop in Initialize, which counts up from 0. A type placed after this one
// would get no record, would count as shown and so would never be due.
constexpr TooltipType kLastType = LeaderboardIntro;

IFeatureTooltipComponent* DialogOf(TooltipType type) {
    const Service<IDialogFactory> factory;
    switch (type) {
        case Shuffle:
            return factory->GetDialog<IGameShuffleTooltipDialog>();
        case RemoveAds:
            return factory->GetDialog<IRemoveAdsTooltipDialog>();
        case RandomLetter:
            return factory->GetDialog<IGameRandomLetterTooltipDialog>();
        case Magnifier:
            return factory->GetDialog<IGameMagnifierTooltipDialog>();
        case Flower:
            return factory->GetDialog<IGameFlowerTooltipDialog>();
        case TooltipType::Vocabulary:
            return factory->GetDialog<IVocabularyTooltipDialog>();
        case WonderWheelIntro:
            return factory->GetDialog<IWonderWheelButtonTooltipDialog>();
        case TooltipType::Feedback:
            return factory->GetDialog<IFeedbackTooltipDialog>();
        case SeasonsInfo:
            return factory->GetDialog<ISeasonInfoTooltipDialog>();
        case WonderWheelInfo:
            return factory->GetDialog<IWonderWheelInfoTooltipDialog>();
        case SeasonsIntro:
            return factory->GetDialog<ISeasonButtonTooltipDialog>();
        case QuestsIntro:
            return factory->GetDialog<IQuestsIntroTooltipDialog>();
        case LeaderboardIntro:
            return factory->GetDialog<ILeaderboardButtonTooltipDialog>();
    }
    return nullptr;
}

// --- The conditions. A feature that this build lacks has no tooltip.

bool Introduces(int level, const IGameData& gameData, HintType hint) {
    // A hint without a row counts as required at level 0, so no higher level introduces it.
    const HintData* row = FindHintData(gameData.HintData(), hint);
    return level == (row ? row->levelRequired : 0);
}

bool Introduces(int level, const IWonderWheelController* wheel) {
    // The level must match exactly: with levelRequired 10, both 9 and 11 give false. A level that
    // passes without a check is not made up for later.
    return wheel && wheel->Settings().isEnable && level == wheel->Settings().levelRequired;
}

bool Introduces(int level, const ISeasonsController* seasons) {
    return seasons && seasons->Settings().isEnable && level == seasons->Settings().levelRequired;
}

bool Introduces(int level, const IQuestsController* quests) {
    // Unlike the wheel and seasons, this holds from the required level onwards, so the tooltip can
    // wait for progress to become active: with levelRequired 10 it may still come at level 14.
    return quests && level >= quests->Settings().levelRequired && quests->ActiveProgress();
}

bool Introduces(int level, const ILeaderboardController* leaderboard) {
    return leaderboard && level >= leaderboard->Settings().levelRequired &&
           leaderboard->Settings().isTooltipEnable && leaderboard->IsEnableNow();
}

bool HasWatchedInterstitial() {
    const IAdsManager* ads = Services::Get<IAdsManager>();
    return ads && ads->AdsStatistic().interstitialCount > 0;
}

}  // namespace

void TooltipController::Initialize() {
    for (int value = 0; value <= static_cast<int>(kLastType); ++value) {
        const auto type = static_cast<TooltipType>(value);
        // Only missing types are added, so existing entries keep their shown flag, and a type new
        // to an old record starts as not shown.
        if (std::ranges::count(_data->tooltips, type, &TipData::tooltipType) > 0) continue;
        _data->tooltips.push_back({type, false});
        _data.Save();
    }
}

bool TooltipController::IsTooltipShown(TooltipType tooltipType) const {
    const auto tip = std::ranges::find(_data->tooltips, tooltipType, &TipData::tooltipType);
    return tip == _data->tooltips.end() || tip->isShown;
}

void TooltipController::MarkShown(TooltipType type) {
    const auto tip = std::ranges::find(_data->tooltips, type, &TipData::tooltipType);
    if (tip == _data->tooltips.end()) return;
    tip->isShown = true;
    _data.Save();
}

void TooltipController::CheckHomeTooltips(Action callback) {
    // The order of the list is the order in which due tooltips are shown.
    Check({WonderWheelIntro, SeasonsIntro, QuestsIntro, LeaderboardIntro}, CurrentLevel(),
          std::move(callback));
}

void TooltipController::CheckLevelTooltips(Action callback) {
    Check({RemoveAds}, CurrentLevel(), std::move(callback));
}

void TooltipController::CheckLevelGamePlayTooltips(Action callback) {
    Check({Shuffle, RandomLetter, Magnifier, Flower}, CurrentLevel(), std::move(callback));
}

void TooltipController::CheckLevelCompleteTooltips(Action callback) {
    // Conditions are tested against the coming level, so a feature required at level 10 is
    // introduced here while CurrentLevel still gives 9.
    Check({WonderWheelIntro, SeasonsIntro, TooltipType::Feedback, QuestsIntro, LeaderboardIntro}, NextLevel(),
          std::move(callback));
}

void TooltipController::CheckVocabularyTooltip(Action callback) {
    Check({TooltipType::Vocabulary}, CurrentLevel(), std::move(callback));
}

ISeasonInfoTooltipDialog* TooltipController::CheckSeasonsInfoTooltip() {
    // The cast of a null pointer is null, so the caller gets null when the tooltip is not due, as
    // with the two checks below.
    return dynamic_cast<ISeasonInfoTooltipDialog*>(PrepareIfDue(SeasonsInfo));
}

IFeatureTooltipComponent* TooltipController::CheckWonderWheelInfoTooltip() {
    return PrepareIfDue(WonderWheelInfo);
}

IFeatureTooltipComponent* TooltipController::CheckQuestsIntroTooltip() {
    return PrepareIfDue(QuestsIntro);
}

// A check made while a tooltip is unfinished only joins the queue, and waits for the end of it.
void TooltipController::Check(std::initializer_list<TooltipType> types, int level, Action callback) {
    // Must be read before the loop adds anything, since afterwards a filled queue no longer tells
    // whether a tooltip was already showing.
    const bool isIdle = _tooltipsQueue.empty();
    _onCheckComplete.Add(std::move(callback));
    for (const TooltipType type : types) {
        // A type stays unmarked while it waits or shows, so IsDue alone would let a second check
        // queue it twice.
        if (IsDue(type, level) && std::ranges::count(_tooltipsQueue, type) == 0)
            _tooltipsQueue.push_back(type);
    }
    // Runs even if nothing was added, so that the callback of a check with no due tooltip is still
    // called, and at once.
    if (isIdle) ShowNextTooltip();
}

void TooltipController::ShowNextTooltip() {
    for (; !_tooltipsQueue.empty(); _tooltipsQueue.pop_front()) {
        IFeatureTooltipComponent* tooltip = Prepare(_tooltipsQueue.front());
        // A type without a dialog is dropped by the loop's own step and stays unmarked. One that
        // is shown leaves through the return below and remains at the front, which is how Check
        // knows that the queue is busy.
        if (!tooltip) continue;
        tooltip->AppendToHideComplete(Guard([this] {
            _tooltipsQueue.pop_front();
            ShowNextTooltip();
        }));
        return tooltip->ShowTooltip();
    }
    // Reached only with an empty queue, so a callback that starts another check finds it idle and
    // can show a tooltip straight away.
    _onCheckComplete.InvokeOnce();
}

IFeatureTooltipComponent* TooltipController::Prepare(TooltipType type) {
    IFeatureTooltipComponent* tooltip = DialogOf(type);
    if (!tooltip) return nullptr;
    const Action mark = Guard([this, type] { MarkShown(type); });
    // The leaderboard tooltip is marked as soon as it has been shown, the others only once hidden.
    // One of the others that is cut short before it closes therefore remains due.
    return type == LeaderboardIntro ? &tooltip->AppendToShowComplete(mark)
                                    : &tooltip->AppendToHideComplete(mark);
}

IFeatureTooltipComponent* TooltipController::PrepareIfDue(TooltipType type) {
    return IsDue(type, LevelOfScreen()) ? Prepare(type) : nullptr;
}

bool TooltipController::IsDue(TooltipType type, int level) const {
    return !IsTooltipShown(type) && MeetsCondition(type, level);
}

bool TooltipController::MeetsCondition(TooltipType type, int level) const {
    const ISeasonsController* seasons = _featureProvider->SeasonsController();
    switch (type) {
        case Shuffle:
            return Introduces(level, *_gameData, HintType::Shuffle);
        case RandomLetter:
            return Introduces(level, *_gameData, HintType::RandomLetter);
        case Magnifier:
            return Introduces(level, *_gameData, HintType::Magnifier);
        case Flower:
            return Introduces(level, *_gameData, HintType::Flower);
        case TooltipType::Vocabulary:
            // There is no level to meet here: the tooltip is due at the first check and stays so
            // until it is marked.
            return true;
        case RemoveAds:
            return HasWatchedInterstitial();
        case TooltipType::Feedback:
            return level == _gameData->FeedbackData().requiredLevel;
        case WonderWheelIntro:
        case WonderWheelInfo:
            return Introduces(level, _featureProvider->WonderWheelController());
        case SeasonsIntro:
            return Introduces(level, seasons);
        case SeasonsInfo:
            // Introduces gives false for a null controller, so the pointer is followed only when
            // it is set.
            return Introduces(level, seasons) && seasons->ActiveSeason();
        case QuestsIntro:
            return Introduces(level, _featureProvider->QuestsController());
        case LeaderboardIntro:
            return Introduces(level, _featureProvider->LeaderboardController());
    }
    return false;
}

int TooltipController::CurrentLevel() const {
    return _playerDataController->LocalizedLevel();
}

int TooltipController::NextLevel() const {
    return MathUtil::SaturatingAdd(CurrentLevel(), 1);
}

int TooltipController::LevelOfScreen() const {
    const bool isLevelComplete = _gameData->SharedData().ScreenTrigger() == ScreenTriggerType::LevelComplete;
    // With CurrentLevel at 9, the level complete screen gives 10 and other screens give 9. This
    // keeps the info checks in step with CheckLevelCompleteTooltips, which also tests the next
    // level.
    return isLevelComplete ? NextLevel() : CurrentLevel();
}

}  // namespace qv
