#pragma once

#include "core/components/container_component.h"
#include "core/rewards/reward.h"
#include "core/rewards/reward_views.h"
#include "core/sound/sound_behaviour.h"
#include "core/view/text_field_behaviour.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "ui/anim/anim_component.h"

namespace qv {

class RewardComponentUI final : public BaseBehaviour, public IRewardComponentUI {
public:
    Vec2 PositionOnCanvas() const override;
    qv::RewardType RewardType() const override { return rewardType; }
    void SetText(const std::string& text) override;
    void ShowImmediately() override;
    void Show(Action onComplete = nullptr) override;
    void Show(Vec2 fromPos, Action onComplete) override;
    void Hide(Action onComplete = nullptr) override;
    void DisableContainer() override { container->SetActive(false); }

    qv::RewardType rewardType = qv::RewardType::Coins;
    Node* container = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    Image* iconImg = nullptr;
    TextFieldBehaviour* amountTf = nullptr;
};

class RewardBoxComponentUI final : public ContainerComponent, public IRewardBoxComponentUI {
public:
    int Id() const override { return id; }
    Vec2 RewardsShowPosition() const override;
    Routine WaitShow() override;
    void Hide() override;

    CanvasGroup* canvasGroup = nullptr;
    int id = 0;
    Node* rewardsPivotTr = nullptr;
    Node* boxCapTr = nullptr;
    SoundCollectionBehaviour* soundComponent = nullptr;  // entry 0 lands, entry 1 opens
};

class PackItemComponent final : public AnimComponentUi, public IPackItemComponent {
public:
    using AnimComponentUi::Show;

    void Set(int amount) override;
    void Show(Vec2 fromPos, Vec2 toPos) override;
    void SetPosition(Vec2 pos) override;

    Image* itemImg = nullptr;
    TextFieldBehaviour* amountTf = nullptr;
};

// What a dialog that hands over a pack shows of it.
struct PackOnShow {
    RewardBoxComponentUI* box = nullptr;    // the first of the boxes with the pack's id, or none
    std::vector<RewardComponentUI*> items;  // the slots of the pack's types, in the slots' order
};

// Hides every box, fills the slots of the pack's types and shows them, and hides the other slots.
PackOnShow SetUpPack(const RewardsPack& pack, const std::vector<RewardBoxComponentUI*>& boxes,
                     const std::vector<RewardComponentUI*>& slots);

// These dress `root` in the size that it has; 220x280 suits them. The amount is white, for a backdrop.
RewardComponentUI& BuildRewardItem(Node& root, RewardType type);
PackItemComponent& BuildPackItem(Node& root, RewardType type);

// `look` is one of the kit's gift boxes.
RewardBoxComponentUI& BuildRewardBox(Node& root, int id, int look);

}  // namespace qv
