#pragma once

#include "core/features/minigames/minigame.h"

namespace qv::minigames {

// How a kind of task is named and pictured, wherever it appears.
struct MinigameLook {
    std::string_view titleTerm;
    std::string_view icon;
};

constexpr MinigameLook LookOf(MinigameType type) {
    switch (type) {
        case MinigameType::Orthography:
            return {"minigames/orthography", "icons/minigame_orthography"};
        case MinigameType::OppositeWord:
            return {"minigames/opposite_word", "icons/minigame_opposite"};
        case MinigameType::MissingWord:
            return {"minigames/missing_word", "icons/minigame_missing_word"};
    }
    return {"minigames/title", "icons/star"};
}

}  // namespace qv::minigames
