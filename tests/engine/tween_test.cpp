/*
 * Runs tweens on one node in simulated time and compares its position and the callbacks that fired
 * with worked-out values. Slides are linear, so x can be read straight off the clock, and
 * callbacks append to one shared string that records both which ran and in what order. Samples
 * within a test add up, each starting where the last one left off.
 */
#include "engine/tween/tween.h"

#include "support/engine_test.h"

namespace qv {
namespace {

class TweenTest : public test::EngineTest {
protected:
    Tween Slide(float x, float seconds) {
        return tween::MoveAnchored(node, {x, 0}, seconds).SetEase(Ease::Linear);
    }
    Action Say(std::string word) {
        return [this, word] { page += word; };
    }
    void ExpectXEvery(double seconds, std::initializer_list<float> expected) {
        for (const float x : expected) {
            RunSeconds(seconds);
            EXPECT_NEAR(node.AnchoredPosition().x, x, 0.01f);
        }
    }

    Node& node = SceneRoot().AddChild("node").Place(anchor::kCenter, {}, {10, 10});
    std::string page;
};

TEST_F(TweenTest, EasesOutFromTheValueFoundAfterItsDelay) {
    tween::MoveAnchored(node, {200, 0}, 1).SetDelay(0.5f);
    node.SetAnchoredPosition({100, 0}).SetActive(false);
    // The start value is read when the delay ends, so x runs from 100 to 200. Half a second later
    // the default ease has covered three quarters of the way: 100 + 0.75 * 100 = 175.
    ExpectXEvery(0.5, {100, 175, 200});
}

TEST_F(TweenTest, CompletesInStartOrderAndNeverWhenKilled) {
    Slide(1, 0.1f).OnComplete(Say("a"));
    // Shorter than the first slide, yet "ab" is expected: both run out in the same frame, where
    // the earlier started one completes first. This one writes x last, leaving 2.
    Slide(2, 0.09f).OnComplete(Say("b"));
    const Tween killed = Slide(3, 0.1f).OnComplete(Say("c"));
    RunFrames(2);
    killed.Kill();
    ExpectXEvery(1, {2});
    EXPECT_EQ(page, "ab");
}

TEST_F(TweenTest, LoopsRestartOrTurnBackAndCompleteOnce) {
    Slide(100, 1).SetLoops(2, LoopType::Yoyo).OnComplete(Say("a"));
    ExpectXEvery(0.75, {75, 50, 0});
    Slide(100, 1).SetLoops(2).OnComplete(Say("b"));
    ExpectXEvery(0.6, {60, 20, 80, 100});
    EXPECT_EQ(page, "ab");
}

TEST_F(TweenTest, ASequencePlaysItsStepsInTurnOnEveryLoop) {
    Sequence(node)
        .Append(Slide(100, 1))
        .Join(tween::Rotate(node, 720, 0.5f))
        .AppendCallback(Say("a"))
        .AppendInterval(0.5f)
        .Append(Slide(300, 1))
        .SetLoops(2)
        .OnComplete(Say("!"));
    // A loop lasts 1 + 0.5 + 1 = 2.5 s, as the joined rotation adds no time. The seventh sample,
    // at 2.8 s, is 0.3 s into the second loop and reads 30.
    ExpectXEvery(0.4, {40, 80, 100, 120, 200, 280, 30, 70, 100, 100, 180, 260, 300});
    EXPECT_EQ(node.Rotation(), 720);
    EXPECT_EQ(page, "aa!");
}

TEST_F(TweenTest, KillAllReachesAStepInSomebodyElsesSequence) {
    // The sequence belongs to the fixture, so killing the node's tweens stops the step but lets
    // the sequence reach its end.
    Sequence(*this).Append(Slide(100, 1)).OnComplete(Say("done"));
    RunSeconds(0.5);
    tween::KillAll(node);
    ExpectXEvery(1, {50});
    EXPECT_EQ(page, "done");
}

TEST_F(TweenTest, APunchSwingsBothWaysAndComesToRest) {
    float low = 0, high = 0;
    tween::PunchPosition(node, {10, 0}, 1, 5, 0.5f).OnUpdate([&] {
        low = std::min(low, node.AnchoredPosition().x);
        high = std::max(high, node.AnchoredPosition().x);
    });
    ExpectXEvery(1, {0});
    EXPECT_NEAR(high, 10, 0.1f);
    EXPECT_NEAR(low, -4, 0.1f);
}

TEST_F(TweenTest, APathPassesItsWaypointsAtAnEvenSpeed) {
    tween::Path(node, {{300, 0}, {300, 100}}, 1, tween::PathType::Linear).SetEase(Ease::Linear);
    ExpectXEvery(0.25, {100, 200, 300, 300});

    float nearest = 1000;
    tween::Path(node, {{200, 300}, {0, 0}}, 2).OnUpdate([&] {
        nearest = std::min(nearest, Distance(node.Position(), {200, 300}));
    });
    ExpectXEvery(2, {0});
    EXPECT_LT(nearest, 5);
}

TEST_F(TweenTest, ACallbackMayDestroyTheTarget) {
    // The destruction must also silence the next step and the slide below, which is due at the
    // same 0.1 s.
    Sequence(node).AppendInterval(0.1f).AppendCallback([&] { node.Destroy(); }).AppendCallback(Say("step"));
    Slide(1, 0.1f).OnComplete(Say("neighbour"));
    Slide(1, 1).SetLoops(Tween::kForever);
    Node& other = SceneRoot().AddChild("other");
    tween::Scale(other, 2, 0.1f).OnComplete([&] { other.Destroy(); });
    RunSeconds(1);

    EXPECT_EQ(page, "");
    EXPECT_EQ(SceneRoot().ChildCount(), 0);
}

}  // namespace
}  // namespace qv
