/*
 * Checks which words BonusCandidates keeps for a wheel of letters, in the order given.
 */
#include <gmock/gmock.h>

#include "game/vocabulary/vocabulary_component.h"

namespace qv::game {
namespace {

using testing::ElementsAre;

TEST(BonusCandidatesTest, KeepsShortEnoughWordsThatShareTwoPlacesOfTheWheel) {
    EXPECT_THAT(BonusCandidates({"abcda", "axe", "bad", "aab"}, "abcd"), ElementsAre("bad", "aab"));
    // Places of the wheel are counted, not letters of the word: the single a in zaz covers two,
    // the b in zbz one.
    EXPECT_THAT(BonusCandidates({"zaz", "zbz"}, "aab"), ElementsAre("zaz"));
    EXPECT_THAT(BonusCandidates({"ток", "коты", "дым", "кит"}, "кот"), ElementsAre("ток", "кит"));
}

}  // namespace
}  // namespace qv::game
