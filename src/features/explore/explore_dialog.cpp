/*
 * Lists all chapters as rows of cards and opens at the current one. ShowAnimation has BuildList
 * make or refill the rows while the dialog fades in, and the list itself fades in once it is
 * ready. From then on OnLateUpdate switches rows on near the visible part and off elsewhere, and
 * SetNear fetches pictures only for rows that come on. The rows are kept between openings, so each
 * opening has to set every card's state anew.
 */
#include "features/explore/explore_dialog.h"

#include <fmt/format.h>

#include "core/features/explore/i_explore_controller.h"
#include "core/game_data/i_game_data.h"
#include "core/online/i_analytics_manager.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/scroll_view.h"

namespace qv::explore {

namespace {

constexpr float kFadeTime = 0.25f;
constexpr int kBlocksPerFrame = 2;
constexpr int kChaptersPerBlock = ExploreContentComponent::kChapterCount;
// The distance from the top of one row to the top of the next, by which scroll offsets are turned
// into row numbers and back.
constexpr float kRowStep = ExploreContentComponent::kHeight + ExploreDialog::kRowSpacing;

}  // namespace

void ExploreDialog::OnWillShow() {
    if (auto* analytics = Services::Get<IAnalyticsManager>()) analytics->ShowExploreDialog();
    _startLevelIntent = false;
    // This holds OnLateUpdate back while the rows are being filled in, when card states may still
    // be those of the last opening.
    _isListReady = false;
    scrollCanvasGroup->SetAlpha(0);
}

Routine ExploreDialog::ShowAnimation() {
    PlayShowSound();
    backgroundComponent->ShowImmediately();
    // The dialog's fade runs while the list is built, and it is awaited last so that the showing
    // ends only when both are done.
    const Tween fade = tween::Fade(*canvasGroup, 1, kFadeTime);
    co_await BuildList();
    co_await tween::Fade(*scrollCanvasGroup, 1, kFadeTime / 2);
    co_await fade;
}

Routine ExploreDialog::HideAnimation() {
    PlayHideSound();
    co_await tween::Fade(*canvasGroup, 0, kFadeTime);
}

// The level that Play would start, which is one on from the current task just after that was finished.
std::optional<TaskIds> ExploreDialog::CurrentTask() const {
    const std::optional<ConcreteCrossword> task = _playerDataController->GetCurrentTask();
    // Nothing is returned when the last task is finished and none follows, and the list then shows
    // every chapter as completed.
    if (!task || (task->progress->taskProgress.isComplete && !_playerDataController->NextTaskExists())) {
        return std::nullopt;
    }
    return _playerDataController->GetCurrentTaskIds();
}

// Blocks are made a few a frame, once; later openings only fill them in again.
Routine ExploreDialog::BuildList() {
    const std::vector<Chapter>& chapters = _gameData->ChaptersData();
    const std::optional<TaskIds> task = CurrentTask();
    // Rounds up: 5 chapters at 2 a block make (5 + 1) / 2 = 3 blocks, the last with one empty
    // place.
    const int blockCount = (static_cast<int>(chapters.size()) + kChaptersPerBlock - 1) / kChaptersPerBlock;
    int number = 1;
    int levelCount = 0;
    for (int i = 0; i < blockCount; ++i) {
        // The wait comes only before a block that has yet to be made, and at every second one:
        // before blocks 0, 2, 4 and so on.
        if (i == std::ssize(_contentComponents) && i % kBlocksPerFrame == 0) co_await NextFrame();
        ExploreContentComponent& block = Block(i);
        // The row goes off before its cards change, so that SetNear later sees it come on and asks
        // for pictures that fit the new states.
        SetNear(block, false);
        for (ExploreChapterComponent* view : block.exploreChapterComponents) {
            const Chapter* chapter = FindChapter(chapters, number++);
            view->GetNode().SetActive(chapter != nullptr);
            if (!chapter) continue;
            const int from = levelCount + 1;
            // Levels are counted on through the chapters: with 10 and then 12 levels, the cards
            // read 1-10 and 11-22.
            levelCount += chapter->MaxCrosswordLevel();
            SetState(view->SetChapterText(chapter->level).SetLevelsText(from, levelCount), *chapter, task);
        }
    }
    // Chapters count from 1 and blocks from 0, so chapter 5 is in block (5 - 1) / 2 = 2. Without a
    // task the list opens at its last block.
    ScrollToBlock(task ? (task->chapter - 1) / kChaptersPerBlock : blockCount - 1);
    _isListReady = true;
    co_await NextFrame();
}

ExploreContentComponent& ExploreDialog::Block(int index) {
    // Only the next block in order can be made here, so the index must not be past the current
    // count.
    if (index == std::ssize(_contentComponents)) {
        _contentComponents.push_back(
            &scrollRect->Content().Instantiate(fmt::format("Row{}", index + 1), contentComponentPref));
        // Each new row is added after the message, which has to be moved back to the end.
        messageTr->BringToFront();
    }
    return *_contentComponents[index];
}

void ExploreDialog::SetState(ExploreChapterComponent& view, const Chapter& chapter,
                             const std::optional<TaskIds>& task) {
    using enum UiSetupFlag;
    if (!task || chapter.level < task->chapter) {
        view.SetButton(Not | Enabled | Sound).SetCompleted();
    } else if (chapter.level == task->chapter) {
        // The current level isn't done yet, so level 4 counts as 3 done.
        view.SetButton(Enabled | Sound, [this] { OnActiveChapterButton(); })
            .SetActive(task->level - 1, chapter.MaxCrosswordLevel());
    } else {
        const ChapterSettings* settings = FindChapterSettings(_gameData->ChapterSettings(), chapter.level);
        const bool hasSkin = settings && settings->skinAsset;
        view.SetButton(Not | Enabled | Sound)
            .SetLocked(hasSkin ? settings->skinAsset->constantSkin.color
                               : _gameData->GetChapterSkin(1).color);
    }
}

// The block comes second from the top, under the one just finished.
void ExploreDialog::ScrollToBlock(int index) {
    // Blocks 0 and 1 both open at the top; for block 0 the formula below would give a negative
    // offset.
    if (index < 2) {
        scrollRect->SetOffset(0);
    } else if (index >= std::ssize(_contentComponents) - 1) {
        scrollRect->SetNormalizedPosition(0);
    } else {
        scrollRect->SetOffset(kRowStep * static_cast<float>(index - 1));
    }
}

void ExploreDialog::OnLateUpdate() {
    if (!_isListReady || !IsOpened()) return;

    // A row to spare on either side has its pictures decoded by the time it scrolls in.
    const float first = scrollRect->Offset() / kRowStep - 2;
    // Scrolled down by 3 rows in a view 2.5 rows high, the limits are 1 and 6.5. Rows 2 to 6 are
    // on, of which 3 to 5 are in sight.
    const float last = (scrollRect->Offset() + scrollRect->GetNode().Size().y) / kRowStep + 1;
    float row = 0;
    for (ExploreContentComponent* block : _contentComponents) {
        SetNear(*block, first < row && row < last);
        ++row;
    }
}

void ExploreDialog::SetNear(ExploreContentComponent& block, bool isNear) {
    using enum ExploreChapterComponent::State;
    // OnLateUpdate calls this for each row on each frame, so without this check the pictures would
    // be requested and faded in over and over.
    if (block.cards->IsActive() == isNear) return;
    block.cards->SetActive(isNear);
    IExploreController* explore = _featureProvider->ExploreController();
    if (!isNear || !explore) return;
    for (ExploreChapterComponent* view : block.exploreChapterComponents) {
        // A locked card shows its tint and needs no picture.
        if (view->GetState() == Locked) continue;
        view->SetImage(explore->GetChapterSprite(view->ChapterId(), view->GetState() == Active));
    }
}

void ExploreDialog::OnActiveChapterButton() {
    // A click during the opening or closing animation is dropped, so Hide isn't started in the
    // middle of one.
    if (isShowHideRunning) return;
    _startLevelIntent = true;
    Hide();
}

}  // namespace qv::explore
