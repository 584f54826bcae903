#pragma once

#include "core/components/base_behaviour.h"
#include "core/features/quests/quest_progress.h"
#include "core/sound/sound_behaviour.h"
#include "core/view/button_behaviour.h"
#include "core/view/text_field_behaviour.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "ui/widgets/progress_bar.h"

namespace qv::quests {

// The picture and the words for one kind of quest.
class QuestDescriptionComponent final : public BaseBehaviour {
public:
    QuestId questId = QuestId::Quest01;
    TextFieldBehaviour* textTf = nullptr;  // takes the target
};

// One row of the daily panel.
class QuestStateComponent final : public BaseBehaviour {
public:
    Vec2 CoinsPosOnCanvas() const { return coinsPivotTr->Position(); }
    QuestStateComponent& SetProgress(const Quest& quest, const QuestProgress& progress);
    QuestStateComponent& SetClick(Action action);
    // Turns to the claimed look, once the coins have landed.
    void ClaimReward();

    CanvasGroup* canvasGroup = nullptr;
    TextFieldBehaviour* progressTf = nullptr;
    ProgressBar* progressImg = nullptr;
    ButtonBehaviour* actionBtn = nullptr;
    Node* activeStateObj = nullptr;
    Node* readyStateObj = nullptr;
    Node* completeStateObj = nullptr;
    Node* starObj = nullptr;
    Image* completedImg = nullptr;
    Node* coinsPivotTr = nullptr;
    TextFieldBehaviour* coinsTf = nullptr;
    std::vector<QuestDescriptionComponent*> descriptionComponents;
    SoundBehaviour* completeSound = nullptr;

private:
    enum class State { None, Active, Ready, Claimed };

    void AddListeners() override;
    void RemoveListeners() override;
    void SetState(State state);

    State _state = State::None;  // None while the row is out of sight
    Action _onClick;
};

QuestStateComponent& BuildQuestRow(Node& root);

}  // namespace qv::quests
