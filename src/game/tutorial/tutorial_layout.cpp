/*
 * Builds the tutorial's node tree: a view that holds the lesson and, if a template is given, the
 * level-complete screen. The lesson is made of a safe area with the title and the grid, then the
 * tooltip, then a second safe area with the marks, the wheel and the greeting. They are added in
 * that order so that the tooltip's backdrop lies over the grid but under what the player has to
 * use.
 */
#include "game/tutorial/tutorial_layout.h"

#include "game/grid/crossword_grid_layout.h"
#include "game/play_geometry.h"
#include "game/tutorial/tutorial_level.h"
#include "game/wheel/wheel_layout.h"
#include "ui/theme/kit.h"
#include "ui/tooltips/tooltip_component.h"

namespace qv::game {

namespace {

// The bubble stands between the grid and the word preview, and the grid makes room for it.
constexpr float kBubbleRoom = 270;
// Works out at 1010 above the bottom. The grid's lower edge is at 890 + 270 = 1160, so the
// bubble's centre lies 150 below it.
constexpr Vec2 kBubbleCenter = geometry::kPreviewCenter + Vec2{0, 195};

void BuildBelowBackdrop(Node& area, TutorialLevel01& level) {
    level.levelTf =
        &kit::Label(kit::Child(area, "Title", {420, 90}, {0, -100}, anchor::kTop), "misc/level", kit::kLight);
    level.gridComponent = &BuildCrosswordGrid(area.AddChild("Grid"));
    Edges margins = geometry::kGridMargins;
    margins.bottom += kBubbleRoom;
    level.gridComponent->GetNode().Fill(margins);
}

void BuildAboveBackdrop(Node& area, TutorialLevel01& level) {
    level.cellsTr = &area.AddChild("Marks");
    // The builder itself is stored, and MarkCells makes cells with it as longer words need them.
    level.cellPref = BuildCell;
    level.wheelComponent = &BuildWheel(area.AddChild("Wheel"));
    level.wheelComponent->canListenTooltip = false;
    level.answerFlyVfx = &BuildAnswerFlyVfx(area.AddChild("FlyingLetters"));
    level.greetingComponent =
        &BuildGreeting(area.AddChild("Greeting").Place(anchor::kBottom, kBubbleCenter, kGreetingSize));
}

}  // namespace

LevelBehaviour& BuildTutorialLevel(Node& root, const Template<ILevelCompleteComponent>& levelComplete) {
    auto& level = root.Add<TutorialLevel01>();
    level.backgroundSoundComponent = &kit::Music(root, "music_level");
    level.soundComponent = &kit::Sounds(
        root, {"level_show", "level_complete", "word_right", "word_wrong", "word_repeated", "level_hide"});
    level.tooltipTerms = {"tutorial/first_word", "tutorial/second_word", "tutorial/next_word"};
    level.container = &root.AddChild("View");

    Node& lesson = level.container->AddChild("Lesson");
    kit::Layer(lesson, SortingLayer::Game);
    level.canvasGroup = &lesson.Add<CanvasGroup>();
    BuildBelowBackdrop(kit::SafeArea(lesson), level);

    TooltipComponent& tooltip = BuildTooltip(lesson.AddChild("Tooltip"));
    tooltip.window->GetNode().SetAnchors(anchor::kBottom, anchor::kBottom).SetAnchoredPosition(kBubbleCenter);
    level.tooltipComponent = &tooltip;

    Node& front = kit::SafeArea(lesson);
    front.SetName("Front");
    BuildAboveBackdrop(front, level);

    // Without a template levelCompleteComponent is not set here, and the lesson's Finish skips the
    // screen.
    if (levelComplete) {
        level.levelCompleteObj = &level.container->AddChild("LevelComplete").SetActive(false);
        level.levelCompleteComponent = &levelComplete(*level.levelCompleteObj);
    }
    return level;
}

}  // namespace qv::game
