/*
 * Declares the button that opens the quests dialog. Show and Hide pass through to questsBtn, which
 * owns the motion and the completion callback, while this class decides what the button displays.
 */
#pragma once

#include "core/components/base_behaviour.h"
#include "core/features/i_feature_provider.h"
#include "core/features/quests/i_quests_button_component.h"
#include "core/features/quests/i_quests_controller.h"
#include "core/registry/services.h"
#include "core/view/button_behaviour.h"
#include "core/view/text_field_behaviour.h"
#include "engine/canvas/canvas_group.h"

namespace qv::quests {

class QuestsButtonComponent final : public BaseBehaviour, public IQuestsButtonComponent {
public:
    void Show(Action onComplete = nullptr) override;
    void Hide(Action onComplete = nullptr) override { questsBtn->Hide(std::move(onComplete)); }

    CanvasGroup* canvasGroup = nullptr;
    ButtonBehaviour* questsBtn = nullptr;
    TextFieldBehaviour* dayTf = nullptr;
    Node* badgeObj = nullptr;
    Node* vfxObj = nullptr;

private:
    void AddListeners() override;
    void RemoveListeners() override;
    // Null when there is no feature provider or it has no controller, so callers check it each
    // time.
    IQuestsController* Controller() const;
    void Refresh();

    Service<IFeatureProvider> _featureProvider;
};

QuestsButtonComponent& BuildQuestsButton(Node& root);

}  // namespace qv::quests
