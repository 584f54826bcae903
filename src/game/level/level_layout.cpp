/*
 * Builds the level screen's nodes and hands their components to LevelComponent. BuildLevelScreen
 * puts the component and its sounds on root, and the play views under View, which starts inactive
 * and serves as the component's container. The safe area holds the top bar, the title with its
 * stats, and Play, which the helpers fill with the grid, side buttons, wheel and effects. The
 * butterfly and the level-complete screen are made only if the caller supplies a builder.
 */
#include "game/level/level_layout.h"

#include "core/market/market_settings_config.h"
#include "game/effects/coins_fly_vfx.h"
#include "game/grid/crossword_grid_layout.h"
#include "game/hints/hint_layouts.h"
#include "game/level/level_component.h"
#include "game/play_geometry.h"
#include "game/vocabulary/vocabulary_layouts.h"
#include "game/wheel/wheel_layout.h"
#include "ui/anim/anim_component.h"
#include "ui/buttons/button_variants.h"
#include "ui/theme/kit_effects.h"
#include "ui/top_bars/top_bars.h"

namespace qv::game {

namespace {

// Far enough to leave a 3:4 window.
constexpr float kSlide = 380;

// The side buttons share one size and are anchored to the bottom edge, so extra height on a tall
// screen opens up above them.
Node& SideSlot(Node& parent, std::string name, Vec2 center) {
    return kit::Child(parent, std::move(name), geometry::kSideButtonSize, center, anchor::kBottom);
}

void AddTitle(LevelComponent& level, Node& safe) {
    Node& title = kit::Child(safe, "Title", {344, 80}, {0, -96}, anchor::kTop);
    auto& label = title.Add<LabelComponent>();
    Node& text = title.AddChild("Text");
    label.textField = &kit::Label(text, "misc/level", kit::kLight.Sized(54));
    label.animComponent = &text.Add<AnimComponent>();
    level.titleLabelComponent = &label;
    // The offset of 176 is the title's 96 plus its height of 80.
    level.levelStatsComponent =
        &BuildLevelStats(kit::Child(safe, "Stats", kLevelStatsSize, {0, -176}, anchor::kTop));
}

IButtonComponent& BuildVideoButton(Node& slot) {
    Node& node = kit::Child(slot, "Watch", slot.Size());
    Node& face = kit::Child(node, "Face", slot.Size());
    kit::RoundFace(face, "icons/video_reward", kit::kWhite);
    // Looks for the Icon node that RoundFace makes, so it has to come after that call.
    kit::Wobble(*face.Find("Icon"));
    // Filled from the config when the button is built; TryShowAdsButton applies the amount again
    // from the market's settings.
    kit::Tag(kit::Child(face, "Reward", {104, 46}, {0, -8}, anchor::kBottom), "misc/plus_value")
        .Apply(ValueParam(Config<MarketSettingsConfig>().Settings().goldForRewardedVideo));
    auto& button = kit::Pressable<RewardedVideoSideButtonComponent>(node);
    button.targetImg = &face;
    button.offsetX = kSlide;
    return button;
}

void AddSideButtons(LevelComponent& level, Node& play) {
    using namespace geometry;
    // The sign of the slide sends a button out by the side it stands on: kSlide for those on the
    // right, -kSlide for those on the left.
    level.randomLetterHintComponent =
        &BuildHintButton(SideSlot(play, "RandomLetter", kRightUpperButton), HintType::RandomLetter, kSlide);
    level.flowerHintComponent =
        &BuildHintButton(SideSlot(play, "Flower", kRightMiddleButton), HintType::Flower, kSlide);
    level.magnifierBtnComponent =
        &BuildMagnifierButton(SideSlot(play, "Magnifier", kLeftMiddleButton), -kSlide);
    level.vocabularyComponent = &BuildVocabularyBank(SideSlot(play, "BonusWords", kLeftLowerButton), -kSlide);
    level.adsBtn = &BuildVideoButton(SideSlot(play, "Video", kRightLowerButton));
}

void AddPlayArea(LevelComponent& level, Node& play) {
    // This is the group that IsInputEnable reads. It covers the grid, side buttons and wheel but
    // not the top bar or the title, so handlers for anything out there have to ask IsInputEnable
    // themselves.
    level.levelCanvasGroup = &play.Add<CanvasGroup>();
    level.gridComponent = &BuildCrosswordGrid(play.AddChild("Grid"));
    AddSideButtons(level, play);
    level.wheelComponent = &BuildWheel(play.AddChild("Wheel"));

    // On the wheel's lower rim: the preview's place is taken by the word that earned it.
    Node& combo = kit::Child(play, "Combo", kComboViewSize, {0, 84}, anchor::kBottom);
    level.comboViewComponent = &BuildComboView(combo.SetScale(0.9f));

    level.answerFlyVfx = &BuildAnswerFlyVfx(play.AddChild("FlyingLetters"));
    level.greetingComponent = &BuildGreeting(
        kit::Child(play, "Greeting", kGreetingSize, geometry::kGreetingCenter, anchor::kBottom));
}

}  // namespace

LevelBehaviour& BuildLevelScreen(Node& root, const LevelScreenWidgets& widgets) {
    auto& level = root.Add<LevelComponent>();
    level.backgroundSoundComponent = &kit::Music(root.AddChild("Music"), "music_level");
    // Must follow the order of LevelComponent::Sound: WordWrong has the value 5, and "word_wrong"
    // is the sixth name.
    level.soundComponent = &kit::Sounds(
        root, {"level_show", "level_complete", "level_hide", "word_right", "word_bonus", "word_wrong",
               "word_repeated", "hint_letter", "hint_magnifier", "hint_flower", "word_highlight"});

    Node& view = root.AddChild("View").SetActive(false);
    level.container = &view;
    level.sortableUiComponent = &kit::Layer(view, SortingLayer::Game);
    level.canvasGroup = &view.Add<CanvasGroup>();

    Node& safe = kit::SafeArea(view);
    level.topBarComponent = &BuildTopBarOnLevel(safe.AddChild("TopBar"));
    AddTitle(level, safe);
    AddPlayArea(level, safe.AddChild("Play"));
    // Without a view the pointer stays null, and TryInitButterfly shows the title instead.
    if (widgets.butterflyView)
        level.butterflyViewComponent = &widgets.butterflyView(view.AddChild("Butterfly"));
    level.coinsFlyVfx = &BuildCoinsFlyVfx(view.AddChild("FlyingCoins"));

    // Placed under root and not under View, so that it can appear after FinishSequence has
    // deactivated the level.
    if (widgets.levelComplete)
        level.levelCompleteComponent = &widgets.levelComplete(root.AddChild("LevelComplete"));
    return level;
}

}  // namespace qv::game
