/*
 * Tells the kinds of hint apart; stocks and offer terms are both keyed by it.
 */
#pragma once

namespace qv {

enum class HintType { Shuffle = 0, RandomLetter = 1, Flower = 2, Magnifier = 3 };

}  // namespace qv
