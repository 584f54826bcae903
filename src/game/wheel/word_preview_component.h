#pragma once

#include "core/registry/services.h"
#include "core/sound/sound_behaviour.h"
#include "core/tools/i_tools.h"
#include "core/view/text_field_behaviour.h"
#include "engine/canvas/image.h"
#include "game/wheel/word_preview_behaviour.h"

namespace qv::game {

// The pill above the wheel. It plays a note for each letter that joins or leaves the word.
class WordPreviewComponent final : public WordPreviewBehaviour {
public:
    Vec2 PositionOnCanvas() const override;
    void Append(const std::string& letter) override;
    void RemoveLast() override;
    void Clear() override;
    Routine WaitSuccessAnim() override;
    Routine WaitFailAnim() override;

    const std::string& Word() const { return _word; }

    Image* failImg = nullptr;  // dulls the pill while it shakes
    Node* pivotTr = nullptr;   // the pill, which is off while the word is empty
    TextFieldBehaviour* wordTf = nullptr;

    // A note for each length of the word.
    SoundCollectionBehaviour* selectionSoundsUp = nullptr;
    SoundCollectionBehaviour* selectionSoundsDown = nullptr;

private:
    void OnCreate() override;
    void SetWord(std::string word);
    Node& Settle();

    Service<ITools> _tools;
    std::string _word;
};

}  // namespace qv::game
