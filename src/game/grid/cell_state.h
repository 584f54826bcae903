#pragma once

namespace qv::game {

enum class CellFlags {
    None = 0,
    Completed = 1,    // part of a found word
    Opened = 2,       // a hint had opened it when the grid was built
    Highlighted = 4,  // part of the highlighted last word
    Rewarded = 8,     // it carried a coin when the grid was built
    Collected = 16,   // that coin has been taken
};

constexpr CellFlags operator|(CellFlags a, CellFlags b) {
    return static_cast<CellFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr CellFlags& operator|=(CellFlags& a, CellFlags b) {
    return a = a | b;
}
constexpr bool HasFlag(CellFlags flags, CellFlags flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

// The layers that a cell can stack.
enum class CellStateType {
    None,
    Common,
    Complete,
    CompleteHighlighted,
    Highlighted,
    RndLetterHint,
    MagnifierHint,
    FlowerHint,
    GlowVfx,
    BlinkVfxSuccess,
    CommonHighlighted,  // the tutorial's mark
    Rewarded,
    CompleteAnimated,
    BlinkVfxFail,
};

}  // namespace qv::game
