/*
 * Sends letters flying to the grid and to the vocabulary and checks when they land. Each letter
 * carries a callback that stores the time since its list was built, so that one vector gives both
 * the number and the rhythm of the landings, even when flights overlap.
 */
#include "game/effects/answer_fly_vfx.h"

#include "engine/loop/time.h"
#include "support/ui_test.h"

namespace qv::game {
namespace {

class AnswerFlyVfxTest : public test::UiTest {
protected:
    void SetUp() override {
        StartUp();
        effect = &Make(BuildAnswerFlyVfx);
    }

    std::vector<AnswerVfxHelper> Letters(int count) {
        std::vector<AnswerVfxHelper> letters;
        for (int i = 0; i < count; ++i)
            letters.push_back(
                {"ж", {0, 500}, [this, start = Time::Now()] { landings.push_back(Time::Now() - start); }});
        return letters;
    }
    long TilesInTheAir() {
        return std::ranges::count_if(effect->GetNode().Children(), [](const Node* node) {
            return node->IsActive() && node->Get<LetterLayoutComponent>();
        });
    }

    AnswerFlyVfx* effect = nullptr;
    std::vector<double> landings;
};

TEST_F(AnswerFlyVfxTest, LettersLandOneAfterAnotherAndThenTheFlightEnds) {
    for (const int count : {0, 1, 4, 20}) {
        landings.clear();
        std::vector<int> landedAtEnd;
        // Storing the number landed so far proves two things at once: the end is reported a single
        // time, and after the last letter. With no letters it must come without any time passing.
        effect->FlyToGrid({}, {100, 100}, Letters(count),
                          [&] { landedAtEnd.push_back(static_cast<int>(landings.size())); });
        if (count > 0) RunSeconds(1.1);

        EXPECT_THAT(landedAtEnd, testing::ElementsAre(count));
        // With 20 letters the last is due at 0.475 + 0.025 * 19 = 0.95 s, within the 1.1 s run.
        for (int i = 0; i < std::ssize(landings); ++i) EXPECT_NEAR(landings[i], 0.475 + 0.025 * i, 0.035);
        EXPECT_EQ(TilesInTheAir(), 0);
    }
}

TEST_F(AnswerFlyVfxTest, OverlappingFlightsEachLandAllTheirLetters) {
    effect->FlyToGrid({}, {100, 100}, Letters(5));
    RunSeconds(0.1);
    const RoutineHandle bonus =
        StartRoutineOn(*this, effect->WaitFlyToVocabulary({}, {100, 100}, Letters(3)));
    RunSeconds(0.3);
    // The first flight is 0.4 s old, still short of its first landing at 0.475 s, so all 5 + 3
    // tiles are up.
    EXPECT_EQ(TilesInTheAir(), 8);
    EXPECT_TRUE(bonus.IsRunning());
    RunSeconds(0.3);
    EXPECT_FALSE(bonus.IsRunning());
    EXPECT_EQ(landings.size(), 8u);
}

}  // namespace
}  // namespace qv::game
