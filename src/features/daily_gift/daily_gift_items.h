#pragma once

#include "core/features/daily_gift/daily_gift.h"
#include "core/view/text_field_behaviour.h"
#include "ui/rewards/reward_components.h"

namespace qv::daily_gift {

// One day's card on the ladder.
class DailyGiftItemComponent : public BaseBehaviour {
public:
    Vec2 PositionOnCanvas() const;

    virtual void Init(int currentDay, const DailyGift& gift);
    void Show();
    void Hide() { HideImmediately(); }

    CanvasGroup* canvasGroup = nullptr;
    Node* currentDayImg = nullptr;
    TextFieldBehaviour* titleTf = nullptr;
    Node* pivotTr = nullptr;  // where the coins fly from
};

// A day that pays coins.
class DailyGiftGoldComponent final : public DailyGiftItemComponent {
public:
    void Init(int currentDay, const DailyGift& gift) override;

    PackItemComponent* itemComponent = nullptr;
    Node* completeView = nullptr;
};

// The last day, with its several rewards.
class DailyGiftPackComponent final : public DailyGiftItemComponent {
public:
    void Init(int currentDay, const DailyGift& gift) override;

    std::vector<PackItemComponent*> packItems;
};

}  // namespace qv::daily_gift
