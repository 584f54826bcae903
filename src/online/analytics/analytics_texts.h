#pragma once

#include <string>

#include "core/events/app_events.h"
#include "core/localization/system_language.h"
#include "core/online/i_analytics_manager.h"

// How the game's values are spelled in events. Reports are built on these texts, so they never change.
// A value without a spelling is "null".
namespace qv::online {

std::string AnalyticsText(ScreenTriggerType screen);
std::string AnalyticsText(AdsPlacementType placement);
std::string AnalyticsText(PurchasePlacement placement);
std::string AnalyticsText(RewardType type);
std::string AnalyticsText(HintType type);
std::string AnalyticsText(SystemLanguage language);

// "1", "2" or "3".
std::string QuestRewardClass(QuestId id);

}  // namespace qv::online
