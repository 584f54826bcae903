/*
 * Reads and plays the letter wheel found in the scene tree. Each public function searches for the
 * wheel afresh, so no pointer to it is kept between calls. DrawWord turns a word into the window
 * positions of its letters and traces them as one stroke.
 */
#include "drive/wheel.h"

#include <fmt/format.h>

#include "drive/player.h"
#include "engine/base/utf8.h"
#include "engine/canvas/stage.h"
#include "engine/scene/scene_tree.h"
#include "game/wheel/wheel_component.h"

namespace qv::drive {

namespace {

using game::SelectLetterComponent;
using game::WheelComponent;

// Of several, the last in the tree, which lies over the others.
const WheelComponent* FindWheel(const Node& node) {
    if (!node.IsActive()) return nullptr;
    if (const auto* wheel = node.Get<WheelComponent>()) {
        // A wheel that is hidden or has no letters counts as absent, and the search goes on with
        // earlier siblings. Callers rely on this: WheelTakesInput takes the front letter without
        // checking for an empty ring.
        const bool isShown =
            wheel->animComponent->GetNode().IsActiveInHierarchy() && !wheel->Letters().empty();
        return isShown ? wheel : nullptr;
    }
    for (int i = node.ChildCount() - 1; i >= 0; --i) {
        if (const WheelComponent* wheel = FindWheel(node.Child(i))) return wheel;
    }
    return nullptr;
}

float ClockAngle(const SelectLetterComponent* letter) {
    // Angles fall as the clock runs: 90 gives 1, 0 gives 91 and 180 gives 271. The spare degree
    // keeps a letter slightly past the top in first place: 90.5 gives 0.5, where 450 would give
    // 359.5.
    return std::fmod(451 - AngleOf(letter->GetNode().LocalPosition()), 360.0f);
}

}  // namespace

std::vector<std::string> WheelLetters() {
    const WheelComponent* wheel = FindWheel(SceneRoot());
    if (!wheel) return {};
    std::vector<SelectLetterComponent*> ring = wheel->Letters();
    std::ranges::stable_sort(ring, {}, ClockAngle);
    std::vector<std::string> letters;
    letters.reserve(ring.size());
    for (const SelectLetterComponent* letter : ring) letters.push_back(letter->Letter());
    return letters;
}

bool WheelTakesInput(Driver& driver) {
    const WheelComponent* wheel = FindWheel(SceneRoot());
    if (!wheel) return false;
    // One letter stands for the whole wheel; if anything else takes the hit at its position, the
    // answer is false.
    const SelectLetterComponent* letter = wheel->Letters().front();
    return driver.GetEngine().GetStage().HitTest(letter->PositionOnCanvas()) == &letter->GetNode();
}

void DrawWord(Driver& driver, std::string_view word) {
    const WheelComponent* wheel = FindWheel(SceneRoot());
    if (!wheel) throw std::runtime_error("there is no wheel on the screen");
    const std::vector<SelectLetterComponent*> path = wheel->Spell(unicode::ToLower(word));
    // Length counts characters, not bytes, to match one letter node each. The check comes before
    // the first press, so a word that cannot be spelt leaves the wheel untouched.
    if (std::ssize(path) != unicode::Length(word))
        throw std::runtime_error(fmt::format("the wheel cannot spell '{}'", word));

    std::vector<Vec2> pixels;
    pixels.reserve(path.size());
    for (const SelectLetterComponent* letter : path)
        pixels.push_back(driver.GetEngine().GetStage().ToWindow(letter->PositionOnCanvas()));
    Trace(driver, pixels);
}

}  // namespace qv::drive
