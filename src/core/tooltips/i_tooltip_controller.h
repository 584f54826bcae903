#pragma once

#include "core/tooltips/tooltip_dialogs.h"

namespace qv {

// The values are stored.
enum class TooltipType {
    Shuffle = 0,
    RemoveAds = 1,
    RandomLetter = 2,
    Magnifier = 3,
    Flower = 4,
    Vocabulary = 5,
    WonderWheelIntro = 6,
    Feedback = 7,
    SeasonsInfo = 8,
    WonderWheelInfo = 9,
    SeasonsIntro = 10,
    QuestsIntro = 11,
    LeaderboardIntro = 12,
};

// Introduces each feature once, with a tooltip.
class ITooltipController {
public:
    virtual ~ITooltipController() = default;
    virtual bool IsTooltipShown(TooltipType tooltipType) const = 0;

    // Each shows the due tooltips one after another and calls back once, when the last has finished: at
    // once if there is none.
    virtual void CheckHomeTooltips(Action callback) = 0;
    virtual void CheckLevelTooltips(Action callback) = 0;
    virtual void CheckLevelGamePlayTooltips(Action callback) = 0;
    virtual void CheckLevelCompleteTooltips(Action callback) = 0;
    virtual void CheckVocabularyTooltip(Action callback) = 0;

    // Each gives a tooltip for the caller to show, or null when it is not due.
    virtual ISeasonInfoTooltipDialog* CheckSeasonsInfoTooltip() = 0;
    virtual IFeatureTooltipComponent* CheckWonderWheelInfoTooltip() = 0;
    virtual IFeatureTooltipComponent* CheckQuestsIntroTooltip() = 0;
};

}  // namespace qv
