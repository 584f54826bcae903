/*
 * Builds the node tree of the level-complete screen and hands its parts to the components that
 * later animate them. BuildLevelComplete adds the screen component to the root and an inactive
 * container below it, which carries the layer, the canvas group and the celebration. The emblem,
 * confetti, results and buttons then go into one safe area inside that container. The builders
 * share state only through the component references they are given, into which they store raw
 * pointers, so those pointers are good only as long as the nodes live.
 */
#include "game/level_complete/level_complete_layout.h"

#include "game/effects/celebration.h"
#include "game/level_complete/celebration_component.h"
#include "game/level_complete/level_complete_component.h"
#include "game/widgets/progress_component.h"
#include "game/widgets/score_component.h"
#include "ui/theme/kit_controls.h"
#include "ui/theme/kit_effects.h"
#include "ui/top_bars/top_bars.h"

namespace qv::game {

namespace {

// The three groups hang from fractions of the height, so they move apart on a taller screen.
constexpr Vec2 kHeadAnchor{0.5f, 0.66f};
// At a height of 2000 the head anchor is at 1320 and this one at 670, 650 apart; at 2400 they are
// 780 apart.
constexpr Vec2 kProgressAnchor{0.5f, 0.335f};
constexpr Vec2 kButtonsAnchor{0.5f, 0.18f};
// Used for both the emblem and the sparkles, so that the burst stays centred on the emblem when it
// is moved.
constexpr Vec2 kEmblemOffset{0, 275};
constexpr Vec2 kMainButtonSize{620, 170};

// The number and the crown are children of the medal, so they follow whatever is done to medalTr,
// while the halo and the laurel follow only the emblem.
void BuildEmblem(CelebrationComponent& celebration, Node& emblem) {
    celebration.emblemTr = &emblem.SetActive(false);
    BuildHalo(kit::Child(emblem, "Halo", {900, 900}));
    kit::Picture(kit::Child(emblem, "Laurel", {560, 560}), "leaderboard/laurel");
    Node& medal = kit::Child(emblem, "Medal", {320, 320});
    celebration.medalTr = &medal;
    kit::Picture(medal, "celebration/medal");
    celebration.numberTf = &kit::ValueLabel(kit::Child(medal, "Number", {160, 150}, {0, 6}),
                                            kit::kLight.Sized(116).With(&TextStyle::minSize, 48.0f));
    celebration.crownTr = &kit::Child(medal, "Crown", {180, 180}, {0, 182});
    kit::Picture(*celebration.crownTr, "icons/crown");
}

ParticleSystem& ConfettiCannon(Node& node, float direction) {
    ParticleSystem& confetti = kit::Confetti(node);
    ParticleSettings& settings = confetti.Settings();
    settings.bursts = {{.count = 32}};
    settings.direction = direction;
    settings.spread = 50;
    settings.speed = {1000, 3400};
    settings.size = {26, 48};
    return confetti;
}

// With the bursts cleared, only the steady rate emits: 32 over a duration of 5 is about 160 pieces
// in one run, and the last of them live up to 4.5 longer.
ParticleSystem& ConfettiShower(Node& node) {
    ParticleSystem& confetti = kit::Confetti(node);
    ParticleSettings& settings = confetti.Settings();
    settings.bursts.clear();
    settings.shape = EmitterShape::Rect;
    settings.rate = 32;
    settings.duration = 5;
    settings.lifetime = {3, 4.5f};
    settings.speed = {0, 400};
    settings.gravity = {0, -1000};
    settings.size = {26, 48};
    return confetti;
}

void BuildConfetti(CelebrationComponent& celebration, Node& safe) {
    // The two directions mirror each other about 90, one 28 below it and the other 28 above, so
    // change them as a pair.
    celebration.levelVfx = {
        &ConfettiCannon(kit::Child(safe, "LeftConfetti", {}, {-30, 0}, anchor::kLeft), 62),
        &ConfettiCannon(kit::Child(safe, "RightConfetti", {}, {30, 0}, anchor::kRight), 118),
        &kit::Sparkles(kit::Child(safe, "Sparkles", {}, kEmblemOffset, kHeadAnchor), 440),
    };
    celebration.chapterVfx = {&ConfettiShower(safe.AddChild("Shower").DockTop(-120, 40))};
}

// Next and Collect fill the same spot, so only one of them may be shown at a time. Double and
// CollectSingle form a pair: about their centres they span -65 to 105 and -220 to -100, which
// leaves a gap of 35.
void BuildButtons(LevelCompleteComponent& screen, Node& safe) {
    const auto place = [&safe](std::string name, Vec2 size, float y = 0) -> Node& {
        return kit::Child(safe, std::move(name), size, {0, y}, kButtonsAnchor);
    };
    Node& next = place("Next", kMainButtonSize);
    screen.nextBtn = &kit::ShiningButton(next, {.term = "level_complete/next_level"});
    // Found by searching the button's children, so the button must have been built first.
    screen.nextLevelTf = next.GetInChildren<ITextFieldComponent>();
    screen.collect02Btn =
        &kit::ShiningButton(place("Collect", kMainButtonSize), {.term = "level_complete/collect"});
    screen.x2RewardBtn = &kit::ShiningButton(place("Double", {680, kMainButtonSize.y}, 20),
                                             {.term = "level_complete/double", .icon = "icons/video"});
    screen.collect01Btn = &kit::Button(place("CollectSingle", {420, 120}, -160),
                                       {.term = "level_complete/collect", .tone = kit::Tone::Violet});
}

void BuildResults(LevelCompleteComponent& screen, Node& safe) {
    screen.titleTr = &kit::Child(safe, "Title", {960, 200}, {}, kHeadAnchor);
    screen.titleTf = &kit::Label(BuildBanner(*screen.titleTr, "celebration/banner_violet"),
                                 screen.levelCompleteTerm, kit::kLight.Sized(72));
    screen.scoreComponent = &safe.Instantiate("Score", [](Node& node) -> ScoreComponent& {
        return BuildScore(node.Place(kHeadAnchor, {-12, -185}, kScoreSize));
    });
    screen.progressComponent = &safe.Instantiate("Progress", [](Node& node) -> ProgressComponent& {
        return BuildProgress(node.Place(kProgressAnchor, {}, kProgressSize));
    });
}

}  // namespace

ILevelCompleteComponent& BuildLevelComplete(Node& root, const FeatureButtonTemplates& featureButtons) {
    auto& screen = root.Add<LevelCompleteComponent>();
    // Set before BuildResults, which reads levelCompleteTerm for the title label.
    screen.levelCompleteTerm = "level_complete/level_title";
    screen.chapterCompleteTerm = "level_complete/chapter_title";
    // Music and start sound sit on the root, so switching the container off does not take their
    // nodes with it.
    screen.backgroundSoundComponent = &kit::Music(root, "music_level_complete");
    screen.soundComponent = &kit::Sounds(root, {"level_start"});

    Node& container = root.AddChild("Container").SetActive(false);
    screen.container = &container;
    screen.sortableUiComponent = &kit::Layer(container, SortingLayer::Game);
    screen.canvasGroup = &container.Add<CanvasGroup>();

    auto& celebration = container.Add<CelebrationComponent>();
    screen.celebration = &celebration;
    celebration.sound = &kit::Sounds(container, {"reward_show"});
    // A child of the container and not of the safe area, so the safe area's margins do not limit
    // it.
    celebration.shadeImg = &container.AddChild("Shade").Add<Image>(kit::kNight);

    Node& safe = kit::SafeArea(container);
    BuildEmblem(celebration, kit::Child(safe, "Emblem", {}, kEmblemOffset, kHeadAnchor));
    BuildConfetti(celebration, safe);
    BuildResults(screen, safe);
    BuildButtons(screen, safe);
    screen.featureButtons = BuildFeatureButtons(safe, featureButtons, 90);
    screen.topBarComponent = &safe.Instantiate("TopBar", BuildTopBarOnLevelComplete);
    return screen;
}

}  // namespace qv::game
