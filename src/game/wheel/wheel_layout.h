#pragma once

#include "game/wheel/wheel_component.h"

namespace qv::game {

// The wheel with its preview and its shuffle button. It places `root` itself, at the bottom of a
// kit::SafeArea (play_geometry.h), and shows nothing until Init.
WheelComponent& BuildWheel(Node& root);

// The same around a preview that the owner has built elsewhere. It ignores the shuffle tooltip.
WheelComponent& BuildWheelWithPreview(Node& root, WordPreviewBehaviour& preview);

// For a preview: a note for each length of a word, of the family "letter_up" or "letter_down".
SoundCollectionBehaviour& AddLetterNotes(Node& node, std::string_view family);

}  // namespace qv::game
