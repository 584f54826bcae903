/*
 * Shows the word in a pill that pops, shakes and sounds as letters come and go. Changes of the
 * text all pass through SetWord, which keeps text, visibility, fail tint and note in step. The two
 * waiting animations end in Clear, and so with the pill off.
 */
#include "game/wheel/word_preview_component.h"

#include "core/util/transform_util.h"
#include "engine/base/utf8.h"
#include "engine/tween/tween.h"

namespace qv::game {

void WordPreviewComponent::OnCreate() {
    WordPreviewBehaviour::OnCreate();
    Clear();
}

Vec2 WordPreviewComponent::PositionOnCanvas() const {
    return TransformUtil::GetPositionOnCanvas(GetNode());
}

void WordPreviewComponent::Append(const std::string& letter) {
    // The word is tested before SetWord changes it: the first letter springs up from 0.7, later
    // ones give a light bump from 1.06.
    tween::Scale(Settle().SetScale(_word.empty() ? 0.7f : 1.06f), 1, 0.14f).SetEase(Ease::OutBack);
    SetWord(_word + letter);
}

void WordPreviewComponent::RemoveLast() {
    // Counts letters, not bytes, so that a letter of several bytes goes as a whole. An empty word
    // stays empty.
    SetWord(unicode::Substring(_word, 0, std::max(unicode::Length(_word) - 1, 0)));
}

void WordPreviewComponent::Clear() {
    SetWord({});
}

Routine WordPreviewComponent::WaitSuccessAnim() {
    co_await tween::PunchScale(Settle(), {0.2f, 0.2f}, 0.25f, 1).SetEase(Ease::OutBounce);
    Clear();
}

Routine WordPreviewComponent::WaitFailAnim() {
    const Tween shake = tween::PunchPosition(Settle(), {-10, 0}, 0.5f);
    tween::Fade(*failImg, 1, 0.1f);
    co_await shake;
    Clear();
}

void WordPreviewComponent::SetWord(std::string word) {
    // Adding a third letter plays the upward note at index 2; going back to two plays the downward
    // one at index 1. An empty word is silent.
    const int oldLength = unicode::Length(_word);
    const int length = unicode::Length(word);
    _word = std::move(word);
    wordTf->Apply(ValueParam(_word));
    pivotTr->SetActive(length > 0);
    tween::KillAll(*failImg);
    failImg->SetAlpha(0);
    if (length == 0) return;

    (oldLength < length ? selectionSoundsUp : selectionSoundsDown)->Play(length - 1);
    _tools->Vibration()->Play(HapticTypes::Selection);
}

// A punch returns to where it began, so it must not begin in the middle of another.
Node& WordPreviewComponent::Settle() {
    tween::KillAll(*pivotTr);
    return pivotTr->SetScale(1).SetAnchoredPosition({});
}

}  // namespace qv::game
