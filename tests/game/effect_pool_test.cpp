/*
 * Covers three pieces that show effects: a particle effect that lasts a set time, a pool that
 * hands out copies of it, and a background that fades between skins. The effect's playing state is
 * what ties the first two together, since the pool may reuse a copy only once it has stopped.
 */
#include "game/effects/dynamic_background_component.h"
#include "game/effects/particle_vfx_component.h"
#include "game/effects/vfx_pool_component.h"
#include "support/engine_test.h"

namespace qv::game {
namespace {

class EffectPoolTest : public test::EngineTest {
protected:
    static ParticleVfxComponent& BuildPuff(Node& root) {
        root.AddChild("Smoke").Add<ParticleSystem>(ParticleSettings{.bursts = {{.count = 2}}});
        return BuildParticleVfx(root, {.bursts = {{.count = 3}}}, 1);
    }

    Node& root = SceneRoot().AddChild("Effects");
};

TEST_F(EffectPoolTest, AnEffectPlaysWithItsChildrenForItsDurationCountedFromTheLastPlay) {
    ParticleVfxComponent& effect = root.Instantiate("Puff", BuildPuff);
    effect.Play();
    RunSeconds(0.6);
    EXPECT_EQ(effect.vfx->ParticleCount(), 3);
    EXPECT_EQ(root.Find("Smoke")->Get<ParticleSystem>()->ParticleCount(), 2);

    // Restarted at 0.6 s, the effect now ends at 1.6 s instead of 1 s, so it still plays at 1.2 s
    // and has stopped by 1.7 s.
    effect.Play();
    RunSeconds(0.6);
    EXPECT_TRUE(effect.IsPlaying());
    RunSeconds(0.5);
    EXPECT_FALSE(effect.IsPlaying());

    // Under an inactive parent a play must not leave the effect marked as playing.
    root.SetActive(false);
    effect.Play();
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(EffectPoolTest, ThePoolGrowsOnlyWhileEveryCopyPlays) {
    auto& pool = root.Add<VfxPoolComponent>();
    pool.vfxPref = BuildPuff;
    for (int i = 0; i < 3; ++i) pool.PlayAtPos({});
    EXPECT_EQ(root.ChildCount(), 3);

    RunSeconds(1.1);
    // All three copies have run out, so the first one is moved and played again rather than a
    // fourth being built.
    pool.PlayAtPos({40, -70});
    EXPECT_EQ(root.Child(0).Position(), (Vec2{40, -70}));

    pool.StopAll();
    for (int i = 0; i < 3; ++i) pool.PlayAtPos({});
    EXPECT_EQ(root.ChildCount(), 3);
}

TEST_F(EffectPoolTest, TheDynamicBackgroundFadesInOnlyAChosenSkinAndOnlyOnce) {
    auto& background = root.Add<DynamicBackgroundComponent>();
    background.canvasGroup = &root.Add<CanvasGroup>();
    background.backgrounds = {&root.AddChild("1"), &root.AddChild("2"), &root.AddChild("3")};
    background.ToDefault();
    int calls = 0;
    const Action count = [&calls] { ++calls; };

    // Until a skin is set, neither call has anything to fade, and neither may run its callback.
    background.Show(count);
    background.Hide(count);
    RunSeconds(0.3);
    EXPECT_EQ(calls, 0);

    // The second round asks for the skin that is already showing, so its callback stays silent and
    // the count remains 1.
    for (int i = 0; i < 2; ++i) {
        background.Set(2).Show(count);
        RunSeconds(0.3);
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(background.canvasGroup->Alpha(), 1);
    for (const Node* child : root.Children()) EXPECT_EQ(child->IsActive(), child->Name() == "2");

    background.Hide(count);
    RunSeconds(0.3);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(background.IsShown() || root.Child(1).IsActive());
}

}  // namespace
}  // namespace qv::game
