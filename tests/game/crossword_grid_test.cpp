/*
 * Builds a small crossword of two crossing words and checks the grid's layout, cell layers, hints
 * and reuse. The grid is given pointers to the fixture's crossword and progress, so a test changes
 * those first and then calls Init, which waits until the grid reports that it is ready. What a
 * cell shows is read from its text and its layers, and taps go through the position the grid gives
 * for it.
 */
#include "engine/base/utf8.h"
#include "game/grid/crossword_grid_layout.h"
#include "support/ui_test.h"

namespace qv::game {
namespace {

using enum CellStateType;

// In a Point x is the row and y the column, so a step of {0, 1} writes across and {1, 0} down.
// Splitting by letter rather than by byte matters for Cyrillic text.
Word MakeWord(const std::string& text, Point start, Point step) {
    Word word{.word = text};
    for (const std::string& letter : unicode::Letters(text)) {
        word.map.push_back({.letter = letter, .x = start.x, .y = start.y});
        start = {start.x + step.x, start.y + step.y};
    }
    return word;
}

//     с л о в о
//     . . к . .
//     . . о . .
class CrosswordGridTest : public test::UiTest {
protected:
    void SetUp() override {
        StartUp();
        grid = &Make(BuildCrosswordGrid);
        grid->cellSizeRange = {40, 120};
        Resize({600, 400});
    }

    void Resize(Vec2 area) { grid->GetNode().Place(anchor::kCenter, {}, area); }
    void Init(const std::vector<Letter>& rewarded = {}) {
        bool isReady = false;
        grid->Init({&progress, &crossword}, rewarded, [&isReady] { isReady = true; });
        RunSeconds(0.6);
        EXPECT_TRUE(isReady);
    }
    const CellComponent& Cell(Point point) { return *grid->CellAt(point); }

    // The order of these members matters: the crossword is built from both words and the progress
    // from the crossword.
    Word across = MakeWord("слово", {0, 0}, {0, 1});
    Word down = MakeWord("око", {0, 2}, {1, 0});
    Crossword crossword{.words = {across, down}, .width = 5, .height = 3};
    ChapterProgress progress{1, crossword};
    CrosswordGridComponent* grid = nullptr;
};

TEST_F(CrosswordGridTest, CellsFitTheAreaWithinTheirRangeAndFollowAResize) {
    Init();
    // The tighter side decides: 600 / 5 = 120 against 400 / 3 = 133, less a gap of 5, gives 115.
    // Cell centres are thus 120 apart, with the grid centred on the origin.
    EXPECT_EQ(grid->CellSize(), Vec2::All(115));
    EXPECT_EQ(grid->GetCellPosition({0, 0}), (Vec2{-240, 120}));
    EXPECT_EQ(grid->GetCellPosition({2, 2}), (Vec2{0, -120}));
    EXPECT_EQ(grid->CellAt({1, 1}), nullptr);

    // The first area would give 150 / 5 - 5 = 25 and is raised to 40, the second is capped at 120,
    // and in the third the height decides: 300 / 3 - 5 = 95.
    for (const auto& [area, side] :
         {std::pair{Vec2{150, 100}, 40.f}, {{2000, 2000}, 120.f}, {{900, 300}, 95.f}}) {
        Resize(area);
        RunFrames();
        EXPECT_EQ(grid->CellSize(), Vec2::All(side));
        EXPECT_EQ(Cell({0, 4}).GetNode().CanvasRect().size, Vec2::All(side));
    }
}

TEST_F(CrosswordGridTest, ShowsSavedProgressAndReportsTapsWithTheFlagsOfTheMoment) {
    progress.CompleteWord(down);
    progress.taskProgress.SetLetterOpened(across.map[0]);
    // The last reward names a letter that differs from the one the crossword has there, so it is
    // ignored and that cell's first tap reports None.
    Init({across.map[0], across.map[3], {.letter = "я", .x = 0, .y = 4}});

    EXPECT_EQ(Cell({0, 2}).Text(), "о");
    EXPECT_TRUE(Cell({0, 2}).HasLayer(Complete));
    EXPECT_EQ(Cell({0, 0}).Text(), "с");
    EXPECT_FALSE(Cell({0, 0}).HasLayer(Complete));
    EXPECT_EQ(Cell({0, 3}).Text(), "");
    EXPECT_TRUE(Cell({0, 3}).HasLayer(Rewarded));

    std::vector<CellFlags> taps;
    grid->OnCellClicked.Add([&taps](const Letter&, CellFlags flags) { taps.push_back(flags); });
    for (const int column : {0, 2, 3, 4}) Tap(grid->GetCellPosition({0, column}));
    grid->SetComplete({0, 4}, "о");
    Tap(grid->GetCellPosition({0, 4}));
    EXPECT_THAT(taps, testing::ElementsAre(CellFlags::Opened, CellFlags::Completed, CellFlags::Rewarded,
                                           CellFlags::None, CellFlags::Completed));
}

TEST_F(CrosswordGridTest, TheHighlightKeepsFoundCellsFilledAndUncollectedCoinsInPlace) {
    Init({across.map[0], across.map[1]});
    grid->SetComplete({0, 2}, "о");
    EXPECT_TRUE(Cell({0, 2}).HasLayer(CompleteAnimated));
    // Completing a cell that is already complete shows the plain layer, without the animation.
    grid->SetComplete({0, 2}, "о");
    EXPECT_TRUE(Cell({0, 2}).HasLayer(Complete));
    grid->SetCollected({0, 1});

    for (const Letter& letter : across.map) grid->SetHighlighted(letter.Point(), "", true);
    EXPECT_TRUE(Cell({0, 0}).HasLayer(Highlighted));
    EXPECT_TRUE(Cell({0, 0}).HasLayer(Rewarded));
    EXPECT_FALSE(Cell({0, 1}).HasLayer(Rewarded));
    EXPECT_TRUE(Cell({0, 2}).HasLayer(CompleteHighlighted));
}

TEST_F(CrosswordGridTest, AHintShowsItsLetterAfterItsPictureAndNeverWaitsOnAMissingCell) {
    Init();
    const RoutineHandle hint = StartRoutineOn(*this, grid->WaitMagnifierHint(down.map[1]));
    RunSeconds(0.7);
    EXPECT_TRUE(hint.IsRunning());
    EXPECT_EQ(Cell({1, 2}).Text(), "");
    RunSeconds(0.2);
    EXPECT_FALSE(hint.IsRunning());
    EXPECT_EQ(Cell({1, 2}).Text(), "к");
    EXPECT_FALSE(Cell({1, 2}).HasLayer(MagnifierHint));

    // There is no cell at {2, 0}, so the routine must end at once instead of waiting for a
    // picture.
    EXPECT_FALSE(StartRoutineOn(*this, grid->WaitRandomLetterHint({2, 0}, "х")).IsRunning());
}

TEST_F(CrosswordGridTest, OverlappingShakesAndPopsLeaveTheCellsInPlace) {
    Init();
    for (int i = 0; i < 3; ++i) {
        // Each round starts 8 frames after the last, before the motion has settled. An effect that
        // took the current offset or scale as its resting value would leave the cell displaced.
        grid->ShakeWord(across.map);
        RunFrames(4);
        grid->SetComplete({0, 2}, "о");
        RunFrames(4);
    }
    RunSeconds(1);
    for (const Letter& letter : across.map) {
        EXPECT_EQ(Cell(letter.Point()).View().AnchoredPosition(), Vec2{});
        EXPECT_EQ(Cell(letter.Point()).View().Scale(), Vec2::All(1));
    }
}

TEST_F(CrosswordGridTest, TheNextCrosswordReusesTheCellsAndNothingOfTheLastOneReachesIt) {
    Init();
    const CellComponent* first = grid->CellAt({0, 0});
    // Hiding cuts this hint short; its letter must not turn up later in the cell when the next
    // crossword takes it over.
    grid->FlowerHint({0, 0}, "с");
    grid->Hide();
    RunSeconds(0.3);

    crossword = {.words = {MakeWord("да", {0, 1}, {1, 0})}, .width = 3, .height = 2};
    progress = {1, crossword};
    Init();
    EXPECT_EQ(grid->CellAt({0, 1}), first);
    EXPECT_EQ(first->Text(), "");
    EXPECT_TRUE(first->View().IsActiveInHierarchy());
    EXPECT_EQ(first->View().Scale(), Vec2::All(1));
    // Two rows in the same area would allow 195, so the size is capped at 120. With the gap the
    // rows are 125 apart, which puts the upper one at 62.5.
    EXPECT_EQ(grid->GetCellPosition({0, 1}), (Vec2{0, 62.5f}));
}

}  // namespace
}  // namespace qv::game
