/*
 * Delivers a player's taps, strokes and key presses through the driver. Taps and drags both end in
 * Trace, so a tap is a stroke of one point, pressed and released without a move.
 */
#include "drive/player.h"

#include "drive/screen.h"
#include "engine/canvas/stage.h"

namespace qv::drive {

void Tap(Driver& driver, Vec2 pixel) {
    Trace(driver, std::array{pixel});
}

void Tap(Driver& driver, std::string_view pathEnding) {
    const Screen screen(driver.GetEngine().GetStage());
    Tap(driver, screen.RequireTapPoint(screen.Find(pathEnding)));
}

void Trace(Driver& driver, std::span<const Vec2> pixels) {
    if (pixels.empty()) return;
    driver.Press(pixels.front());
    for (const Vec2 pixel : pixels.subspan(1)) driver.Move(pixel);
    driver.Release();
}

void Drag(Driver& driver, Vec2 from, Vec2 to) {
    // Four moves make five points: from x 0 to 100 it presses at 0, then visits 25, 50, 75 and
    // 100.
    constexpr int kMoves = 4;
    std::vector<Vec2> pixels;
    for (int move = 0; move <= kMoves; ++move)
        pixels.push_back(Lerp(from, to, static_cast<float>(move) / kMoves));
    Trace(driver, pixels);
}

void PressKey(Driver& driver, Key key) {
    driver.GetEngine().GetStage().GetInput().KeyDown(key);
    driver.RunFrames();
}

}  // namespace qv::drive
