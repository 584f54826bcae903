/*
 * Flies a word's letters from the preview to their grid cells or to the vocabulary, staggered in
 * the order given. Both public methods run Fly, which takes a pooled tile for each letter, lines
 * the tiles up and starts their tweens. A tile is switched off as it lands, which returns it to
 * the pool; landings in the grid also sound a note and throw sparks.
 */
#include "game/effects/answer_fly_vfx.h"

#include "engine/effects/particle_system.h"
#include "engine/tween/tween.h"
#include "game/grid/cell_look.h"

namespace qv::game {

namespace {

constexpr float kLeadSeconds = 0.2f;
constexpr float kStaggerSeconds = 0.025f;
constexpr float kFlightSeconds = 0.25f;
constexpr float kVocabularyScale = 0.25f;

// The tiles start about as close together as the letters of the preview.
constexpr float kRowPitch = 64;

}  // namespace

void LetterLayoutComponent::SetRectSize(Vec2 cellSize) {
    // A vocabulary flight leaves its tile at a quarter scale, so a reused one has to be set back
    // to 1.
    GetNode().Place(anchor::kCenter, {}, cellSize).SetScale(1);
    glyph->SetFontSize(CellFontSize(cellSize));
}

void AnswerFlyVfx::FlyToGrid(Vec2 wordPos, Vec2 cellSize, std::vector<AnswerVfxHelper> answerVfxHelpers,
                             Action callback) {
    StartRoutine(Fly(wordPos, cellSize, std::move(answerVfxHelpers), Target::Grid, std::move(callback)));
}

Routine AnswerFlyVfx::WaitFlyToVocabulary(Vec2 wordPos, Vec2 cellSize,
                                          std::vector<AnswerVfxHelper> answerVfxHelpers) {
    return Fly(wordPos, cellSize, std::move(answerVfxHelpers), Target::Vocabulary, nullptr);
}

// The word and its entries come by value because the routine suspends and must not depend on the
// caller's data.
Routine AnswerFlyVfx::Fly(Vec2 wordPos, Vec2 cellSize, std::vector<AnswerVfxHelper> entries, Target target,
                          Action callback) {
    // An empty word skips the lead time and calls back at once.
    if (entries.empty()) co_return Call(callback);
    co_await WaitSeconds(kLeadSeconds);

    const int count = static_cast<int>(entries.size());
    const float pitch = std::min(kRowPitch, cellSize.x);
    Tween flight;
    for (int i = 0; i < count; ++i) {
        LetterLayoutComponent& letter = TakeLetter();
        letter.SetText(entries[i].letter);
        letter.SetRectSize(cellSize);
        // Centres the row on wordPos: three letters at a pitch of 64 stand at -64, 0 and 64.
        Node& tile = letter.GetNode().SetPosition(wordPos +
                                                  Vec2{pitch * static_cast<float>(2 * i + 1 - count) / 2, 0});

        const float delay = kStaggerSeconds * static_cast<float>(i + 1);
        const auto timed = [delay](const Tween& tween) {
            return tween.SetDelay(delay).SetEase(Ease::Linear);
        };
        // The face starts as wide as the pitch, so neighbours touch without overlapping: for a
        // cell of 128 it grows from 0.5 to 1. The max keeps a zero width from dividing.
        timed(tween::Scale(letter.face->SetScale(pitch / std::max(cellSize.x, 1.0f)), 1, kFlightSeconds));
        if (target == Target::Vocabulary) timed(tween::Scale(tile, kVocabularyScale, kFlightSeconds));
        flight = timed(tween::Move(tile, entries[i].cellPos, kFlightSeconds));
        // The tile is freed before the callbacks run. Only the last letter carries the word's
        // callback, which follows its own.
        flight.OnComplete(
            [=, this, &letter, entry = entries[i], onLast = i == count - 1 ? callback : nullptr] {
                letter.HideImmediately();
                if (target == Target::Grid) MarkLanding(entry.cellPos, cellSize, i);
                Call(entry.callback);
                Call(onLast);
            });
    }
    // Flights last equally long and the last starts latest, so its end is the end of them all.
    co_await flight;
}

LetterLayoutComponent& AnswerFlyVfx::TakeLetter() {
    const auto free = std::ranges::find(_letters, false, &LetterLayoutComponent::IsObjectActive);
    LetterLayoutComponent* letter =
        free != _letters.end() ? *free : _letters.emplace_back(&GetNode().Instantiate("Letter", letterPref));
    // Has to be active before the next search, or the same tile would be handed out twice.
    letter->ShowImmediately();
    return *letter;
}

void AnswerFlyVfx::MarkLanding(Vec2 position, Vec2 cellSize, int index) {
    // Letters beyond the last note repeat it: with eight notes, index 9 plays index 7.
    landingNotes->Play(std::min(index, landingNotes->Count() - 1));
    sparks->GetNode().SetPosition(position);
    sparks->Settings().radius = cellSize.x * 0.45f;
    sparks->Emit(7);
}

}  // namespace qv::game
