#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drive/tap_map.h"

namespace qv::drive {

// A node that a player can see.
struct Shown {
    Node* node = nullptr;
    std::string path;  // siblings of one name are told apart as Row[0], Row[1]
    Rect rect;         // what shows of it, in window pixels from the top left
    std::string text;  // its own, or a control's first label
    bool isControl = false;
    bool isScrollable = false;
    bool isOverflowing = false;

    bool IsListed() const { return isControl || isScrollable || !text.empty(); }
};

// What is on the screen, back to front. Good until the next frame.
class Screen {
public:
    explicit Screen(Stage& stage);

    const std::vector<Shown>& Nodes() const { return _nodes; }

    // Those whose path ends with these whole names. Controls and texts hide other nodes that match.
    std::vector<const Shown*> FindAll(std::string_view pathEnding) const;

    // Raises unless there is exactly one.
    const Shown& Find(std::string_view pathEnding) const;

    // A pixel at which a tap reaches the node, or the control that it is part of: its middle if that
    // will do.
    std::optional<Vec2> TapPoint(const Shown& shown) const;

    // The same, but raises an error that says what is in the way.
    Vec2 RequireTapPoint(const Shown& shown) const;

private:
    Stage& _stage;
    TapMap _taps;
    std::vector<Shown> _nodes;
};

}  // namespace qv::drive
