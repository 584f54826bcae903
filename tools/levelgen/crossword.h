#pragma once

#include <optional>
#include <string>
#include <vector>

#include "levelgen/dice.h"

namespace qv::levelgen {

struct Placement {
    std::u32string word;
    int row = 0;
    int column = 0;
    bool down = false;
};

struct Crossword {
    int rows = 0;
    int columns = 0;
    std::vector<Placement> placements;
};

// The most compact, squarest crossword found that holds the first word and `count` words in all.
// The words come in order of preference; those past `count` are spares.
std::optional<Crossword> LayOut(const std::vector<std::u32string>& words, size_t count, Dice& dice);

}  // namespace qv::levelgen
