/*
 * Pops a bubble with a gift's contents out of a point, leaves it up for a second and shrinks it
 * again. SetRewards fills the labels and stores the count by which Pop chooses between the two
 * bubbles. Show and OnDisable both go through StopAnimation, so each run starts from scale 0.
 */
#include "ui/rewards/gift_info_component.h"

#include "engine/canvas/stage.h"
#include "engine/loop/engine.h"
#include "engine/tween/tween.h"

namespace qv {

namespace {

constexpr float kScaleTime = 0.25f;
constexpr double kReadingTime = 1;
constexpr float kScreenMargin = 24;
constexpr std::size_t kFullGift = 4;

}  // namespace

IGiftInfoComponent& GiftInfoComponent::SetRewards(const std::vector<Reward>& rewards) {
    _rewardCount = rewards.size();
    for (const Reward& reward : rewards) {
        const TextParams amount = ValueParam(reward.amount);
        if (reward.type == RewardType::Coins) {
            // The choice of bubble comes later, in Pop, so the coin labels of both are filled.
            coins01Tf->Apply(amount);
            coins02Tf->Apply(amount);
        }
        if (reward.type == RewardType::RandomLetterHint) rndLetterTf->Apply(amount);
        if (reward.type == RewardType::FlowerHint) flowerTf->Apply(amount);
        if (reward.type == RewardType::MagnifierHint) magnifierTf->Apply(amount);
    }
    return *this;
}

IGiftInfoComponent& GiftInfoComponent::SetPosition(Vec2 pos) {
    GetNode().SetPosition(pos);
    return *this;
}

void GiftInfoComponent::Show() {
    // A second Show during a run cuts the first one off and starts over.
    StopAnimation();
    ShowImmediately();
    _animation = StartRoutine(Pop());
}

void GiftInfoComponent::OnDisable() {
    BaseBehaviour::OnDisable();
    StopAnimation();
}

Routine GiftInfoComponent::Pop() {
    const bool isFull = _rewardCount == kFullGift;
    state01Obj->SetActive(isFull);
    state02Obj->SetActive(!isFull);
    KeepOnScreen(isFull ? *state01Obj : *state02Obj);

    co_await tween::Scale(GetNode(), 1, kScaleTime);
    co_await WaitSeconds(kReadingTime);
    co_await tween::Scale(GetNode(), 0, kScaleTime);
    // Without a new SetRewards the next Show would therefore pick the coins-only bubble.
    _rewardCount = 0;
    HideImmediately();
}

void GiftInfoComponent::StopAnimation() {
    _animation.Stop();
    tween::KillAll(GetNode());
    GetNode().SetScale(0);
}

void GiftInfoComponent::KeepOnScreen(Node& bubble) const {
    const Rect area = Engine::Current().GetStage().SafeArea();
    const float reach = bubble.Size().x / 2 + kScreenMargin;
    const float tip = GetNode().Position().x;
    // With an area from 0 to 1080 and a bubble 540 wide, reach is 270 + 24 = 294. A tip at 100
    // gives a middle of 294, so the bubble shifts right by 194. Where the area is too narrow for
    // both limits, the left one wins.
    const float middle = std::max(area.min.x + reach, std::min(tip, area.Max().x - reach));
    bubble.SetAnchoredPosition({middle - tip, bubble.AnchoredPosition().y});
}

}  // namespace qv
