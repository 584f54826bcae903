/*
 * Validates the configured minigames rather than code: it walks through every task, finds the
 * bracketed right answer, and passes the task to the check for its kind. Across tasks it collects
 * the answers already asked and the slots of the right ones, so repeats and a predictable position
 * show up at the end. A separate test covers how blanks in a sentence are filled.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "core/util/string_util.h"
#include "engine/base/utf8.h"
#include "features/minigames/minigame_rules.h"
#include "features/minigames/minigames_config.h"
#include "support/platform_test.h"

namespace qv::minigames {
namespace {

using namespace testing;

using MinigameContent = test::PlatformTest;

void CheckChoices(const MinigameTask& task) {
    EXPECT_THAT(task.answers, SizeIs(AllOf(Ge(3), Le(4))));
    // Brackets come off before comparing, so a right answer that reads the same as a wrong one
    // shrinks the set and fails.
    std::set<std::string> shown;
    for (const std::string& answer : task.answers) shown.insert(StringUtil::RemoveSquareBrackets(answer));
    EXPECT_EQ(shown.size(), task.answers.size());
    EXPECT_THAT(shown, Each(MatchesRegex("[a-z']{2,14}")));

    // Filling each blank with a # turns counting blanks into counting that character; only a
    // MissingWord question may have one.
    const auto blanks = std::ranges::count(FillBlanks(task.question, "#"), '#');
    EXPECT_EQ(blanks, task.gameType == MinigameType::MissingWord ? 1 : 0);
    EXPECT_LE(task.question.size(), 70u);
}

void CheckOpposite(const MinigameTask& task, const std::string& answer) {
    EXPECT_THAT(task.question, AllOf(MatchesRegex("[a-z]+"), Ne(answer)));
    EXPECT_THAT(answer, MatchesRegex("[a-z]{3,8}"));
    EXPECT_THAT(task.letters, AllOf(SizeIs(Le(8)), Each(MatchesRegex("[a-z]"))));
    // Matching is one to one, so a repeated letter needs as many tiles: "good" takes two with an
    // o.
    EXPECT_THAT(unicode::Letters(answer), IsSubsetOf(task.letters));
}

TEST_F(MinigameContent, EveryTaskHasOneRightAnswerThatItsViewCanTake) {
    const std::vector<Minigame>& minigames = Config<MinigamesConfig>().Settings().minigames;
    ASSERT_GE(minigames.size(), 60u);

    std::set<std::pair<MinigameType, std::string>> asked;
    std::map<std::ptrdiff_t, int> rightAnswersBySlot;
    for (int id = 0; const Minigame& minigame : minigames) {
        // Ids must run 1, 2, 3 and so on in the order of the list, without gaps.
        EXPECT_EQ(minigame.minigameId, ++id);
        std::vector<MinigameType> kinds;
        for (const MinigameTask& task : minigame.tasks) {
            SCOPED_TRACE(Message() << "minigame " << id << ", task " << task.taskId);
            kinds.push_back(task.gameType);
            EXPECT_EQ(task.taskId, std::ssize(kinds));
            EXPECT_GT(task.coins, 0);
            EXPECT_NE(task.goal, "");

            // This has to stop the test on failure, because the iterator found next is
            // dereferenced.
            ASSERT_EQ(std::ranges::count_if(task.answers, StringUtil::InSquareBrackets), 1);
            const auto right = std::ranges::find_if(task.answers, StringUtil::InSquareBrackets);
            const std::string answer = StringUtil::RemoveSquareBrackets(*right);
            EXPECT_TRUE(asked.emplace(task.gameType, answer).second) << answer << " is asked twice";
            if (task.gameType == MinigameType::OppositeWord) {
                CheckOpposite(task, answer);
            } else {
                CheckChoices(task);
                ++rightAnswersBySlot[right - task.answers.begin()];
            }
        }
        // The offer pictures one of each.
        using enum MinigameType;
        EXPECT_THAT(kinds, UnorderedElementsAre(Orthography, MissingWord, OppositeWord)) << id;
    }
    // Always tapping the same slot must not pay.
    EXPECT_THAT(rightAnswersBySlot, Each(Pair(_, Lt(std::ssize(minigames) * 2 * 0.4))));
}

TEST(FillBlanks, ReplacesOnlyWholeWordsOfUnderscores) {
    // A blank is a run of two or more underscores of whatever length; a single one, or a run
    // touching a letter, stays as it is.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"She ____ home.", "She walks home."},
        {"__, then __", "walks, then walks"},
        {"She _ home.", "She _ home."},
        {"a__ __b", "a__ __b"},
        {"", ""},
    };
    for (const auto& [sentence, filled] : cases) EXPECT_EQ(FillBlanks(sentence, "walks"), filled);
}

}  // namespace
}  // namespace qv::minigames
