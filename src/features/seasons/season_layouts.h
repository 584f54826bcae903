/*
 * Declares the builders for the season button and dialogs; a caller passes the root node and gets
 * back a reference to the component built on it.
 */
#pragma once

#include "features/seasons/golden_pass_offer_dialog.h"
#include "features/seasons/seasons_button_component.h"
#include "features/seasons/seasons_dialog.h"
#include "features/seasons/seasons_reward_dialog.h"

namespace qv::seasons {

SeasonsButtonComponent& BuildSeasonsButton(Node& root);
SeasonsDialog& BuildSeasonsDialog(Node& root);
SeasonsInfoDialog& BuildSeasonsInfoDialog(Node& root);
SeasonsRewardDialog& BuildSeasonsRewardDialog(Node& root);
GoldenPassOfferDialog& BuildGoldenPassOfferDialog(Node& root);

}  // namespace qv::seasons
