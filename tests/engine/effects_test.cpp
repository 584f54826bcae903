/*
 * Runs particle systems and sprite animations through simulated seconds and compares counts,
 * positions and sprite names with values worked out by hand. RunSeconds moves the engine on, after
 * which a test asks the component itself or reads the stage's draw list. Particle positions are
 * not read directly but taken as the middle of everything drawn, so such a test must have nothing
 * else on screen.
 */
#include "engine/canvas/image.h"
#include "engine/canvas/stage.h"
#include "engine/effects/particle_system.h"
#include "engine/effects/sprite_animation.h"
#include "support/engine_test.h"

namespace qv {
namespace {

class EffectsTest : public test::EngineTest {
protected:
    Node& AddNode() { return engine->Scene().Root().AddChild("node"); }

    // The mean of all vertices, which for a single particle is its centre. Something has to be
    // drawn, or this divides by zero.
    Vec2 MiddleOfDrawing() {
        const auto& vertices = engine->GetStage().GetDrawList().vertices;
        Vec2 sum;
        for (const Vertex& vertex : vertices) sum += vertex.position;
        return sum / static_cast<float>(vertices.size());
    }
};

TEST_F(EffectsTest, ParticlesComeInBurstsAndAtARateThenLeaveTheSceneStill) {
    // A copy taken before any particle exists. If it still agrees with the engine's generator at
    // the end, the particles have drawn no numbers from it.
    Random untouched = engine->GetRandom();
    auto& system = AddNode().Add<ParticleSystem>(
        ParticleSettings{.bursts = {{5}, {7, 0.75f}}, .rate = 10, .duration = 1.05f, .lifetime = 2});
    system.Play();
    RunSeconds(0.55);
    // The first burst of 5, plus 5 at ten a second.
    EXPECT_EQ(system.ParticleCount(), 10);
    RunSeconds(1);
    // At 1.55 seconds emission is over: 5 + 7 from the bursts and 10 from the rate. None has
    // reached the age of 2 yet.
    EXPECT_EQ(system.ParticleCount(), 22);
    // The last particle appears by 1.05 and is gone by 3.05; the clock now stands at 3.15.
    RunSeconds(1.6);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_TRUE(engine->GetStage().GetDrawList().vertices.empty());

    const long revision = engine->GetStage().DrawRevision();
    RunFrames(5);
    EXPECT_EQ(engine->GetStage().DrawRevision(), revision);
    EXPECT_EQ(engine->GetRandom().Next(), untouched.Next());
}

TEST_F(EffectsTest, APrewarmedLoopStartsFullAndRunsUntilStopped) {
    auto& system = AddNode().Add<ParticleSystem>(
        ParticleSettings{.rate = 20, .loops = true, .prewarms = true, .playsOnEnable = true, .lifetime = 2});
    // 20 a second, living 2 seconds each, make about 40 at a time, present before any time has
    // passed.
    EXPECT_NEAR(system.ParticleCount(), 40, 2);
    RunSeconds(5);
    // Stopping ends only the emission. The particles in flight live on, so the count holds at
    // first and takes a full lifetime to reach zero.
    system.Stop();
    EXPECT_NEAR(system.ParticleCount(), 40, 2);
    RunSeconds(2.1);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(EffectsTest, ParticlesFlyWithTheirNodeOnlyInLocalSpace) {
    for (const bool isInCanvasSpace : {false, true}) {
        Node& node = AddNode();
        node.Add<ParticleSystem>(ParticleSettings{.lifetime = 2,
                                                  .speed = 100,
                                                  .direction = 0,
                                                  .spread = 0,
                                                  .gravity = {0, -200},
                                                  .isInCanvasSpace = isInCanvasSpace})
            .Emit(1);
        // The node moves after the particle has left it. In one second the particle flies 100 to
        // the right and falls 200 / 2 = 100; only in local space does it also gain the 300 of its
        // node.
        node.SetPosition({300, 0});
        RunSeconds(1);
        EXPECT_LT(Distance(MiddleOfDrawing(), {isInCanvasSpace ? 100.0f : 400.0f, -100}), 3);
        // Otherwise the second pass would average this particle in with its own.
        node.Destroy();
    }
}

TEST_F(EffectsTest, SpriteAnimationLoopsOrRestsOnItsLastFrame) {
    for (const bool loops : {false, true}) {
        Node& node = AddNode();
        const Image& image = node.Add<Image>();
        int completions = 0;
        node.Add<SpriteAnimation>(SpriteAnimation::Frames("butterfly/0_"), 10, loops).OnComplete.Add([&] {
            ++completions;
        });
        EXPECT_EQ(image.GetSprite().Name(), "butterfly/0_0");
        // At ten frames a second this is step 8, well between two changes. The six frames wrap
        // round to 8 - 6 = 2 when looping and stop at 5 otherwise.
        RunSeconds(0.85);
        EXPECT_EQ(image.GetSprite().Name(), loops ? "butterfly/0_2" : "butterfly/0_5");
        EXPECT_EQ(completions, loops ? 0 : 1);
        node.Destroy();
    }
}

}  // namespace
}  // namespace qv
