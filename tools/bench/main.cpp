// What a frame costs the engine: update, layout and the draw list, without the graphics driver.
// Only figures from a release build mean anything.

#include <benchmark/benchmark.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/clip_rect.h"
#include "engine/canvas/image.h"
#include "engine/canvas/stage.h"
#include "engine/layout/grid_layout.h"
#include "engine/layout/stack_layout.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_tree.h"
#include "engine/text/text.h"
#include "engine/tween/tween_runner.h"

namespace qv {
namespace {

constexpr int kCards = 100;
// Together with the card itself, the icon, the label and the row that holds them, six stars bring
// a card to ten nodes.
constexpr int kStarsOnACard = 6;

// Without an end to the loops, tweens would run out during a long measurement and later frames
// would cost less than early ones.
Tween Forever(const Tween& tween) {
    return tween.SetLoops(Tween::kForever, LoopType::Yoyo);
}

// Ten nodes, one text and two tweens.
void BuildCard(Node& card, int number, bool isAnimated) {
    card.Add<Image>("kit/card");
    Node& icon = card.AddChild("Icon").Place(anchor::kTop, {0, -45}, {64, 64});
    icon.Add<Image>("icons/coin");
    Text& label = card.AddChild("Label").DockBottom(40, 50).Add<Text>(fmt::format("Level {}", number),
                                                                      TextStyle{.size = 22});

    Node& stars = card.AddChild("Stars").DockBottom(10, 20);
    stars.Add<RowLayout>(StackStyle{.spacing = 1});
    for (int i = 0; i < kStarsOnACard; ++i) {
        stars.AddChild("Star").Place(anchor::kCenter, {}, {14, 14}).Add<Image>("icons/star");
    }
    // Cards 0, 10, 20 and so on up to 90 get a Canvas of their own, ten in all. This comes before
    // the early return, so both benchmarks have them.
    if (number % 10 == 0) card.Add<Canvas>(1);
    if (!isAnimated) return;

    // Even cards rotate and fade, odd ones move and scale, so each of the four kinds of tween runs
    // on fifty cards.
    Forever(number % 2 == 0 ? tween::Rotate(icon, 360, 2) : tween::MoveAnchored(icon, {0, -60}, 0.7f));
    Forever(number % 2 == 0 ? tween::Fade(label, 0.3f, 1) : tween::Scale(card, 0.9f, 0.5f));
}

void BuildBoard(Node& board, bool isAnimated) {
    board.Add<Image>(Color::Hex(0x203050));
    board.Add<ClipRect>();
    board.Add<CanvasGroup>().SetAlpha(0.9f);
    board.Add<GridLayout>(GridStyle{.cellSize = {100, 180}, .spacing = {6, 8}, .columns = 10});
    for (int i = 0; i < kCards; ++i) BuildCard(board.AddChild("Card"), i, isAnimated);
}

void Frame(benchmark::State& state, bool isAnimated) {
    ManualClock clock(0);
    // The engine keeps using the address of the clock, so the clock has to be declared first and
    // destroyed last.
    Engine engine({.clock = &clock});
    BuildBoard(SceneRoot().AddChild("Board"), isAnimated);
    const auto runFrame = [&] {
        // Steps a manual clock by a sixtieth of a second, so the tweens advance equally in each
        // frame however long the frame really takes.
        clock.Advance(1.0 / 60);
        engine.RunFrame();
    };

    runFrame();  // shapes the texts and draws their glyphs
    // Only this loop is timed; building the board and the first frame stay out of the figure.
    for ([[maybe_unused]] const auto iteration : state) runFrame();

    // Read once after the loop, so the counters describe the last frame. They show whether a
    // change in time comes with a change in the amount of work.
    const DrawList& list = engine.GetStage().GetDrawList();
    state.counters["nodes"] = engine.Scene().NodeCount();
    state.counters["tweens"] = engine.Tweens().Count();
    state.counters["vertices"] = static_cast<double>(list.vertices.size());
    state.counters["draw_calls"] = static_cast<double>(list.batches.size());
}

// Mind the units when comparing the two: this one reports milliseconds, the next one microseconds.
BENCHMARK_CAPTURE(Frame, Animated, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, AtRest, false)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv
