/*
 * Fills the ladder's cards from the gift data and animates their entrance. Init sets the texts,
 * pictures and marks, and Show then makes the card active and pops it in. The coin card and the
 * pack card extend the shared Init with their own reward views.
 */
#include "features/daily_gift/daily_gift_items.h"

#include <algorithm>

#include "core/util/transform_util.h"
#include "engine/tween/tween.h"
#include "ui/theme/kit_rewards.h"

namespace qv::daily_gift {

namespace {

constexpr float kPopTime = 0.2f;

void Fill(PackItemComponent& item, const Reward& reward) {
    item.itemImg->SetSprite(kit::RewardSprite(reward.type, reward.amount));
    item.Set(reward.amount);
}

}  // namespace

Vec2 DailyGiftItemComponent::PositionOnCanvas() const {
    return TransformUtil::GetPositionOnCanvas(*pivotTr);
}

void DailyGiftItemComponent::Init(int currentDay, const DailyGift& gift) {
    titleTf->Apply(ValueParam(gift.day));
    currentDayImg->SetActive(gift.day == currentDay);
}

// Grows from 0.75 to 1.05 in 0.2 seconds and settles at 1 in another 0.1, while the fade covers
// the first part.
void DailyGiftItemComponent::Show() {
    Node& node = GetNode().SetActive(true).SetScale(0.75f);
    canvasGroup->SetAlpha(0);
    tween::Fade(*canvasGroup, 1, kPopTime);
    Sequence(node).Append(tween::Scale(node, 1.05f, kPopTime)).Append(tween::Scale(node, 1, kPopTime / 2));
}

void DailyGiftGoldComponent::Init(int currentDay, const DailyGift& gift) {
    DailyGiftItemComponent::Init(currentDay, gift);
    const auto coins = std::ranges::find(gift.rewards, RewardType::Coins, &Reward::type);
    // A gift without coins falls back to a default Reward, so the card does not keep an earlier
    // one. On day 3, days 1 and 2 carry the completed mark and day 3 the highlight.
    Fill(*itemComponent, coins == gift.rewards.end() ? Reward{} : *coins);
    completeView->SetActive(gift.day < currentDay);
}

void DailyGiftPackComponent::Init(int currentDay, const DailyGift& gift) {
    DailyGiftItemComponent::Init(currentDay, gift);
    for (std::size_t i = 0; i < packItems.size(); ++i) {
        // Slots without a reward are switched off, so a reused card shows no leftovers. Rewards
        // beyond the last slot are not drawn.
        packItems[i]->GetNode().SetActive(i < gift.rewards.size());
        if (i < gift.rewards.size()) Fill(*packItems[i], gift.rewards[i]);
    }
}

}  // namespace qv::daily_gift
