/*
 * Flies coins along curves to a target, as a quick stream, as a burst out of a heap, or singly in
 * a straight line. Streams and bursts send their coins through LaunchCoin, which schedules the
 * appearance, rest, flight and fading, while FinishAfter ends the playing state on a timer of its
 * own. Coins come from a pool in which an inactive image is free, so each flight ends by switching
 * its coin off.
 */
#include "game/effects/coins_fly_vfx.h"

#include <algorithm>
#include <numbers>

#include "core/util/random_util.h"
#include "core/util/transform_util.h"
#include "engine/canvas/stage.h"
#include "engine/loop/engine.h"
#include "engine/tween/tween.h"

namespace qv::game {

namespace {

constexpr int kDefaultSide = 72;
constexpr float kFlightTime = 0.5f;
constexpr float kFadeTime = 0.1f;
constexpr float kCoinInterval = 0.05f;

constexpr int kStreamCoins = 5;
// Well before the coins arrive: the fifth leaves at 0.2 s and lands at 0.7 s. A new stream can
// therefore start while these still fly, and the pool grows to suit.
constexpr double kStreamCallbackTime = 0.1;

constexpr int kBurstCoins = 10;
constexpr float kBurstRadius = 35;
constexpr float kBounceTime = 1;
constexpr float kHeapStepTime = 0.5f;
constexpr double kBurstCallbackTime = 2.1;

enum class Bow { Left, Right };  // of the direction of flight

std::vector<Vec2> Curve(Vec2 from, Vec2 to, Bow bow) {
    constexpr int kSegments = 23;
    const float depth = 0.15f * Engine::Current().GetStage().SafeArea().size.x;
    // Swapping the ends turns the sideways vector round: for a flight along +x, Left gives (0, 1)
    // and Right gives (0, -1).
    const Vec2 along = bow == Bow::Left ? to - from : from - to;
    const float length = std::hypot(along.x, along.y);
    // Coinciding ends have no direction, so the curve collapses to a point instead of dividing by
    // zero.
    const Vec2 aside = length > 0 ? Vec2{-along.y, along.x} / length : Vec2{};
    // A quadratic curve passes halfway between the chord and its control point: a safe area 1000
    // wide puts the control 150 aside and the middle of the flight 75 aside.
    const Vec2 control = (from + to) / 2 + aside * depth;

    std::vector<Vec2> points;
    for (int i = 0; i < kSegments; ++i) {
        const float t = static_cast<float>(i) / kSegments;
        points.push_back(Lerp(Lerp(from, control, t), Lerp(control, to, t), t));
    }
    // The loop stops at 22/23 of the way, so the exact target is added as the 24th point.
    points.push_back(to);
    return points;
}

Vec2 RandomPointInDisc(float radius) {
    const float angle = RandomUtil::Next(0.0f, 2 * std::numbers::pi_v<float>);
    // The square root spreads the points evenly over the area. A plain random radius would crowd
    // them at the centre, as the inner half of the radius covers just a quarter of the disc.
    return Vec2{std::cos(angle), std::sin(angle)} * (radius * std::sqrt(RandomUtil::Next(0.0f, 1.0f)));
}

}  // namespace

void CoinsFlyVfx::OnEnable() {
    VfxBehaviour::OnEnable();
    vfxCanvasGroup->GetNode().SetActive(false);
}

void CoinsFlyVfx::Play(Vec2 toPos, Action callback) {
    Play(TransformUtil::GetPositionOnCanvas(*pivotTransform), toPos, std::move(callback));
}

void CoinsFlyVfx::Play(Vec2 fromPos, Vec2 toPos, Action callback) {
    if (IsPlaying()) return Call(callback);
    SetPlaying(true);
    const std::vector<Vec2> curve = Curve(fromPos, toPos, fromPos.x < 0 ? Bow::Right : Bow::Left);
    for (int i = 0; i < kStreamCoins; ++i) LaunchCoin(curve, static_cast<float>(i) * kCoinInterval, 0);
    FinishAfter(kStreamCallbackTime, std::move(callback));
}

Routine CoinsFlyVfx::WaitPlay(Vec2 toPos) {
    // Capturing by reference works because the parameters live in the coroutine's frame, which
    // lasts through the await.
    co_await WaitCallback([&](Action done) { Play(toPos, std::move(done)); });
}

Routine CoinsFlyVfx::WaitPlay(Vec2 fromPos, Vec2 toPos) {
    co_await WaitCallback([&](Action done) { Play(fromPos, toPos, std::move(done)); });
}

void CoinsFlyVfx::PlayPopFromHeapAsync(Vec2 fromPos, Vec2 toPos, Action callback) {
    if (IsPlaying()) return Call(callback);
    SetPlaying(true);
    ShowHeap(fromPos);
    for (int i = 0; i < kBurstCoins; ++i) {
        const float delay = static_cast<float>(i) * kCoinInterval;
        const Vec2 start = fromPos + RandomPointInDisc(kBurstRadius);
        Node& coin = LaunchCoin(Curve(start, toPos, Bow::Right), delay, kBounceTime);
        // The punch fills exactly the coin's rest, so it is over when the flight starts.
        tween::PunchScale(coin, Vec2::All(0.25f), kBounceTime, 2, 1).SetDelay(delay);
    }
    FinishAfter(kBurstCallbackTime, std::move(callback));
}

void CoinsFlyVfx::SinglePlay(Vec2 fromPos, Vec2 toPos, std::optional<int> side, Action callback) {
    SetPlaying(true);
    Node& coin = TakeCoin(fromPos, static_cast<float>(side.value_or(kDefaultSide))).GetNode();
    // An empty side also differs from the default, but then the tween runs from 72 to 72 and
    // changes nothing.
    if (side != kDefaultSide) tween::SizeDelta(coin, Vec2::All(kDefaultSide), kFlightTime);
    tween::Move(coin, toPos, kFlightTime).OnComplete([this, &coin, callback = std::move(callback)] {
        SetPlaying(false);
        coin.SetActive(false);
        Call(callback);
    });
}

Image& CoinsFlyVfx::TakeCoin(Vec2 position, float side) {
    const auto free =
        std::ranges::find_if(_coins, [](const Image* coin) { return !coin->GetNode().IsActive(); });
    Image& coin =
        free != _coins.end() ? **free : *_coins.emplace_back(&GetNode().Instantiate("Coin", coinsPref));
    // Size, scale and alpha are all reset because a reused coin keeps what its last flight left,
    // such as an alpha of 0.
    coin.GetNode()
        .Place(anchor::kCenter, {}, Vec2::All(side))
        .SetScale(1)
        .SetPosition(position)
        .SetActive(true);
    coin.SetAlpha(1);
    return coin;
}

// The coin appears after `delay`, stays at the curve's start for `rest` and fades as it arrives.
Node& CoinsFlyVfx::LaunchCoin(std::vector<Vec2> curve, float delay, float rest) {
    Image& coin = TakeCoin(curve.front(), kDefaultSide);
    Node& node = coin.GetNode();
    // The coin is active from now on, which reserves it in the pool, but it stays invisible until
    // its delay is over.
    coin.SetAlpha(0);
    // The coin already stands on the first point, so the path needs only the rest.
    curve.erase(curve.begin());
    tween::Fade(coin, 1, kFadeTime).SetDelay(delay);
    // The third coin of a stream, with a delay of 0.1 and no rest, flies from 0.1 to 0.6 s and
    // fades from 0.5 s on.
    Sequence(node)
        .Insert(delay + rest, tween::Path(node, std::move(curve), kFlightTime, tween::PathType::Linear))
        .Insert(delay + rest + kFlightTime - kFadeTime, tween::Fade(coin, 0, kFadeTime))
        .OnComplete([&node] { node.SetActive(false); });
    return node;
}

void CoinsFlyVfx::ShowHeap(Vec2 position) {
    Node& heap = vfxCanvasGroup->GetNode().SetPosition(position).SetActive(true);
    vfxCanvasGroup->SetAlpha(0);
    // The heap takes 1.5 s to come and go, so it vanishes just after the last coin leaves it at
    // 1.45 s.
    Sequence(heap)
        .Append(tween::Fade(*vfxCanvasGroup, 1, kHeapStepTime))
        .AppendInterval(kHeapStepTime)
        .Append(tween::Fade(*vfxCanvasGroup, 0, kHeapStepTime))
        .OnComplete([&heap] { heap.SetActive(false); });
}

void CoinsFlyVfx::FinishAfter(double seconds, Action callback) {
    CallAfter(*this, seconds, [this, callback = std::move(callback)] {
        // Cleared before the callback, so that the callback can start the next effect.
        SetPlaying(false);
        Call(callback);
    });
}

}  // namespace qv::game
