/*
 * Fills one chapter's card and reveals its picture. The setters return the card so that calls can
 * be chained, and SetCompleted, SetActive and SetLocked each end in SetState, which switches the
 * matching view on. SetImage runs apart from these: it clears the old picture and starts a routine
 * that waits for the new one's texture before fading it in.
 */
#include "features/explore/explore_chapter_component.h"

#include <fmt/format.h>

#include "core/util/math_util.h"
#include "engine/canvas/image.h"
#include "engine/render/texture.h"
#include "engine/tween/tween.h"
#include "ui/localization/terms.h"
#include "ui/widgets/progress_bar.h"

namespace qv::explore {

namespace {
constexpr float kRevealTime = 0.15f;
}

ExploreChapterComponent& ExploreChapterComponent::SetChapterText(int chapterId) {
    _chapterId = chapterId;
    GetNode().SetName(fmt::format("Chapter{}", chapterId));
    chapterTf->Apply(ValueParam(chapterId));
    const std::string title = fmt::format("chapters/{}", chapterId);
    // A chapter without a title term of its own gets the common one.
    titleTf->SetText(Terms::Current().Has(title) ? title : "explore/untitled");
    return *this;
}

ExploreChapterComponent& ExploreChapterComponent::SetLevelsText(int fromLevel, int toLevel) {
    levelsTf->Apply(ValueParam(fmt::format("{}-{}", fromLevel, toLevel)));
    return *this;
}

ExploreChapterComponent& ExploreChapterComponent::SetCompleted() {
    return SetState(State::Completed);
}

ExploreChapterComponent& ExploreChapterComponent::SetActive(int levelsDone, int levelCount) {
    progressImg->SetFillAmount(MathUtil::Normalize(levelsDone, levelCount));
    progressTf->Apply(ValueParam(fmt::format("{}/{}", levelsDone, levelCount)));
    return SetState(State::Active);
}

ExploreChapterComponent& ExploreChapterComponent::SetLocked(Color tint) {
    lockedImg->SetColor(tint);
    return SetState(State::Locked);
}

ExploreChapterComponent& ExploreChapterComponent::SetState(State state) {
    _state = state;
    for (const auto& [viewState, view] : stateViews) view->SetActive(viewState == state);
    return *this;
}

ExploreChapterComponent& ExploreChapterComponent::SetButton(UiSetupFlag flags, Action onClick) {
    actionBtn->Set(flags);
    // A call without an action clears the former one, so a card that is filled in again doesn't
    // keep an old click.
    _onClick = std::move(onClick);
    return *this;
}

void ExploreChapterComponent::SetImage(Sprite picture) {
    // The earlier wait and fade are stopped first, or a slow older picture could still appear over
    // the newer one.
    _reveal.Stop();
    tween::KillAll(*bgImg);
    bgImg->SetSprite(Sprite()).SetAlpha(0);
    // An empty picture only clears the card, which is how OnDisable uses it.
    if (picture) _reveal = StartRoutine(Reveal(std::move(picture)));
}

Routine ExploreChapterComponent::Reveal(Sprite picture) {
    // A frame's delay even if it is ready, so that a run on the manual clock is repeatable.
    const std::shared_ptr<Texture> texture = picture.Region(1).texture;
    // This first call asks for the texture before the frame's delay; its result is not needed, as
    // the wait below asks again until it is true.
    texture->Prepare();
    co_await NextFrame();
    co_await WaitUntil([&texture] { return texture->Prepare(); });
    tween::Fade(bgImg->SetSprite(picture), 1, kRevealTime);
}

void ExploreChapterComponent::AddListeners() {
    // The action is looked up at the click, so SetButton may replace it while the listener stays
    // in place.
    actionBtn->ClickAction.Add(this, [this] { Call(_onClick); });
}

void ExploreChapterComponent::RemoveListeners() {
    actionBtn->ClickAction.RemoveAll(this);
}

void ExploreChapterComponent::OnDisable() {
    BaseBehaviour::OnDisable();
    SetImage({});
}

}  // namespace qv::explore
