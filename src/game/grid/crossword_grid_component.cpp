/*
 * Lays a crossword out as a grid and keeps the state of each cell in flags, from which its layers
 * are rebuilt. Init parks the old cells, sizes the grid through placeholders, and hangs pooled
 * cells on the placeholders that have a letter. Later calls find a cell by its point, change its
 * flags or layers and leave the other cells alone. Init and Hide share the fade of the canvas
 * group, and _initCount lets a late callback tell whether its crossword is still the current one.
 */
#include "game/grid/crossword_grid_component.h"

#include <fmt/format.h>

#include "core/features/dictionary/i_dictionary_controller.h"
#include "core/features/i_feature_provider.h"
#include "engine/canvas/canvas_group.h"
#include "engine/layout/grid_layout.h"
#include "engine/layout/layout_element.h"
#include "engine/tween/tween.h"

namespace qv::game {

namespace {

// Where words cross, the first one's copy of the cell.
const Letter* FindLetter(const std::vector<Word>& words, Point point) {
    for (const Word& word : words) {
        const auto found = std::ranges::find(word.map, point, &Letter::Point);
        if (found != word.map.end()) return &*found;
    }
    return nullptr;
}

CellStateType BackgroundOf(CellFlags flags) {
    if (!HasFlag(flags, CellFlags::Highlighted)) return CellStateType::Common;
    return HasFlag(flags, CellFlags::Completed) ? CellStateType::CompleteHighlighted
                                                : CellStateType::Highlighted;
}

CellStateType OverlayOf(CellFlags flags) {
    // Collected overrules Rewarded without clearing it, so the flags passed on by a click still
    // tell that there was a coin. Rewarded alone, 8, shows the coin; together with Collected, 24,
    // it shows nothing.
    const bool hasCoin = HasFlag(flags, CellFlags::Rewarded) && !HasFlag(flags, CellFlags::Collected);
    return hasCoin ? CellStateType::Rewarded : CellStateType::None;
}

CellFlags FlagsOf(const Letter* progress, bool isRewarded) {
    // The first match wins and gives a single flag, so a completed or opened cell starts without a
    // coin even if it is among the rewarded letters.
    if (!progress) return CellFlags::None;
    if (progress->isCompleted) return CellFlags::Completed;
    if (progress->isOpened) return CellFlags::Opened;
    return isRewarded ? CellFlags::Rewarded : CellFlags::None;
}

}  // namespace

void CrosswordGridComponent::OnCreate() {
    BaseBehaviour::OnCreate();
    const IFeatureProvider* features = Services::Get<IFeatureProvider>();
    const IDictionaryController* dictionary = features ? features->DictionaryController() : nullptr;
    // Without a provider or a controller the dictionary counts as disabled, and TakeCell uses the
    // silent template.
    _isDictEnable = dictionary && dictionary->IsEnable();
}

// --- Building

void CrosswordGridComponent::Init(ConcreteCrossword concreteTask, const std::vector<Letter>& rewardedLetters,
                                  Action onReady) {
    // Counted before any cell is shown, because DelayOf reads it. The new value also keeps reveals
    // that are still running from writing into reused cells.
    ++_initCount;
    if (_mainSceneContext) _mainSceneContext->Register<IGridComponent>(this);

    // Also ends the fade of a Hide, which would park the new cells.
    tween::KillAll(*canvasGroup);
    canvasGroup->SetAlpha(0);
    tween::Fade(*canvasGroup, 1, 0.25f);
    // Parks the whole pool, so cells that a smaller crossword does not need stay hidden.
    ParkCells();
    // TakeCell uses the size of this list as its index into the pool, so emptying it makes every
    // cell available again.
    _currentCrossword.clear();

    // At least 1 each, because both are divisors in FitCells and the columns are one in the loop
    // below.
    _columns = std::max(concreteTask.crossword->width, 1);
    _rows = std::max(concreteTask.crossword->height, 1);
    MakePlaceholders();
    // Has to come before the cells are added: each fits its letter to its placeholder, which gets
    // its size here.
    FitCells();
    for (int place = 0; place < _rows * _columns; ++place) {
        // Here x is the row and y the column. With 5 columns, place 13 is {2, 3}, and AddCell gets
        // back to 13 by 2 * 5 + 3.
        const Point point{place / _columns, place % _columns};
        const Letter* letter = FindLetter(concreteTask.crossword->words, point);
        // The empty placeholder still takes part in the layout and keeps the gap open.
        if (!letter) continue;
        const Letter* progress = FindLetter(concreteTask.progress->taskProgress.wordsProgress, point);
        const auto isThisCell = [progress](const Letter& rewarded) {
            return progress && progress->IsEqual(rewarded);
        };
        AddCell(*letter, progress, std::ranges::any_of(rewardedLetters, isThisCell));
    }
    CallAfter(*this, 0, [onReady = std::move(onReady)] { Call(onReady); });
}

void CrosswordGridComponent::MakePlaceholders() {
    const int count = _rows * _columns;
    while (std::ssize(_placeholders) < count)
        _placeholders.push_back(&grid->GetNode().AddChild("Place").Add<LayoutElement>());
    // Placeholders are added but not removed. When 4 x 4 follows 5 x 5, the first 16 are laid out
    // and the other 9 ignored; a larger crossword brings them back.
    for (int i = 0; i < std::ssize(_placeholders); ++i) _placeholders[i]->SetIgnoreLayout(i >= count);
}

void CrosswordGridComponent::FitCells() {
    _fittedArea = GetNode().Size();
    // The tighter direction decides, which keeps the cells square. An area of 700 x 600 with 7
    // columns and 5 rows offers 100 and 120, so the room is 100 and the side 95, if the range
    // allows it.
    const float room =
        std::min(_fittedArea.x / static_cast<float>(_columns), _fittedArea.y / static_cast<float>(_rows));
    const float side = std::clamp(room - kCellGap, static_cast<float>(cellSizeRange.Min()),
                                  static_cast<float>(cellSizeRange.Max()));
    grid->SetStyle({.cellSize = Vec2::All(side), .spacing = Vec2::All(kCellGap), .columns = _columns});
    // The layout has to run now, so that the cells already have their new size when their letters
    // are fitted below.
    ForceLayout(grid->GetNode());
    for (const CellInfo& info : _currentCrossword) info.cell->FitLetter();
}

void CrosswordGridComponent::OnLateUpdate() {
    if (_currentCrossword.empty() || GetNode().Size() == _fittedArea) return;
    // FitCells also stores the new area, so one change leads to one refit. The signal follows it,
    // and listeners read the new sizes and positions.
    FitCells();
    OnRefitted.Invoke();
}

void CrosswordGridComponent::AddCell(const Letter& letter, const Letter* progress, bool isRewarded) {
    const CellFlags flags = FlagsOf(progress, isRewarded);
    // The cell is taken before its entry is pushed, since the entry would already count as a cell
    // in use.
    CellComponent& cell = TakeCell(_placeholders[letter.x * _columns + letter.y]->GetNode());
    _currentCrossword.push_back({letter, &cell, flags});

    cell.GetNode().SetName(fmt::format("Cell_{}_{}", letter.x, letter.y));
    // A pooled cell still has the layers, letter and click of its last use, so all of them are set
    // anew. An overlay of None adds no layer.
    cell.ResetStateLayers()
        .SetStateLayer(flags == CellFlags::Completed ? CellStateType::Complete : CellStateType::Common)
        .SetStateLayer(OverlayOf(flags))
        .SetLetter(progress && progress->IsRevealed() ? progress->letter : "")
        .SetClick([this, letter] {
            // The flags are looked up at the time of the click, because they change after the cell
            // is built.
            if (const CellInfo* info = Find(letter.Point())) OnCellClicked.Invoke(letter, info->flags);
        })
        .Show(DelayOf(letter));
}

CellComponent& CrosswordGridComponent::TakeCell(Node& placeholder) {
    const std::size_t used = _currentCrossword.size();
    // With three cells in use, the next is number 3 of the pool if it exists; otherwise a new one
    // joins the end.
    if (used < _cellComponents.size()) return _cellComponents[used]->SetParent(placeholder);
    return *_cellComponents.emplace_back(
        &placeholder.Instantiate("Cell", _isDictEnable ? vfxCellPref : silentCellPref));
}

// The cells come and go like a chessboard: one colour first, and the other one first next time.
float CrosswordGridComponent::DelayOf(const Letter& letter) const {
    const bool isOdd = (letter.x + letter.y) % 2 != 0;
    // After the first Init the count is 1: cells with an even x + y wait 0.05 s and the odd ones
    // start at once. The second Init swaps them. Hide sees the same count, so the cells leave in
    // the order in which they came.
    return isOdd != (_initCount % 2 != 0) ? 0.05f : 0;
}

void CrosswordGridComponent::ToDefault() {
    for (CellComponent* cell : _cellComponents) cell->HideImmediately();
}

void CrosswordGridComponent::Hide() {
    if (_mainSceneContext) _mainSceneContext->Unregister<IGridComponent>(this);
    tween::KillAll(*canvasGroup);
    canvasGroup->SetAlpha(1);
    // The cells need at most 0.05 + 0.25 s to shrink, so they are done before the fade ends and
    // parks them.
    tween::Fade(*canvasGroup, 0, 0.5f).OnComplete([this] { ParkCells(); });
    for (const CellInfo& info : _currentCrossword) info.cell->HideScale(DelayOf(info.letter));
}

void CrosswordGridComponent::ParkCells() {
    for (CellComponent* cell : _cellComponents) cell->SetParent(*hiddenTr).HideImmediately();
}

// --- Cells

Vec2 CrosswordGridComponent::CellSize() const {
    return grid->Style().cellSize;
}

CrosswordGridComponent::CellInfo* CrosswordGridComponent::Find(Point point) {
    const auto found = std::ranges::find(_currentCrossword, point, &CellInfo::Place);
    return found == _currentCrossword.end() ? nullptr : &*found;
}

const CellComponent* CrosswordGridComponent::CellAt(Point point) const {
    const auto found = std::ranges::find(_currentCrossword, point, &CellInfo::Place);
    return found == _currentCrossword.end() ? nullptr : found->cell;
}

Vec2 CrosswordGridComponent::GetCellPosition(Point point) const {
    const CellComponent* cell = CellAt(point);
    return cell ? cell->PositionOnCanvas() : Vec2{};
}

CellComponent* CrosswordGridComponent::Highlight(Point point) {
    CellInfo* info = Find(point);
    if (!info) return nullptr;
    info->flags |= CellFlags::Highlighted;
    // The reset empties the text as well, so the cell stays blank unless the caller sets a letter
    // afterwards.
    return &info->cell->ResetStateLayers()
                .SetStateLayer(BackgroundOf(info->flags))
                .SetStateLayer(OverlayOf(info->flags));
}

void CrosswordGridComponent::SetHighlighted(Point point) {
    if (CellComponent* cell = Highlight(point)) cell->ShowImmediately();
}

void CrosswordGridComponent::SetHighlighted(Point point, const std::string& letter, bool animated) {
    CellComponent* cell = Highlight(point);
    if (!cell) return;
    cell->SetLetter(letter);
    if (animated) cell->Punch();
}

void CrosswordGridComponent::SetCollected(Point point) {
    // Only the flag changes here; a coin that is showing stays until the layers are next rebuilt.
    if (CellInfo* info = Find(point)) info->flags |= CellFlags::Collected;
}

void CrosswordGridComponent::SetComplete(Point point, const std::string& letter) {
    CellInfo* info = Find(point);
    if (!info) return;
    // Read before the flag is set: a cell that an earlier word completed gets its tile at once,
    // and a new one fades in over the common tile.
    const bool wasComplete = HasFlag(info->flags, CellFlags::Completed);
    info->flags |= CellFlags::Completed;
    info->cell->ResetStateLayers()
        .SetStateLayer(CellStateType::Common)
        .SetStateLayer(wasComplete ? CellStateType::Complete : CellStateType::CompleteAnimated)
        .SetLetter(letter)
        .SetStateLayer(CellStateType::BlinkVfxSuccess)
        .Pop();
}

void CrosswordGridComponent::SetCompleted() {
    for (CellComponent* cell : _cellComponents) {
        // A copy, because ResetStateLayers empties the cell's own text before it is set again.
        const std::string text = cell->Text();
        cell->ResetStateLayers().SetStateLayer(CellStateType::Complete).SetLetter(text);
    }
}

void CrosswordGridComponent::ShakeWord(const std::vector<Letter>& map) {
    for (const Letter& letter : map) {
        if (CellInfo* info = Find(letter.Point()))
            info->cell->SetStateLayer(CellStateType::BlinkVfxFail).Shake();
    }
}

// --- Hints

void CrosswordGridComponent::Reveal(Point point, const std::string& letter, CellStateType hint,
                                    Action onShown) {
    CellInfo* info = Find(point);
    if (!info) return Call(onShown);
    // Holds the cell and not `info`, which points into a list that the next Init clears.
    const auto showLetter = [this, letter, shownIn = _initCount, cell = info->cell,
                             onShown = std::move(onShown)] {
        // By now the cell may belong to another crossword.
        if (shownIn == _initCount) cell->SetLetter(letter).Pop();
        Call(onShown);
    };
    // The reset empties the letter too, so the cell is blank until the hint's animation ends and
    // calls showLetter.
    info->cell->ResetStateLayers()
        .SetStateLayer(BackgroundOf(info->flags))
        .SetStateLayer(CellStateType::GlowVfx)
        .SetStateLayer(hint, showLetter);
}

Routine CrosswordGridComponent::WaitReveal(Point point, std::string letter, CellStateType hint) {
    // The lambda can refer to the parameters, because the suspended routine keeps its own copies
    // of them.
    if (Find(point))
        co_await WaitCallback([&](Action done) { Reveal(point, letter, hint, std::move(done)); });
}

Routine CrosswordGridComponent::WaitRandomLetterHint(Point point, std::string letter) {
    return WaitReveal(point, std::move(letter), CellStateType::RndLetterHint);
}

Routine CrosswordGridComponent::WaitFlowerHint(Point point, std::string letter) {
    return WaitRandomLetterHint(point, std::move(letter));
}

void CrosswordGridComponent::FlowerHint(Point point, const std::string& letter) {
    Reveal(point, letter, CellStateType::FlowerHint, nullptr);
}

Routine CrosswordGridComponent::WaitMagnifierHint(Letter letter) {
    return WaitReveal(letter.Point(), letter.letter, CellStateType::MagnifierHint);
}

}  // namespace qv::game
