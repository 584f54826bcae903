#pragma once

#include "core/features/minigames/minigame.h"

namespace qv::minigames {

// What solving every task would earn.
int CoinsOnOffer(const Minigame& minigame);

int CoinsEarned(const std::vector<MinigameTaskResult>& results);

// Replaces each blank, which is a word of two or more underscores.
std::string FillBlanks(std::string_view sentence, std::string_view filling);

}  // namespace qv::minigames
