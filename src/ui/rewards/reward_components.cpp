/*
 * Fills and animates single rewards, gift boxes and pack items. SetUpPack matches a pack to its
 * box and slots, and leaves the matched slots active with their containers off, so that nothing is
 * seen until Show turns each container on. Positions on the canvas link the two: a box tells where
 * its rewards come from, and an item flies from there to its own slot.
 */
#include "ui/rewards/reward_components.h"

#include "core/util/collection_util.h"
#include "core/util/transform_util.h"
#include "ui/theme/kit_rewards.h"

namespace qv {

namespace {

constexpr float kItemTime = 0.25f;
constexpr float kBoxStepTime = 0.5f;
constexpr float kOpenLidAngle = 75;
constexpr float kBoxDrop = 630;

}  // namespace

PackOnShow SetUpPack(const RewardsPack& pack, const std::vector<RewardBoxComponentUI*>& boxes,
                     const std::vector<RewardComponentUI*>& slots) {
    PackOnShow shown;
    for (RewardBoxComponentUI* box : boxes) {
        box->SetActive(false);
        // The first match wins, but the loop runs on because the remaining boxes must be hidden
        // too.
        if (!shown.box && box->Id() == pack.id) shown.box = box;
    }
    for (RewardComponentUI* item : slots) {
        const Reward* reward = CollectionUtil::FindBy(pack.rewards, &Reward::type, item->RewardType());
        if (!reward) {
            item->HideImmediately();
            continue;
        }
        // The picture depends on the amount as well as the type, so it is set anew for each pack.
        item->iconImg->SetSprite(kit::RewardSprite(reward->type, reward->amount));
        item->SetText(std::to_string(reward->amount));
        item->ShowImmediately();
        item->DisableContainer();
        shown.items.push_back(item);
    }
    return shown;
}

Vec2 RewardComponentUI::PositionOnCanvas() const {
    return TransformUtil::GetPositionOnCanvas(iconImg->GetNode());
}

void RewardComponentUI::SetText(const std::string& text) {
    amountTf->Apply(ValueParam(text));
}

void RewardComponentUI::ShowImmediately() {
    GetNode().SetActive(true);
    // Returns the container to its slot in case an earlier flight was cut short.
    container->SetLocalPosition({});
}

void RewardComponentUI::Show(Action onComplete) {
    container->SetActive(true);
    canvasGroup->SetAlpha(0);
    tween::Fade(*canvasGroup, 1, kItemTime).OnComplete(std::move(onComplete));
}

void RewardComponentUI::Show(Vec2 fromPos, Action onComplete) {
    // The start is a position given by the caller, while the target is local: zero is the item's
    // place in its slot.
    tween::MoveLocal(container->SetPosition(fromPos), {}, kItemTime);
    tween::Scale(container->SetScale(0.25f), 1, kItemTime);
    // The fade takes as long as the move and the scale, so its end, which calls onComplete, stands
    // for the end of all three.
    Show(std::move(onComplete));
}

void RewardComponentUI::Hide(Action onComplete) {
    tween::Fade(*canvasGroup, 0, kItemTime).OnComplete([this, onComplete = std::move(onComplete)] {
        // The container goes off before the callback, so a callback that shows the item again is
        // not undone.
        DisableContainer();
        Call(onComplete);
    });
}

Vec2 RewardBoxComponentUI::RewardsShowPosition() const {
    return TransformUtil::GetPositionOnCanvas(*rewardsPivotTr);
}

Routine RewardBoxComponentUI::WaitShow() {
    container->SetActive(true);
    canvasGroup->SetAlpha(0);
    // An earlier run leaves the container at y -630 and the lid at 75 degrees, so both go back
    // before the box is shown again.
    TransformUtil::ResetTransform(container);
    boxCapTr->SetRotation(0);
    soundComponent->Play(0);
    // Three steps of 0.5 s make 1.5 s before the awaiting routine goes on. The second sound starts
    // at 0.5 s, together with the lid.
    co_await Sequence(*this)
        .Append(tween::Fade(*canvasGroup, 1, kBoxStepTime))
        .AppendCallback([this] { soundComponent->Play(1); })
        .Append(tween::Rotate(*boxCapTr, kOpenLidAngle, kBoxStepTime))
        .Append(tween::MoveLocal(*container, {0, -kBoxDrop}, kBoxStepTime));
}

void RewardBoxComponentUI::Hide() {
    tween::Fade(*canvasGroup, 0, kItemTime);
}

void PackItemComponent::Set(int amount) {
    // The "x" is added here, so an amount of 3 is passed on as "x3"; RewardComponentUI passes the
    // bare number.
    amountTf->Apply(ValueParam("x" + std::to_string(amount)));
}

void PackItemComponent::Show(Vec2 fromPos, Vec2 toPos) {
    Node& node = GetNode().SetActive(true).SetLocalPosition(fromPos).SetScale(0.2f);
    tween::MoveLocal(node, toPos, kItemTime);
    tween::Scale(node, 1, kItemTime);
}

void PackItemComponent::SetPosition(Vec2 pos) {
    // Show starts from a fifth of the size, so a direct placement also sets the full scale.
    GetNode().SetScale(1).SetLocalPosition(pos);
}

}  // namespace qv
