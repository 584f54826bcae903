/*
 * Builds the effect that flies a word's letters: a template for one tile, the sparks and the
 * landing notes. AnswerFlyVfx makes tiles from the template as it needs them, and uses the sparks
 * and notes when letters reach the grid.
 */
#include "engine/effects/particle_system.h"
#include "game/effects/answer_fly_vfx.h"
#include "game/grid/cell_look.h"

namespace qv::game {

namespace {

LetterLayoutComponent& BuildFlyingLetter(Node& root) {
    auto& letter = root.Add<LetterLayoutComponent>();
    // The face is a separate child because a flight animates its scale and that of the root
    // independently.
    letter.face = &root.AddChild("Face");
    AddFilledTile(*letter.face);
    auto& label = AddCellGlyph(*letter.face);
    letter.letterTf = &label;
    letter.glyph = label.textField;
    return letter;
}

ParticleSettings LandingSparks() {
    // No rate or bursts are set, since MarkLanding emits the sparks by count and fits the ring to
    // the cell.
    return {
        .sprites = {Sprite::Named("fx/spark"), Sprite::Named("fx/star")},
        .colors = {kit::kWhite, Color::Hex(0xFFE673)},
        .lifetime = {0.35f, 0.6f},
        .shape = EmitterShape::Ring,
        .speed = {120, 340},
        .gravity = {0, -160},
        .drag = 4,
        .spin = {-180, 180},
        .size = {18, 42},
        .sizeOverLife = {0.5f, 1, 0.7f, 0},
        .isInCanvasSpace = true,
    };
}

}  // namespace

AnswerFlyVfx& BuildAnswerFlyVfx(Node& root) {
    auto& effect = root.Add<AnswerFlyVfx>();
    effect.letterPref = BuildFlyingLetter;
    effect.sparks = &root.AddChild("Sparks").Add<ParticleSystem>(LandingSparks());

    // The pentatonic scale, to which all the effects keep.
    auto& notes = root.Add<SoundComponent>();
    // Twelve semitones double the pitch: 12 gives 2 and 7 gives about 1.5. Keep them ascending, as
    // a letter's index picks its note.
    for (const float semitones : {0.f, 2.f, 4.f, 7.f, 9.f, 12.f, 14.f, 16.f}) {
        notes.sounds.push_back({.audioClip = "cell_land",
                                .priority = SoundPriorityType::LOW,
                                .pitch = std::exp2(semitones / 12)});
    }
    effect.landingNotes = &notes;
    return effect;
}

}  // namespace qv::game
