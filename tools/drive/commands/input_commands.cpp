/*
 * Turns command words into pointer, wheel, text and key input. Each handler first reads its
 * arguments to the end, so a malformed command sends no input, and then acts through the driver,
 * the player helpers or CurrentInput. Points are in window pixels. A press lasts beyond its
 * command: move and release are separate commands that carry the same gesture on.
 */
#include <fmt/format.h>

#include <map>
#include <ranges>

#include "drive/command.h"
#include "drive/player.h"
#include "engine/canvas/stage.h"

namespace qv::drive {

namespace {

Vec2 PointInWindow(Driver& driver, Arguments& arguments) {
    const Vec2 pixel = arguments.Point();
    // Applied to the point where a gesture starts. The end of a drag and the target of a move are
    // read with Point alone, so they may lie outside the window.
    if (!Rect{{}, driver.GetEngine().GetStage().WindowSize()}.Contains(pixel)) {
        throw UsageError("the point is outside the window");
    }
    return pixel;
}

// A path may be a number too, but not two of them.
bool IsPointNext(Arguments arguments) {
    // The parameter is a copy, so looking ahead takes nothing from the caller. "12 40" is a point;
    // "12" alone or "12 Icon" is a path.
    if (!arguments.IsNumberNext()) return false;
    arguments.Word();
    return arguments.IsNumberNext();
}

Answer RunTap(Driver& driver, Arguments& arguments) {
    if (IsPointNext(arguments)) {
        const Vec2 pixel = PointInWindow(driver, arguments);
        arguments.End();
        Tap(driver, pixel);
    } else {
        // Takes the whole remainder, so a path may contain spaces. With no argument at all, Rest
        // raises the usage error.
        Tap(driver, arguments.Rest());
    }
    return {};
}

Answer RunDrag(Driver& driver, Arguments& arguments) {
    const Vec2 from = PointInWindow(driver, arguments);
    const Vec2 to = arguments.Point();
    arguments.End();
    Drag(driver, from, to);
    return {};
}

Answer RunPress(Driver& driver, Arguments& arguments) {
    const Vec2 pixel = PointInWindow(driver, arguments);
    arguments.End();
    driver.Press(pixel);
    return {};
}

Answer RunMove(Driver& driver, Arguments& arguments) {
    const Vec2 pixel = arguments.Point();
    arguments.End();
    driver.Move(pixel);
    return {};
}

Answer RunRelease(Driver& driver, Arguments& arguments) {
    arguments.End();
    driver.Release();
    return {};
}

Answer RunScroll(Driver& driver, Arguments& arguments) {
    const Vec2 pixel = PointInWindow(driver, arguments);
    const auto notches = static_cast<float>(arguments.Number());
    arguments.End();
    // The sign is turned round, because a positive amount goes down a list here: 3 reaches Wheel
    // as -3. Fractions of a notch are accepted.
    CurrentInput().Wheel(pixel, -notches);
    driver.RunFrames();
    return {};
}

Answer RunType(Driver& driver, Arguments& arguments) {
    // Spaces between words are kept, but those at either end are gone, since Arguments trims its
    // text.
    CurrentInput().TypeText(arguments.Rest());
    // Gives the game frames in which to take the text in before the answer goes back.
    driver.RunFrames();
    return {};
}

Answer RunBack(Driver& driver, Arguments& arguments) {
    arguments.End();
    PressKey(driver, Key::Back);
    return {};
}

Answer RunKey(Driver& driver, Arguments& arguments) {
    // Built on the first call and kept. The map is sorted by name, so the error below lists the
    // keys alphabetically.
    static const std::map<std::string, Key> kKeys{
        {"back", Key::Back},     {"enter", Key::Enter},     {"backspace", Key::Backspace},
        {"delete", Key::Delete}, {"left", Key::Left},       {"right", Key::Right},
        {"up", Key::Up},         {"down", Key::Down},       {"home", Key::Home},
        {"end", Key::End},       {"console", Key::Console},
    };
    const auto key = kKeys.find(arguments.Word());
    if (key == kKeys.end()) {
        throw std::runtime_error(fmt::format("the keys are {}", fmt::join(std::views::keys(kKeys), ", ")));
    }
    arguments.End();
    PressKey(driver, key->second);
    return {};
}

}  // namespace

Commands InputCommands() {
    using enum Command::Kind;
    // All of these are marked Act, since input needs a running game to receive it.
    return {
        {"tap", "PATH | X Y", "presses and releases; PATH is a unique ending of a path", Act, RunTap},
        {"drag", "X1 Y1 X2 Y2", "a quick drag", Act, RunDrag},
        {"press", "X Y", "puts the pointer down and holds it", Act, RunPress},
        {"move", "X Y", "moves the held pointer", Act, RunMove},
        {"release", "", "lets go of it", Act, RunRelease},
        {"scroll", "X Y AMOUNT", "turns the wheel by notches; positive goes down a list", Act, RunScroll},
        {"type", "TEXT", "text input", Act, RunType},
        {"back", "", "the back key", Act, RunBack},
        {"key", "NAME", "enter, backspace, left, console, ...", Act, RunKey},
    };
}

}  // namespace qv::drive
