/*
 * Each builder turns a given root node into one leaderboard view: it adds the component, creates
 * its children, fills its public pointers and returns it by reference. Filling in data and showing
 * the view are left to the caller.
 */
#pragma once

#include "features/leaderboard/create_profile_dialog.h"
#include "features/leaderboard/leaderboard_achievement_dialog.h"
#include "features/leaderboard/leaderboard_button_component.h"
#include "features/leaderboard/leaderboard_dialog.h"
#include "features/leaderboard/leaderboard_level_required_dialog.h"

namespace qv::leaderboard {

LeaderboardButtonComponent& BuildLeaderboardButton(Node& root);
LeaderboardDialog& BuildLeaderboardDialog(Node& root);
CreateProfileDialog& BuildCreateProfileDialog(Node& root);
LeaderboardAchievementDialog& BuildLeaderboardAchievementDialog(Node& root);
LeaderboardLevelRequiredDialog& BuildLeaderboardLevelRequiredDialog(Node& root);

}  // namespace qv::leaderboard
