#pragma once

#include <string>

#include "core/components/container_component.h"
#include "core/registry/main_scene_context.h"
#include "core/rewards/reward.h"
#include "core/screens/i_level_complete_component.h"
#include "core/view/i_coins_ui.h"
#include "game/widgets/feature_buttons.h"

namespace qv {
class CanvasGroup;
class IAdsManager;
class IAnalyticsManager;
class IButtonComponent;
class IDialogFactory;
class IEventDispatcher;
class IFeatureProvider;
class IGameData;
class IPlayerDataController;
class ISortableUiContainer;
class ISoundCollectionComponent;
class ISoundComponent;
class ITextFieldComponent;
class ITopBarComponent;
struct DialogEvent;
}  // namespace qv

namespace qv::game {

class CelebrationComponent;
class IProgressComponent;
class IScoreComponent;

// Counts the level's happiness in, pays the level's reward or the chapter's gift, lets the features have
// their say, and leads on to the next level. Its source is split by job: showing (level_complete_show.cpp),
// the ways on (level_complete_leave.cpp), and the rest.
class LevelCompleteComponent final : public ContainerComponent,
                                     public ILevelCompleteComponent,
                                     public ICoinsUiVisitor {
public:
    void Show(GameResult result, Action callback = nullptr) override;
    void Hide() override;

    int SortingOrder() const override;
    void Configure() override;
    void OnCoinsUiUpdate() override;

    CanvasGroup* canvasGroup = nullptr;
    ISortableUiContainer* sortableUiComponent = nullptr;
    CelebrationComponent* celebration = nullptr;
    Node* titleTr = nullptr;
    ITextFieldComponent* titleTf = nullptr;
    IScoreComponent* scoreComponent = nullptr;
    IProgressComponent* progressComponent = nullptr;
    ITextFieldComponent* nextLevelTf = nullptr;
    ITopBarComponent* topBarComponent = nullptr;
    IButtonComponent* nextBtn = nullptr;
    IButtonComponent* x2RewardBtn = nullptr;
    IButtonComponent* collect01Btn = nullptr;  // below the offer to double
    IButtonComponent* collect02Btn = nullptr;  // when there is no such offer
    FeatureButtons featureButtons;
    ISoundComponent* backgroundSoundComponent = nullptr;
    ISoundCollectionComponent* soundComponent = nullptr;  // entry 0 starts the next level
    std::string chapterCompleteTerm;
    std::string levelCompleteTerm;

protected:
    void OnDisable() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    // --- Showing
    Routine ShowRoutine(Action callback);
    void PrepareToShow();
    int ChapterLength() const;
    Routine ShowTitle(bool isChapterComplete);
    Routine CountUp(int chapterLength);
    Routine PayLevelReward();
    Routine PayChapterReward();
    Routine RunFollowUps();

    // --- The ways on
    int NextLevelNumber() const;
    void CheckInterstitial();
    void NextLevel();
    void OnInterstitialClose();
    void LeaveInterstitial();
    void CollectReward();
    Routine CollectProcess();
    void DoubleReward();
    Routine DoubleProcess();
    void OnStartLevelIntent();
    void OnNextLevelIntent();
    Routine HideRoutine();
    Task<bool> OfferMinigame();

    // --- The rest
    void SetInputEnable(bool isEnable);
    void TakeCoinsUi();
    void UpdateCoinsUiIfMaster();
    void StopListeningToQuests();
    void Dismiss();
    void Close();
    void OnSettingsButton();
    void OnDictionaryButton();
    void OnFeedbackButton();
    void OnScoreButton();
    void OnDialogShow(const DialogEvent& event);

    Service<IGameData> _gameData;
    Service<IDialogFactory> _dialogFactory;
    Service<IEventDispatcher> _eventDispatcher;
    Service<IPlayerDataController> _playerData;
    Service<IFeatureProvider> _features;
    Service<IAdsManager> _adsManager;
    Service<IAnalyticsManager> _analytics;
    ScenePart<ICoinsUiComponent> _coinsUi;

    GameResult _gameResult;
    bool _isShowHideRunning = false;
    bool _isFirstShowCompleted = false;
    bool _isNextLevelExists = false;
    bool _canShowAds = false;
    Reward _levelReward;       // paid with the level's last word
    int _coinsOnTheirWay = 0;  // of that reward, in the wallet, until the screen comes to show it
    Action _onOtherNextBtn;    // the way on for anything but the screen's own buttons
    Action _onShowComplete;
    RoutineHandle _awaitCollectBtnProcess;
};

}  // namespace qv::game
