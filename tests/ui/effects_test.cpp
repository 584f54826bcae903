/*
 * Watches animated effects frame by frame instead of looking only at their end state. RangeOf
 * samples a value once a frame and gives its extremes, which shows whether a swing reaches its
 * limits or a window overshoots. Other tests compare a node's revision before and after a stretch
 * of time to tell whether anything moved.
 */
#include "support/ui_test.h"
#include "ui/anim/anim_component.h"
#include "ui/effects/ui_gradient_loop_vfx_component.h"
#include "ui/theme/kit_effects.h"

namespace qv::test {
namespace {

class EffectTest : public UiTest {
protected:
    void SetUp() override { StartUp(); }

    // The least and the greatest value over that time.
    std::pair<float, float> RangeOf(const std::function<float()>& value, double seconds) {
        std::vector<float> values;
        // Sixty samples a second, one after each frame. The time has to be above zero, since the
        // minimum of an empty range is undefined.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            RunFrames();
            values.push_back(value());
        }
        return {std::ranges::min(values), std::ranges::max(values)};
    }
};

TEST_F(EffectTest, EveryLoopKeepsMovingUntilItIsDisabled) {
    const std::pair<const char*, Template<BaseBehaviour>> loops[] = {
        {"wobble", kit::Wobble},
        {"shine", kit::Shine},
        {"rays", [](Node& node) -> auto& { return kit::Rays(node); }},
        {"pulse", [](Node& node) -> auto& { return kit::Pulse(node); }},
        {"float", [](Node& node) -> auto& { return kit::Float(node); }},
        {"sway",
         [](Node& node) -> auto& {
             FlyComponent& fly = kit::Float(node);
             fly.horizontal = true;
             return fly;
         }},
    };
    for (const auto& [name, build] : loops) {
        BaseBehaviour& loop = Make(build);
        const auto movesWithin = [&](double seconds) {
            const long before = loop.GetNode().Revision();
            RunSeconds(seconds);
            return loop.GetNode().Revision() != before;
        };
        RunSeconds(21);
        // A loop may rest between two moves, as the wobble does, so a change is asked for within
        // three seconds and not at each frame.
        EXPECT_TRUE(movesWithin(3)) << name;
        loop.HideImmediately();
        EXPECT_FALSE(movesWithin(4)) << name;
    }
}

TEST_F(EffectTest, AWobbleStopsUprightAndWaitsAgain) {
    Node& node = Make(kit::Wobble).GetNode();
    RunSeconds(0.6);
    ASSERT_NE(node.Rotation(), 0);
    // Switched off in mid-swing, the node has to return to zero rotation, and switching it on
    // starts the wait anew. Both extremes are therefore 0 for the next 0.45 seconds.
    node.SetActive(false).SetActive(true);
    EXPECT_EQ(RangeOf([&] { return node.Rotation(); }, 0.45), std::pair(0.0f, 0.0f));
}

TEST_F(EffectTest, AGradientSwingsWithinItsRangeHoweverThatIsGiven) {
    // Each row holds from, to and the expected lowest and highest angle. Reversed limits, 60 to
    // 20, still swing from 20 to 60, and an upper limit of 400 is cut to 359.
    const std::array<int, 4> cases[] = {
        {20, 60, 20, 60}, {60, 20, 20, 60}, {0, 30, 0, 30}, {330, 400, 330, 359}};
    for (const auto [from, to, low, high] : cases) {
        Image& image = scene->AddChild("Sky").Add<Image>();
        auto& loop = image.GetNode().Add<UiGradientLoopVfxComponent>(image);
        loop.fromAngle = from;
        loop.toAngle = to;
        loop.speed = 100;
        RunSeconds(1);
        EXPECT_EQ(RangeOf([&] { return image.GetGradient()->angle; }, 1),
                  (std::pair<float, float>(low, high)));
    }
}

TEST_F(EffectTest, AGradientColoursAnImageAlongItsAngle) {
    scene->Add<Image>().SetGradient(Gradient{Color::Black(), Color::White(), 90});
    RunFrames();
    const std::vector<Vertex>& vertices = GetStage().GetDrawList().vertices;
    ASSERT_EQ(vertices.size(), 4u);
    // At 90 degrees the gradient runs upwards, from black at the bottom vertices to white at the
    // top ones.
    for (const Vertex& vertex : vertices) EXPECT_EQ(vertex.r, vertex.position.y > 0 ? 255 : 0);
}

TEST_F(EffectTest, AWindowOvershootsAndFadesButEndsOpaque) {
    Node& node = scene->AddChild("Window").SetActive(false);
    auto& window = node.Add<WindowAnimComponent>();
    window.canvasGroup = &node.Add<CanvasGroup>();
    int calls = 0;
    window.Show([&] { ++calls; });
    EXPECT_NEAR(RangeOf([&] { return node.Scale().x; }, 0.35).second, 1.05, 0.01);
    window.Hide([&] { ++calls; });
    EXPECT_LT(RangeOf([&] { return window.canvasGroup->Alpha(); }, 0.35).first, 0.1);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(window.IsActive());
    // Hiding fades the group almost to nothing, yet the alpha has to be back at 1 once the window
    // is inactive.
    EXPECT_EQ(window.canvasGroup->Alpha(), 1);
}

}  // namespace
}  // namespace qv::test
