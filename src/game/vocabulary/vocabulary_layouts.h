#pragma once

#include "game/vocabulary/vocabulary_component.h"
#include "game/vocabulary/vocabulary_dialog.h"

namespace qv::game {

// `root` is as large as the button's disc.
VocabularyComponent& BuildVocabularyBank(Node& root, float offsetX);

VocabularyDialog& BuildVocabularyDialog(Node& root);

}  // namespace qv::game
