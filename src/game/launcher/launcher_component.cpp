/*
 * Decides which screen the player sees and when the background changes. The first launch opens the
 * very first level or the home screen; from then on events ask for one or the other. A level
 * request goes through StartLevel to ShowLevel, with a slide of the two background layers between
 * them when a new chapter begins. The layers take turns, and _switchToggle tells which one is in
 * view. _isStartLevelRunning makes level requests that come too close together count as one.
 */
#include "game/launcher/launcher_component.h"

#include "engine/canvas/stage.h"
#include "engine/loop/engine.h"
#include "game/wallpapers/live_wallpaper.h"

namespace qv::game {

namespace {

constexpr float kHomeActivationDelay = 1;
constexpr double kTutorialLinger = 2;
constexpr float kShortestSlide = 1400;
constexpr float kLongestSlide = 8000;
constexpr int kSwitchBgSound = 0;

bool IsVeryFirstLevel(ConcreteCrossword task) {
    // progress->level is the chapter, and taskProgress.level the place within it.
    return task.progress->level == 1 && task.progress->taskProgress.level == 1;
}

}  // namespace

void LauncherComponent::AddListeners() {
    using Self = LauncherComponent;
    _eventDispatcher->AddListener(events::kGameShowLevelRequest, this, &Self::OnShowLevelRequest);
    _eventDispatcher->AddListener(events::kGameShowHomeRequest, this, &Self::OnShowHomeScreenRequest);
    _eventDispatcher->AddListener(events::kGameLevelCompleteScreenHideBegin, this,
                                  &Self::OnGameLevelCompleteScreenHideBegin);
    _eventDispatcher->AddListener(events::kMinigameShowLevelRequest, this, &Self::OnMinigameShowRequest);
    _playerDataController->CheatSkinChanged.Add(this, &Self::CheatSkinChanged);
}

void LauncherComponent::RemoveListeners() {
    using Self = LauncherComponent;
    if (_playerDataController) _playerDataController->CheatSkinChanged.RemoveAll(this);
    if (!_eventDispatcher) return;
    _eventDispatcher->RemoveListener(events::kGameShowLevelRequest, this, &Self::OnShowLevelRequest);
    _eventDispatcher->RemoveListener(events::kGameShowHomeRequest, this, &Self::OnShowHomeScreenRequest);
    _eventDispatcher->RemoveListener(events::kGameLevelCompleteScreenHideBegin, this,
                                     &Self::OnGameLevelCompleteScreenHideBegin);
    _eventDispatcher->RemoveListener(events::kMinigameShowLevelRequest, this, &Self::OnMinigameShowRequest);
}

Routine LauncherComponent::WaitInitialLaunch() {
    levelComponent->Disable();
    // The main layer starts in view and the secondary one hidden, in step with _switchToggle being
    // false.
    secondaryBgLayout->HideImmediately();
    ApplyActiveSkin(*mainBgLayout);
    mainBgLayout->ShowImmediately();
    if (minigamesScreenComponent) minigamesScreenComponent->HideImmediately();

    const std::optional<ConcreteCrossword> task = _playerDataController->GetCurrentTask();
    if (!task) {
        homeScreenComponent->ShowOnLaunch(std::nullopt, kHomeActivationDelay);
        co_return;
    }

    // Level requests are ignored until this routine ends: 0.7 seconds when a tutorial was opened,
    // otherwise 0.5.
    _isStartLevelRunning = true;
    if (IsVeryFirstLevel(*task)) {
        ShowLevel(*task);
        if (_tutorialObj) co_await WaitSeconds(0.2);
    } else {
        homeScreenComponent->ShowOnLaunch(task, kHomeActivationDelay);
    }
    co_await WaitSeconds(0.5);
    _isStartLevelRunning = false;
}

void LauncherComponent::OnShowLevelRequest() {
    if (!_isStartLevelRunning) StartRoutine(StartLevel());
}

void LauncherComponent::OnShowHomeScreenRequest() {
    homeScreenComponent->Show(_playerDataController->GetCurrentTask());
}

void LauncherComponent::OnGameLevelCompleteScreenHideBegin() {
    // Asked while the finished level is still the current one, and stored, because the player data
    // has moved on by the time StartLevel runs.
    _canSwitchBg = _playerDataController->NextLevelIsNewChapter();
}

void LauncherComponent::OnMinigameShowRequest() {
    if (minigamesScreenComponent) minigamesScreenComponent->Show();
}

void LauncherComponent::CheatSkinChanged(const Skin& skin) {
    // Either layer may be the one in view, so both take the skin.
    for (IBackgroundLayout* layer : {mainBgLayout, secondaryBgLayout}) {
        layer->SetBackground(skin.sprite);
        layer->SetLiveWallpaper(nullptr);
    }
    // The new picture is already in place, so a slide that was due is called off.
    _canSwitchBg = false;
    // Its level is no longer the player's.
    if (_tutorialObj) _tutorialObj->Get<ILevelComponent>()->Disable();
}

// The player data has heard the request first, and has moved on from a finished level.
Routine LauncherComponent::StartLevel() {
    const std::optional<ConcreteCrossword> task = _playerDataController->GetCurrentTask();
    if (!task) {
        homeScreenComponent->Show(std::nullopt);
        co_return;
    }

    _isStartLevelRunning = true;
    co_await WaitSeconds(0.05);
    _isStartLevelRunning = false;
    // The exchange spends the flag, so one new chapter gives one slide. The first chapter does not
    // slide in.
    if (task->progress->level != 1 && std::exchange(_canSwitchBg, false)) {
        // The level waits for the slide to end. The task is copied into the callback because this
        // routine finishes before the slide does.
        StartRoutine(SwitchBackgrounds([this, task] { ShowLevel(*task); }));
    } else {
        ShowLevel(*task);
    }
}

void LauncherComponent::ShowLevel(ConcreteCrossword task) {
    // The last tutorial may still be on its way out.
    if (Node* finished = std::exchange(_tutorialObj, nullptr)) finished->DestroyAfter(kTutorialLinger);

    // A tutorial is built anew for each showing and destroyed later, while the ordinary level
    // component is a single one, switched off and on again.
    if (const Template<LevelBehaviour>* tutorial = FindTutorial(task)) {
        levelComponent->Disable();
        LevelBehaviour& level = canvas->Instantiate("Tutorial", *tutorial);
        _tutorialObj = &level.GetNode();
        level.Show(task);
    } else {
        levelComponent->ShowImmediately();
        levelComponent->Show(task);
    }
}

const Template<LevelBehaviour>* LauncherComponent::FindTutorial(ConcreteCrossword task) const {
    const ChapterSettings* chapter = FindChapterSettings(_gameData->ChapterSettings(), task.progress->level);
    const TaskSettings* settings = chapter ? chapter->FindTaskSettings(task.crossword->level) : nullptr;
    // Missing chapter settings, missing task settings and an unlisted name all end at
    // tutorials.end(), which gives null and so an ordinary level.
    const auto found = settings ? tutorials.find(settings->tutorialPrefab) : tutorials.end();
    return found == tutorials.end() ? nullptr : &found->second;
}

Routine LauncherComponent::SwitchBackgrounds(Action onComplete) {
    const float width = Engine::Current().GetStage().CanvasSize().x + BackgroundLayout::kFrameWidth;
    // The parking place is a canvas and a frame to the side, in whole units and within limits: a
    // sum of 1200 is raised to 1400, 2000.3 becomes 2001, and 9000 comes down to 8000.
    const Vec2 parked{std::ceil(std::clamp(width, kShortestSlide, kLongestSlide)), 0};
    IBackgroundLayout* visible = _switchToggle ? secondaryBgLayout : mainBgLayout;
    IBackgroundLayout* incoming = _switchToggle ? mainBgLayout : secondaryBgLayout;
    // Flipped before the slide, so from here on the incoming layer counts as the visible one.
    _switchToggle = !_switchToggle;

    soundComponent->Play(kSwitchBgSound);
    backdrop->SetActive(true);
    // The old layer moves half as far as the new one, which gives depth. With a distance of 1400
    // it slides to -700, then jumps to 1400 to wait for its next turn.
    visible->HideAnim({0, 0}, parked * -0.5f, [visible, parked] { visible->SetPosition(parked); });
    // Dressed before it moves, so the new picture is there from the first frame of the slide.
    ApplyActiveSkin(*incoming);
    // Only the incoming layer is waited for; the old one parks itself in its own callback.
    co_await WaitCallback([&](Action done) { incoming->ShowAnim(parked, {0, 0}, std::move(done)); });
    backdrop->SetActive(false);
    Call(onComplete);
}

void LauncherComponent::ApplyActiveSkin(IBackgroundLayout& layer) {
    const Sprite picture = _playerDataController->GetActiveSkin().sprite;
    layer.SetBackground(picture);

    // A chapter's wallpaper is made for its own picture, not for the one that stands in for it.
    if (picture.Name() == Skin::kDefaultSpriteName) return;
    // For skinId 7 this loads live-wallpaper-7. If nothing comes back, the layer keeps the picture
    // set above.
    const std::string name = "live-wallpaper-" + std::to_string(_playerDataController->PlayerData().skinId);
    if (const auto wallpaper = _resourceManager->LoadResource<LiveWallpaper>(name))
        layer.SetLiveWallpaper([&wallpaper](Node& root) { BuildLiveWallpaper(root, *wallpaper); });
}

}  // namespace qv::game
