/*
 * Pins down the small helpers for text, versions, random credentials, numbers and looped lists,
 * mainly at their edges. The tests are independent, and the expected values are written out in
 * full, so a change in rounding, clamping or file naming shows up here.
 */
#include <climits>

#include "core/records/file_storage.h"
#include "core/util/collection_util.h"
#include "core/util/math_util.h"
#include "core/util/secure_random.h"
#include "core/util/string_util.h"
#include "core/util/version.h"
#include "support/engine_test.h"

namespace qv {
namespace {

TEST(StringUtil, Formats) {
    // AsTime drops the sign, shows hours from 3600 s on and never turns them into days: 93'903 s
    // is 26:05:03. ToShortView leaves numbers below 1000 plain, negative ones included. It picks
    // the unit before rounding, so 999'999 becomes " 1000k" and not " 1m".
    const std::pair<std::string, std::string> cases[] = {
        {StringUtil::AsTime(-65), "01:05"},
        {StringUtil::AsTime(3600), "01:00:00"},
        {StringUtil::AsTime(93'903), "26:05:03"},
        {StringUtil::ToShortView(999), "999"},
        {StringUtil::ToShortView(-5000), "-5000"},
        {StringUtil::ToShortView(1000), " 1k"},
        {StringUtil::ToShortView(1450, ','), " 1,5k"},
        {StringUtil::ToShortView(999'999), " 1000k"},
        {StringUtil::ToShortView(INT_MAX), " 2147.5m"},
        {StringUtil::WrapTag("x", "<b>"), "<b>x</b>"},
        {StringUtil::RemoveSquareBrackets("[a]b]"), "ab"},
        {FileStorageBase::FileNameOf("uncompleted_requests"), "06ccc2b33e47ebf242f975f2d34d1ba0f94ac8cc"},
    };
    // The stored file name is compared in full because a file written under one name would not be
    // found under another.
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(StringUtil, FindsBracketsOnlyInOrderAndOnOneLine) {
    // A line break before the brackets does no harm; one between them does.
    EXPECT_TRUE(StringUtil::InSquareBrackets("a\n[]"));
    for (const char* text : {"][", "[a\n]", ""}) EXPECT_FALSE(StringUtil::InSquareBrackets(text)) << text;
}

TEST(CompareVersions, ComparesNumberByNumber) {
    // Parts compare as numbers, so 2 is below 10 and "02" equals "2". When all shared parts are
    // equal, the longer version is the higher one.
    EXPECT_EQ(CompareVersions("1.11.2", "1.11.10"), -1);
    EXPECT_EQ(CompareVersions("1.2.0", "1.2"), 1);
    EXPECT_EQ(CompareVersions("1.02", "1.2"), 0);
    // Each text is tried on both sides, as one unreadable version is enough for no result. The
    // last one has a number too large for an int.
    for (const char* text : {"", "abc", "1", "1.", "1..2", "1.-2", "1.2x", "1.2.3.4.5", "1.99999999999"}) {
        EXPECT_EQ(CompareVersions(text, "1.0"), std::nullopt) << text;
        EXPECT_EQ(CompareVersions("1.0", text), std::nullopt) << text;
    }
}

TEST(SecureRandom, MakesFreshCredentialsOfTheAgreedShape) {
    EXPECT_THAT(SecureRandom::GenerateUUID(),
                testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_THAT(SecureRandom::GenerateKey(200), testing::MatchesRegex("[A-Za-z0-9]{200}"));
    EXPECT_EQ(SecureRandom::GenerateKey(-1), "");
    // Two draws could only be equal by a negligible chance, so a match means that the values
    // repeat.
    EXPECT_NE(SecureRandom::GenerateUUID(), SecureRandom::GenerateUUID());
    EXPECT_NE(SecureRandom::GenerateKey(32), SecureRandom::GenerateKey(32));
}

TEST(MathUtil, NormalizesToOneOutsideTheRange) {
    // Inside the range the result is the share covered: (15 - 10) / 10 = 0.5. -15 gives the same,
    // so the sign is dropped, and 5, below the range, gives 1 instead of 0.
    for (const auto& [value, expected] : {std::pair{5, 1.0f}, {10, 0}, {15, 0.5f}, {-15, 0.5f}, {20, 1}}) {
        EXPECT_EQ(MathUtil::Normalize(value, 10, 20), expected) << value;
    }
    // A range without width gives 1, where the plain formula would divide by zero.
    EXPECT_EQ(MathUtil::Normalize(0, 0), 1);
}

TEST(MathUtil, Saturates) {
    EXPECT_EQ(MathUtil::SaturatingAdd(INT_MAX, 1), INT_MAX);
    // 0 - INT_MIN is one more than an int can hold, so it stops at INT_MAX.
    EXPECT_EQ(MathUtil::SaturatingSubtract(0, INT_MIN), INT_MAX);
    EXPECT_EQ(MathUtil::SaturatingMultiply(INT_MAX, -2), INT_MIN);
}

TEST(CollectionUtil, LoopsFromPositionOne) {
    std::string list = "abc";
    std::string picked;
    // Positions 1, 2 and 3 pick 'a', 'b' and 'c', and 4 starts over. Position 0 also picks the
    // first, hence the double 'a' at the start.
    for (int position = 0; position <= 7; ++position)
        picked += *CollectionUtil::GetLoopedNext(list, position);
    EXPECT_EQ(picked, "aabcabca");
    EXPECT_EQ(CollectionUtil::GetLoopedNext(list, -1), nullptr);
    list.clear();
    // An empty list has nothing to loop over, so callers must check for null before they read the
    // result.
    EXPECT_EQ(CollectionUtil::GetLoopedNext(list, 1), nullptr);
}

}  // namespace
}  // namespace qv
