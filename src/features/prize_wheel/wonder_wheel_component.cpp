/*
 * Turns the disc to a sector chosen by the caller, ticks the pointer on the way and flashes the
 * highlight before calling back. Init must come first, as it gives the views the ids by which
 * amounts and positions are looked up. One routine watches the disc's tween, so both end together
 * on disable.
 */
#include "features/prize_wheel/wonder_wheel_component.h"

#include <algorithm>

#include "engine/canvas/image.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/node.h"
#include "features/prize_wheel/wonder_wheel_tables.h"

namespace qv::prize_wheel {

namespace {

constexpr float kWholeTurns = 4 * 360;
constexpr float kSpinTime = 3;
constexpr float kRestTime = 0.5f;

constexpr float kHighlightAlpha = 0.65f;
constexpr float kPointerKick = -24;
constexpr float kPointerReturnTime = 0.2f;

// At full speed a sector passes in every frame, which would be a buzz.
constexpr double kShortestTick = 0.06;

}  // namespace

void WonderWheelComponent::OnDisable() {
    BaseBehaviour::OnDisable();
    _spinRoutine.Stop();
    _turn.Kill();
}

void WonderWheelComponent::Init(const std::vector<WonderWheelReward>& rewards,
                                const std::vector<KeyValueCounter>& multipliers) {
    for (std::size_t i = 0; i < std::min(items.size(), rewards.size()); ++i)
        items[i]->Init(rewards[i].id, PrizeOf(rewards[i], multipliers).amount);
    highlightImg->SetAlpha(0);
}

void WonderWheelComponent::Spin(int resultId, Action callback) {
    _spinRoutine = StartRoutine(RunSpin(resultId, std::move(callback)));
}

Routine WonderWheelComponent::RunSpin(int resultId, Action callback) {
    highlightImg->SetAlpha(0);
    // The highlight's parent rides on the disc, so it is turned back by the same angle: for sector
    // 10 the disc stops at 285 + 1440 while the parent holds -285, which leaves it upright.
    highlightImg->GetNode().Parent()->SetRotation(-StopAngle(resultId));
    _turn = tween::Rotate(wheelTr->SetRotation(0), StopAngle(resultId) + kWholeTurns, kSpinTime)
                .SetEase(Ease::OutExpo);

    const auto sectorsPassed = [this] { return static_cast<int>(wheelTr->Rotation() / kSectorAngle); };
    while (_turn.IsActive()) {
        const int passed = sectorsPassed();
        // Waits for the next 30-degree border or the end of the tween. Borders crossed in the
        // pause after a tick are not made up for, as the count is read afresh.
        co_await WaitWhile([&] { return _turn.IsActive() && sectorsPassed() == passed; });
        if (!_turn.IsActive()) break;
        Tick();
        co_await WaitSeconds(kShortestTick);
    }

    // Three fades, up, down and up, fill the rest exactly and leave the highlight lit.
    tween::Fade(*highlightImg, kHighlightAlpha, kRestTime / 3).SetLoops(3, LoopType::Yoyo);
    co_await WaitSeconds(kRestTime);
    Call(callback);
}

void WonderWheelComponent::Tick() {
    tickSound->Play();
    // Ticks can be 0.06 s apart while a swing lasts 0.2 s, so the old swing must end before the
    // next kick.
    _pointerSwing.Kill();
    _pointerSwing =
        tween::Rotate(pointerTr->SetRotation(kPointerKick), 0, kPointerReturnTime).SetEase(Ease::OutBack);
}

void WonderWheelComponent::UpdateAmount(int id, int amount) {
    WonderWheelItemComponent* item = FindItem(id);
    if (!item) return;
    item->UpdateReward(amount);
    item->PunchScale();
    sparksVfx->GetNode().SetPosition(item->PositionOnCanvas());
    sparksVfx->Play();
    soundComponent->Play();
}

Vec2 WonderWheelComponent::GetItemPosition(int id) const {
    const WonderWheelItemComponent* item = FindItem(id);
    return item ? item->PositionOnCanvas() : Vec2{};
}

WonderWheelItemComponent* WonderWheelComponent::FindItem(int id) const {
    const auto found = std::ranges::find(items, id, &WonderWheelItemComponent::Id);
    return found == items.end() ? nullptr : *found;
}

}  // namespace qv::prize_wheel
