/*
 * Samples the looping wallpaper effects at chosen moments and compares the series with expected
 * values. An effect starts when its node is switched on, so each test sets the fields first and
 * lets Watch switch the node off and on, which also restarts an effect that has run before. The
 * first value in a series is the one right after that switch, before time has passed.
 */
#include "game/wallpapers/live_vfx_loop_component.h"
#include "game/wallpapers/route_movement_component.h"
#include "game/wallpapers/swing_effects.h"
#include "support/engine_test.h"

namespace qv::game {
namespace {

class WallpaperEffectsTest : public test::EngineTest {
protected:
    // The value now and after each of the pauses, with the node switched on afresh.
    std::vector<float> Watch(const std::function<float()>& value, std::initializer_list<double> pauses) {
        node.SetActive(false).SetActive(true);
        std::vector<float> values{value()};
        for (const double pause : pauses) {
            RunSeconds(pause);
            values.push_back(value());
        }
        return values;
    }

    static auto Near(float tolerance, std::vector<float> values) {
        return testing::Pointwise(testing::FloatNear(tolerance), std::move(values));
    }

    // Inactive from the start, so that adding a component does not set it going before its fields
    // are filled in.
    Node& node = SceneRoot().AddChild("Element").SetActive(false);
};

TEST_F(WallpaperEffectsTest, ASwingWaitsOnceThenGoesThereAndBackUntilItIsDisabled) {
    auto& sway = node.Add<WatterMoveVfxComponent>();
    sway.image = &node.AddChild("Image").Add<Image>();
    sway.horizontal = true;
    sway.magnitude = 10;
    sway.startDelay = 1;
    sway.animTime = 2;
    const auto x = [&] { return sway.image->GetNode().LocalPosition().x; };
    // After a second of delay, animTime covers the way there and back, one second each: 10 at 2 s,
    // -10 at 3 s.
    EXPECT_THAT(Watch(x, {1, 1, 1, 1}), Near(0.2f, {-10, -10, 10, -10, 10}));

    node.SetActive(false);
    RunSeconds(1);
    EXPECT_NEAR(x(), 10, 0.2f);
    // The delay applies again after switching on. Without it the swing would be back at -10 after
    // 2 s.
    EXPECT_THAT(Watch(x, {2}), Near(0.2f, {-10, 10}));
}

TEST_F(WallpaperEffectsTest, APulseTakesItsSpeedInSecondsEachWay) {
    auto& pulse = node.Add<ScaleVfxComponent>();
    pulse.rectTransform = &node;
    pulse.toScale = 2;
    pulse.speed = 2;
    EXPECT_THAT(Watch([&] { return node.Scale().x; }, {1, 1, 1, 1}), Near(0.03f, {1, 1.5f, 2, 1.5f, 1}));
}

TEST_F(WallpaperEffectsTest, ARouteLoopsOrTurnsRound) {
    struct Case {
        MovementType type;
        std::vector<Vec2> route;
        int from;
        std::vector<float> expected;
    };
    const std::vector<Vec2> line{{0, 0}, {40, 0}, {100, 0}};
    // A looped route jumps from its end to its start: from 40, 75 further is 115, which becomes
    // 15. A reversed one turns round there and reads 85. An index past the end starts at the first
    // point, and an empty route leaves the node at 7.
    const Case cases[] = {
        {MovementType::Looped, line, 0, {0, 75, 50, 25}},  {MovementType::Reverse, line, 1, {40, 85, 10, 65}},
        {MovementType::Looped, line, 1, {40, 15, 90, 65}}, {MovementType::Looped, line, 3, {0, 75, 50, 25}},
        {MovementType::Looped, {}, 0, {7, 7, 7, 7}},
    };
    auto& movement = node.Add<RouteMovementComponent>();
    movement.rectTransform = &node;
    movement.speed = 100;
    for (const Case& c : cases) {
        node.SetLocalPosition({7, 0});
        movement.movementType = c.type;
        movement.route = c.route;
        movement.fromRouteIndex = c.from;
        EXPECT_THAT(Watch([&] { return node.LocalPosition().x; }, {0.75, 0.75, 0.75}), Near(4, c.expected));
    }
}

TEST_F(WallpaperEffectsTest, TheLoopPausesAndThenPlaysAgainAndAgain) {
    struct Counter final : IVfxComponent {
        bool IsPlaying() const override { return false; }
        void SetPos(Vec2) override {}
        void Play(Action) override { ++plays; }
        void Stop() override {}
        // A float only because Watch collects floats.
        float plays = 0;
    } counter;
    auto& loop = node.Add<LiveVfxLoopComponent>();
    loop.vfxComponents = {&counter};
    loop.delay = 3;
    // The first play falls between 1.9 and 2.1 s and the next 3 s later, so the delay sets the
    // pause between plays.
    EXPECT_THAT(Watch([&] { return counter.plays; }, {1.9, 0.2, 2.8, 0.2}), Near(0, {0, 0, 1, 1, 2}));

    node.SetActive(false);
    RunSeconds(4);
    EXPECT_EQ(counter.plays, 2);
}

}  // namespace
}  // namespace qv::game
