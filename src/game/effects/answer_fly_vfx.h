#pragma once

#include "core/sound/sound_behaviour.h"
#include "core/view/text_field_behaviour.h"

namespace qv {
class ParticleSystem;
class Text;
}  // namespace qv

namespace qv::game {

// One flying letter.
struct AnswerVfxHelper {
    std::string letter;
    Vec2 cellPos;     // in canvas space
    Action callback;  // as it lands
};

// Sends a word's letters off from the preview, one after another.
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

// The tile on which a letter flies.
class LetterLayoutComponent final : public BaseBehaviour {
public:
    void SetText(const std::string& value) { letterTf->Apply(ValueParam(value)); }
    void SetRectSize(Vec2 cellSize);

    Node* face = nullptr;
    TextFieldBehaviour* letterTf = nullptr;
    Text* glyph = nullptr;
};

class AnswerFlyVfx final : public BaseBehaviour, public IAnswerFlyVfx {
public:
    void FlyToGrid(Vec2 wordPos, Vec2 cellSize, std::vector<AnswerVfxHelper> answerVfxHelpers,
                   Action callback = nullptr) override;
    Routine WaitFlyToVocabulary(Vec2 wordPos, Vec2 cellSize,
                                std::vector<AnswerVfxHelper> answerVfxHelpers) override;

    ParticleSystem* sparks = nullptr;
    SoundCollectionBehaviour* landingNotes = nullptr;  // rising along the word
    Template<LetterLayoutComponent> letterPref;

private:
    enum class Target { Grid, Vocabulary };

    Routine Fly(Vec2 wordPos, Vec2 cellSize, std::vector<AnswerVfxHelper> entries, Target target,
                Action callback);
    LetterLayoutComponent& TakeLetter();
    void MarkLanding(Vec2 position, Vec2 cellSize, int index);

    std::vector<LetterLayoutComponent*> _letters;  // free while inactive
};

// `root` fills its parent, and goes after the grid and the wheel so that the letters fly over them.
AnswerFlyVfx& BuildAnswerFlyVfx(Node& root);

}  // namespace qv::game
