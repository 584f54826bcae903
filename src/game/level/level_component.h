/*
 * Holds one crossword while it is being played and drives the grid, wheel, hint buttons, bonus
 * words and butterfly through interface pointers. BuildLevelScreen adds the component and fills
 * the public pointers. The crossword's progress has no copy here but is read through _currentTask,
 * by Progress and WordsLeft. Steps that last longer than a frame are Routine coroutines, so other
 * calls can run between their co_awaits; the input switches and _isShowHideRunning keep those
 * calls from interfering.
 */
#pragma once

#include "core/events/command_buffer.h"
#include "core/features/butterfly/i_butterfly_view_component.h"
#include "core/features/i_feature_provider.h"
#include "core/levels/game_result.h"
#include "core/registry/main_scene_context.h"
#include "core/time/date_time.h"
#include "core/view/i_coins_ui.h"
#include "core/view/i_top_bar_component.h"
#include "core/view/sortable_ui_behaviour.h"
#include "engine/canvas/canvas_group.h"
#include "game/effects/answer_fly_vfx.h"
#include "game/grid/i_crossword_grid_component.h"
#include "game/happiness/combo_view_component.h"
#include "game/hints/hint_button_component.h"
#include "game/hints/hint_nudge.h"
#include "game/level/level_behaviour.h"
#include "game/vocabulary/vocabulary_component.h"
#include "game/wheel/i_wheel_component.h"
#include "game/widgets/greeting_component.h"
#include "game/widgets/level_stats_component.h"
#include "platform/haptics.h"

namespace qv {
// Names are enough here, since this header just holds pointers or handles to these types; a source
// that calls one includes its full header.
class IAnalyticsManager;
class ICoinsFlyVfx;
class ILevelCompleteComponent;
}  // namespace qv

namespace qv::game {

// The level screen. Its source is split by job: level_show, level_words, level_hints, level_finish and
// level_hooks.
//
// Two switches gate input. The whole screen's is off from the moment a word is handed in until play
// resumes; the play area's, IsInputEnable, is also off during hints and shuffles. Every path out of a
// word or a hint ends in Resume or in FinishLevel.
class LevelComponent final : public LevelBehaviour, public ILevelFlowComponent, public ICoinsUiVisitor {
public:
    // The order of `soundComponent`.
    enum class Sound {
        // Play casts these to an index, Show being 0 and LastWord 10, so a new entry needs its
        // sound at the same place in BuildLevelScreen's list.
        Show,
        Complete,
        Hide,
        WordFound,
        BonusWordFound,
        WordWrong,
        WordRepeated,
        RandomLetterHint,
        MagnifierHint,
        FlowerHint,
        LastWord,
    };

    void Show(ConcreteCrossword task) override;
    void Disable() override;

    // Read from the play area's canvas group and not from a flag of its own, so the answer cannot
    // drift from what the group really blocks.
    bool IsInputEnable() const override { return levelCanvasGroup->BlocksRaycasts(); }
    void InspectString(const std::string& str) override;

    int SortingOrder() const override { return sortableUiComponent->SortingOrder(); }
    void Configure() override;
    void OnCoinsUiUpdate() override;

    CanvasGroup* canvasGroup = nullptr;
    CanvasGroup* levelCanvasGroup = nullptr;
    ISortableUiContainer* sortableUiComponent = nullptr;
    ITopBarComponent* topBarComponent = nullptr;
    ILabelComponent* titleLabelComponent = nullptr;
    ILevelStatsComponent* levelStatsComponent = nullptr;
    ICrosswordGridComponent* gridComponent = nullptr;
    IWheelComponent* wheelComponent = nullptr;
    IGreetingComponent* greetingComponent = nullptr;
    IHintButtonComponent* randomLetterHintComponent = nullptr;
    IHintButtonComponent* flowerHintComponent = nullptr;
    ITwoStateHintComponent* magnifierBtnComponent = nullptr;
    IVocabularyComponent* vocabularyComponent = nullptr;
    IComboViewComponent* comboViewComponent = nullptr;
    IButterflyViewComponent* butterflyViewComponent = nullptr;  // may be absent
    IAnswerFlyVfx* answerFlyVfx = nullptr;
    ICoinsFlyVfx* coinsFlyVfx = nullptr;
    ILevelCompleteComponent* levelCompleteComponent = nullptr;  // without one, the next level follows
    ISoundComponent* backgroundSoundComponent = nullptr;
    ISoundCollectionComponent* soundComponent = nullptr;
    IButtonComponent* adsBtn = nullptr;

private:
    // --- level_show.cpp
    void OnCreate() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void OnAppStatusChanged();
    void StopPlay();
    Routine ShowSequence(ConcreteCrossword task);
    void InitSubComponents();
    void StartLevel();
    // BeginLeaving stops this buffer, so do not rely on it for work that must still happen once
    // the screen is closing.
    void Schedule(CommandDelegate command) {
        _commandBuffer.Schedule(Command::Make(this, std::move(command)));
    }
    void Resume();
    void ShowTitleLabel(double delay);
    void HideTitleLabel();
    void RegisterCoinsMaster();
    void UnregisterCoinsMaster();
    void SyncCoinsUi();
    void SetScreenInput(bool isOn);
    void SetInputEnable(bool isOn);
    bool AcceptsInput() const;
    void Play(Sound sound) { soundComponent->Play(static_cast<int>(sound)); }
    static void Vibrate(HapticTypes type);

    // --- level_words.cpp
    void OnShuffle(bool isRunning);
    // The text is taken by value so that the coroutine's frame owns a copy; a reference to the
    // caller's string could dangle after the first co_await.
    Routine CompleteWord(std::string text, Action callback);
    void FlyLettersToGrid(const Word& word);
    void CollectCoinFrom(Point cell, float side, Action onArrived);
    void AnnounceWord(const Word& word);
    int ScoreWord(const Word& word);  // gives the combo bonus
    void ShowCombo(int extraPoints);
    void CheckReadyWords();
    void FastCompleteWord(const std::vector<Word>& words);
    Routine FailWord();
    Routine FailAdditionalWord();
    Routine CompleteAdditionWord(std::string word);
    void CheckLastWord();
    void TryStopSelectLastWordProcess();
    Routine SelectLastWord(std::string text);
    Routine HighlightWord(std::string text, Action callback);

    // --- level_hints.cpp
    void AddDebugCommand() override;
    void RemoveDebugCommand() override;
    void OpenAllLetters();
    bool CanApplyHint() const;
    bool IsPickerOpen() const;
    std::vector<Letter> GetLettersLeft() const;
    void OpenLetter(const Letter& letter, bool vibration);
    void TryCollectRewardedLetter(const Letter& letter, bool vibration);
    void UseRandomLetterHint();
    void UseFlowerHint();
    void UseMagnifierHint();
    void OnMagnifierPick(const Letter& letter);
    void OnMagnifierCancel();
    Routine RunHint(Routine reveal);
    Routine RandomLetterHint();
    Routine FlowerHint();
    Routine MagnifierHint(Letter letter);

    // --- level_finish.cpp
    void FinishLevel();
    Routine FinishSequence();
    GameResult MakeResult() const;
    Happiness LevelHappiness() const;
    Reward CreditLevel(const GameResult& result);
    Routine ShowBonusWordsPaid(int levelCoins);
    void OnBackBtnClick();
    Routine LeaveSequence();
    void BeginLeaving();
    void HideViews();

    // --- level_hooks.cpp
    void TryInitButterfly();
    void SubscribeButterflyController(IButterflyController& butterfly);
    // Destroying the link object is what disconnects; on an empty link this does nothing.
    void UnsubscribeButterflyController() { _butterflyLink.reset(); }
    void FollowButterflyCell(Point cell);
    Routine KeepButterflyOn(Point cell);
    void MakeRoomForGift();
    void SetTimerText(TimeSpan timeLeft);
    bool IsButterfly(ButterflyViewState anyOf) const;
    Routine WaitForButterflyCatch();
    IDictionaryController* Dictionary() const;  // null while it is off
    void OnDictionaryBtnClick();
    void OnCellClicked(const Letter& letter, CellFlags flags);
    void OnVocabularyButton();
    void TryShowAdsButton();
    void OnPlayerDataChanged();
    void OnAdsButton();

    // Follows the task's progress pointer, so a task has to be set before this or WordsLeft is
    // called.
    const CrosswordProgress& Progress() const { return _currentTask.progress->taskProgress; }
    // With 12 words of which 9 are complete this gives 3.
    int WordsLeft() const {
        return static_cast<int>(Progress().wordsProgress.size()) - Progress().CompleteWordCount();
    }

    // The cells that still carry a coin.
    std::vector<Letter> RewardedLetters() const;

    Service<IGameData> _gameData;
    Service<IPlayerDataController> _playerDataController;
    Service<IEventDispatcher> _eventDispatcher;
    Service<IDialogFactory> _dialogFactory;
    Service<IFeatureProvider> _featureProvider;
    // May be empty, so test it before logging an event.
    Service<IAnalyticsManager> _analytics;
    ScenePart<ICoinsUiComponent> _coinsUiComponent;

    CommandBuffer _commandBuffer;
    ConcreteCrossword _currentTask;
    // The lambda looks up the button when it runs; at construction the pointer is still null.
    HintNudge _nudge{[this] { randomLetterHintComponent->Shake(); }};
    // The magnifier's cell picker. While it is open, hints and the back button are refused.
    Handle<IDialog> _picker;
    RoutineHandle _titleProcess;
    // One follower at a time: FollowButterflyCell stops the old one before it starts the next.
    RoutineHandle _butterflyFollow;

    // Owns the listeners that join the butterfly's controller to its view; they end with it.
    std::optional<Object> _butterflyLink;

    // Stays set after it has run, so that the last word is highlighted only once.
    std::optional<RoutineHandle> _selectLastWordProcess;

    bool _isFirstShowCompleted = false;
    // Set by BeginLeaving and cleared once the screen is inactive. In between, a second finish, a
    // back press and updates of the video button are ignored.
    bool _isShowHideRunning = false;
    // Reported in GameResult, while _isShuffleUsed travels beside that result in
    // LevelCompleteEvent.
    bool _isCleanWin = false;
    bool _isShuffleUsed = false;
};

}  // namespace qv::game
