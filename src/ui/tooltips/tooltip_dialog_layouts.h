/*
 * Declares one builder for each feature tooltip; each adds its dialog to the given node and
 * returns that same component.
 */
#pragma once

#include "ui/tooltips/feature_button_tooltips.h"
#include "ui/tooltips/paged_tooltips.h"

namespace qv {

// The node holds the component, so the returned reference is not the caller's to delete.
GameShuffleTooltipDialog& BuildShuffleTooltip(Node& root);
GameRandomLetterTooltipDialog& BuildRandomLetterTooltip(Node& root);
GameMagnifierTooltipDialog& BuildMagnifierTooltip(Node& root);
GameFlowerTooltipDialog& BuildFlowerTooltip(Node& root);
VocabularyTooltipDialog& BuildVocabularyTooltip(Node& root);
FeedbackTooltipDialog& BuildFeedbackTooltip(Node& root);
RemoveAdsTooltipDialog& BuildRemoveAdsTooltip(Node& root);

// These four carry a copy of the button that can itself be pressed.
WonderWheelButtonTooltipDialog& BuildWonderWheelButtonTooltip(Node& root);
LeaderboardButtonTooltipDialog& BuildLeaderboardButtonTooltip(Node& root);
SeasonButtonTooltipDialog& BuildSeasonButtonTooltip(Node& root);
QuestsIntroTooltipDialog& BuildQuestsIntroTooltip(Node& root);

// These step through several pages, each with its own target.
WonderWheelInfoTooltipDialog& BuildWonderWheelInfoTooltip(Node& root);
SeasonsInfoTooltipDialog& BuildSeasonsInfoTooltip(Node& root);

}  // namespace qv
