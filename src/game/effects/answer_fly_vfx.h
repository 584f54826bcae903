#pragma once

#include "core/view/text_field_behaviour.h"

namespace qv {
class AudioSource;
class LayoutElement;
class Text;
}  // namespace qv

namespace qv::game {

// One flying letter.
struct AnswerVfxHelper {
    std::string letter;
    Vec2 cellPos;     // in canvas space
    Action callback;  // as it lands
};

// Sends a word's letters off from the preview, one after another. One flight runs at a time.
class IAnswerFlyVfx {
public:
    virtual ~IAnswerFlyVfx() = default;

    // Calls back when the last letter has landed.
    virtual void FlyToGrid(Vec2 wordPos, Vec2 cellSize, std::vector<AnswerVfxHelper> answerVfxHelpers,
                           Action callback = nullptr) = 0;

    // The letters shrink to a quarter on the way.
    virtual Routine WaitFlyToVocabulary(Vec2 wordPos, Vec2 cellSize,
                                        std::vector<AnswerVfxHelper> answerVfxHelpers) = 0;
};

// A place in the row from which the letters start, and the tile that leaves it.
class LetterLayoutComponent final : public BaseBehaviour {
public:
    // An empty text hides the tile.
    void SetText(const std::string& value);
    void SetRectSize(Vec2 cellSize);

    Node* tile = nullptr;
    TextFieldBehaviour* letterTf = nullptr;
    Text* glyph = nullptr;
};

class AnswerFlyVfx final : public BaseBehaviour, public IAnswerFlyVfx {
public:
    void FlyToGrid(Vec2 wordPos, Vec2 cellSize, std::vector<AnswerVfxHelper> answerVfxHelpers,
                   Action callback = nullptr) override;
    Routine WaitFlyToVocabulary(Vec2 wordPos, Vec2 cellSize,
                                std::vector<AnswerVfxHelper> answerVfxHelpers) override;

    Node* wordTr = nullptr;
    Template<LetterLayoutComponent> letterPref;

private:
    enum class Target { Grid, Vocabulary };

    Routine Fly(Vec2 wordPos, Vec2 cellSize, std::vector<AnswerVfxHelper> entries, Target target,
                Action callback);
    LetterLayoutComponent& TakeLetter();

    std::vector<LetterLayoutComponent*> _letters;  // free while inactive
};

// `root` fills its parent, and goes after the grid and the wheel so that the letters fly over them.
AnswerFlyVfx& BuildAnswerFlyVfx(Node& root);

}  // namespace qv::game
