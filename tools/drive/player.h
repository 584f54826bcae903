#pragma once

#include <span>
#include <string_view>

#include "drive/driver.h"
#include "engine/input/input.h"

// What a player's hand can do. Each runs the few frames that deliver it, and waits for nothing else.
// Points are window pixels from the top left.
namespace qv::drive {

void Tap(Driver& driver, Vec2 pixel);

// Raises if no one node has a path that ends so, or if something else would take the tap.
void Tap(Driver& driver, std::string_view pathEnding);

// Presses on the first point, moves to another each frame and lets go on the last.
void Trace(Driver& driver, std::span<const Vec2> pixels);

// A straight stroke, quick enough to be a swipe.
void Drag(Driver& driver, Vec2 from, Vec2 to);

void PressKey(Driver& driver, Key key);

}  // namespace qv::drive
