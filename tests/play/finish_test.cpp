#include <fmt/format.h>

#include <map>
#include <ranges>
#include <set>

#include "core/game_data/i_game_data.h"
#include "core/levels/chapter_settings.h"
#include "core/registry/services.h"
#include "engine/base/utf8.h"
#include "support/game_test.h"

namespace qv::test {
namespace {

using testing::IsEmpty;

constexpr int kFramesPerSecond = drive::Driver::kFramesPerSecond;

// A level to finish, and the button that leads on from its screen.
struct Finish {
    const char* name;
    int chapter;
    int level;  // 0 for the chapter's last
    const char* wayOn;
};

void PrintTo(const Finish& finish, std::ostream* out) {
    *out << finish.name;
}

constexpr Finish kFinishes[] = {
    {"OrdinaryLevel", 2, 2, "Next"},
    {"ChapterOfCoins", 3, 0, "Collect"},
    {"ChapterOfHints", 4, 0, "CollectSingle"},
};

enum class Ending { Kill, Quit };

void PrintTo(Ending ending, std::ostream* out) {
    *out << (ending == Ending::Kill ? "kill" : "quit");
}

// When the game is ended.
struct Moment {
    enum Kind { AfterWord, AtRest, AfterTap, OnTheNextLevel } kind;
    int frames = 0;  // after the last word is drawn, or after the way on is tapped

    std::string Describe() const {
        const double seconds = static_cast<double>(frames) / kFramesPerSecond;
        switch (kind) {
            case AfterWord:
                return fmt::format("{:.3f} s after the last word", seconds);
            case AtRest:
                return "at rest on the level-complete screen";
            case AfterTap:
                return fmt::format("{:.3f} s after the way on", seconds);
            case OnTheNextLevel:
                return "at rest on the next level";
        }
        return "";
    }
};

// Every few frames, and each frame near one in which what the player has or sees changed; near, since the
// sequence that is tried may run a frame or two apart from the one that was followed, with more happiness
// to count in, say. A quit is tried halfway between the frames of a kill, so that the two together leave
// no longer span unseen.
constexpr int kStep = 24;
constexpr int kNear = 2;

// The way from one point to another, frame by frame.
struct Way {
    int frames = 0;
    std::map<int, nlohmann::ordered_json> changes;  // the state after each frame in which it changed
};

std::set<int> FramesToTry(Ending ending, const Way& way, int step) {
    std::set<int> frames;
    for (int frame = ending == Ending::Kill ? 0 : step / 2; frame <= way.frames; frame += step)
        frames.insert(frame);
    for (const int change : std::views::keys(way.changes)) {
        for (int frame = std::max(change - kNear, 0); frame <= std::min(change + kNear, way.frames); ++frame)
            frames.insert(frame);
    }
    return frames;
}

const char* HintOf(RewardType type) {
    switch (type) {
        case RewardType::RandomLetterHint:
            return "RandomLetter";
        case RewardType::FlowerHint:
            return "Flower";
        case RewardType::MagnifierHint:
            return "Magnifier";
        default:
            return nullptr;
    }
}

// A level is finished and the game ended at a moment between its last word and the next level: after the
// relaunch the level has either not counted, and the wallet is as it was, or it has, and the wallet holds
// exactly its bonus words and its reward.
class FinishTest : public GameTest, public testing::WithParamInterface<std::tuple<Finish, Ending>> {
protected:
    void SetUp() override {
        Json remote = HomeFeaturesOffBut("");
        remote["word_with_coins_setup"] = {{"isEnable", false}};
        remote["butterfly_setup"] = {{"isEnable", false}};
        remote["minigames_setup"] = {{"isEnable", false}};
        remote["rate_us_setup"] = {{"isEnable", false}};
        remote["smart_offer_settings"] = {{"levelRequired", 9999}, {"welcomeOfferLevel", 9999}};
        SetRemoteConfig(remote.dump());
        Do("settle");

        const Chapter& chapter = *FindChapter(GameData().ChaptersData(), finish.chapter);
        level = finish.level == 0 ? chapter.MaxCrosswordLevel() : finish.level;
        bonusWords = BonusWordsOf(*chapter.FindCrossword(level), 2);
        ASSERT_FALSE(bonusWords.empty()) << "the level needs a bonus word";

        const ChapterSettings* row = FindChapterSettings(GameData().ChapterSettings(), finish.chapter);
        ASSERT_NE(row, nullptr);
        reward = level == chapter.MaxCrosswordLevel() ? row->chapterReward : row->taskReward;
        ASSERT_GE(reward.amount, 1);
    }

    static const IGameData& GameData() { return *Services::Get<IGameData>(); }

    // Words of the vocabulary that the wheel spells and the crossword does not hold.
    static std::vector<std::string> BonusWordsOf(const Crossword& crossword, std::size_t count) {
        std::vector<std::string> words;
        for (const std::string& word : GameData().VocabularyData().words) {
            std::vector<std::string> wheel = crossword.chars;
            bool isSpelt = true;
            for (const std::string& letter : unicode::Letters(word)) {
                const auto place = std::ranges::find(wheel, letter);
                isSpelt = isSpelt && place != wheel.end();
                if (isSpelt) wheel.erase(place);
            }
            if (isSpelt && std::ranges::find(crossword.words, word, &Word::word) == crossword.words.end())
                words.push_back(word);
            if (words.size() == count) break;
        }
        return words;
    }

    void Draw(const std::string& word) {
        ASSERT_EQ(Do("draw " + word)["taken"], true) << "the wheel did not take " << word;
    }

    std::vector<std::string> WordsLeft() {
        const Json state = Do("state");
        std::vector<std::string> left;
        for (const Json& word : state["words"]) {
            if (word["found"] != true) left.push_back(word["word"]);
        }
        return left;
    }

    // On the level with its bonus words found and all its words but one; `before` is the standing then.
    void Arrange() {
        DoAll({fmt::format("goto {} {}", finish.chapter, level), "play 0"});
        for (const std::string& word : bonusWords) {
            ASSERT_NO_FATAL_FAILURE(Draw(word));
            Do("reach level");
        }
        for (std::vector<std::string> left = WordsLeft(); left.size() > 1; left = WordsLeft()) {
            ASSERT_NO_FATAL_FAILURE(Draw(left.front()));
            Do("wait 0.6");
        }
        Do("settle");
        before = Do("state");
        ASSERT_EQ(WordsLeft().size(), 1u);
        ASSERT_EQ(before["bonus_words"].size(), bonusWords.size());
    }

    // The coins and each stock of hints that differ from `before`.
    Json GainSince(const Json& state) const {
        Json gain = {{"coins", state["coins"].get<int>() - before["coins"].get<int>()}};
        for (const auto& [hint, amount] : state["hints"].items()) {
            if (const int more = amount.get<int>() - before["hints"].value(hint, 0); more != 0)
                gain[hint] = more;
        }
        return gain;
    }

    // What the level pays: its bonus words and its reward.
    Json Earned() const {
        Json gain = {{"coins", std::ssize(bonusWords) * GameData().VocabularyData().rewardPerWord}};
        if (const char* hint = HintOf(reward.type)) {
            gain[hint] = reward.amount;
        } else {
            gain["coins"] = gain["coins"].get<int>() + reward.amount;
        }
        return gain;
    }

    // Whether the last word has counted in the game as it runs.
    bool IsCounted() { return Do("state")["level"] != before["level"] || WordsLeft().empty(); }

    std::string Relaunched(Ending ending, bool isCounted) {
        DoAll({ending == Ending::Kill ? "kill" : "restart", "settle"});
        const Json state = Do("state");
        const bool isPassed = state["level"] == before["level"].get<int>() + 1;
        if (isPassed != isCounted)
            return isPassed ? "the level is passed, though its last word had not counted"
                            : "the level is not passed";
        const Json wanted = isCounted ? Earned() : Json{{"coins", 0}};
        if (GainSince(state) != wanted)
            return fmt::format("gained {}, not {}", GainSince(state).dump(), wanted.dump());
        if (!isCounted && WordsLeft().size() != 1) return "the last word is not left to find";
        return "";
    }

    // Runs frames until the condition holds.
    Way Follow(const std::function<bool()>& isThere) {
        Way way;
        const auto standing = [this] {
            Json state = Do("state");
            state.erase("now");
            state.erase("unix_time");
            return state;
        };
        Json last = standing();
        for (; !isThere(); ++way.frames) {
            if (way.frames == 60 * kFramesPerSecond) {
                ADD_FAILURE() << "still on the way after a minute";
                break;
            }
            GetDriver().RunFrames();
            if (Json now = standing(); now != last) way.changes[way.frames + 1] = last = now;
        }
        return way;
    }
    // Runs frames until the condition holds, looking once in a few of them.
    void Glance(const std::function<bool()>& condition) {
        constexpr int kEvery = 6;
        RunUntil([&condition, frame = 0]() mutable { return ++frame % kEvery == 0 && condition(); });
    }
    bool IsOnTheNextLevel() { return Do("state")["screen"] == "level" && IsTappable("Wheel/View/Shuffle"); }

    // Says what went wrong, if anything.
    std::string EndAt(const Moment& moment, Ending ending) {
        Arrange();
        if (!HasFatalFailure()) Draw(WordsLeft().front());
        if (HasFatalFailure()) return "";
        const auto wait = [this](int frames) {
            Do(fmt::format("wait {:.4f}", static_cast<double>(frames) / kFramesPerSecond));
        };
        if (moment.kind == Moment::AfterWord) {
            wait(moment.frames);
        } else {
            // As the way was followed: at rest on the screen before the tap.
            Glance([this] { return IsTappable(finish.wayOn); });
            Do("settle");
            if (moment.kind >= Moment::AfterTap) Do(fmt::format("tap {}", finish.wayOn));
            if (moment.kind == Moment::AfterTap) wait(moment.frames);
            if (moment.kind == Moment::OnTheNextLevel) {
                Glance([this] { return IsOnTheNextLevel(); });
                Do("settle");
            }
        }

        std::vector<std::string> faults;
        const bool isCounted = IsCounted();
        if (isCounted && GainSince(Do("state")) != Earned())
            faults.push_back(fmt::format("gained {} in the game as it ran", GainSince(Do("state")).dump()));
        // Nor may a second launch change anything. Tried at each point of rest, in the first frame that has
        // counted the word, and in the first that has begun the next level.
        const bool isMovedOn = Do("state")["level"] != before["level"];
        const bool isFirst = moment.kind == Moment::AfterWord ? isCounted && !std::exchange(hasCounted, true)
                                                              : isMovedOn && !std::exchange(hasMovedOn, true);
        if (std::string fault = Relaunched(ending, isCounted); !fault.empty())
            faults.push_back("after the relaunch " + fault);
        if (isFirst || moment.kind == Moment::AtRest || moment.kind == Moment::OnTheNextLevel) {
            if (std::string fault = Relaunched(ending, isCounted); !fault.empty())
                faults.push_back("after a second relaunch " + fault);
        }
        return fmt::format("{}", fmt::join(faults, "; "));
    }

    const Finish& finish = std::get<0>(GetParam());
    int level = 0;
    std::vector<std::string> bonusWords;
    Reward reward;
    Json before;
    bool hasCounted = false;  // in an earlier moment
    bool hasMovedOn = false;
};

TEST_P(FinishTest, PaysTheLevelWithItsLastWordAndOnlyOnceWheneverTheGameEnds) {
    const Ending ending = std::get<1>(GetParam());

    // First played through, which shows what changes when.
    ASSERT_NO_FATAL_FAILURE(Arrange());
    ASSERT_NO_FATAL_FAILURE(Draw(WordsLeft().front()));
    const Way toRest = Follow([this] { return IsTappable(finish.wayOn); });
    DoAll({"settle", "check"});
    EXPECT_EQ(GainSince(Do("state")), Earned()) << "at rest on the level-complete screen";
    Do(fmt::format("tap {}", finish.wayOn));
    const Way toNextLevel = Follow([this] { return IsOnTheNextLevel(); });
    DoAll({"settle", "check"});
    EXPECT_EQ(GainSince(Do("state")), Earned()) << "at rest on the next level";

    const auto counted = std::ranges::find_if(toRest.changes, [](const auto& change) {
        return std::ranges::all_of(change.second["words"],
                                   [](const Json& word) { return word["found"] == true; });
    });
    ASSERT_NE(counted, toRest.changes.end());
    std::set<int> afterWord = FramesToTry(ending, toRest, kStep);
    for (int frame = counted->first - 2 * kNear; frame <= counted->first + 2 * kNear; ++frame)
        afterWord.insert(frame);
    std::vector<Moment> moments;
    for (const int frame : afterWord) moments.push_back({Moment::AfterWord, frame});
    moments.push_back({Moment::AtRest});
    // On the way to the next level only the frames near its changes hold much: fewer others are tried.
    for (const int frame : FramesToTry(ending, toNextLevel, 2 * kStep))
        moments.push_back({Moment::AfterTap, frame});
    moments.push_back({Moment::OnTheNextLevel});

    // Consecutive moments that went wrong alike are told as one span.
    std::vector<std::string> spans;
    std::string first, last, fault;
    Moment::Kind kind = Moment::AfterWord;
    const auto tell = [&] {
        if (!fault.empty())
            spans.push_back(fmt::format("{}{}: {}", first, last == first ? "" : " to " + last, fault));
    };
    for (const Moment& moment : moments) {
        const std::string found = EndAt(moment, ending);
        ASSERT_FALSE(HasFatalFailure()) << moment.Describe();
        if (found != fault || moment.kind != kind) {
            tell();
            kind = moment.kind;
            first = moment.Describe();
            fault = found;
        }
        last = moment.Describe();
    }
    tell();
    EXPECT_THAT(spans, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Levels, FinishTest,
                         testing::Combine(testing::ValuesIn(kFinishes),
                                          testing::Values(Ending::Kill, Ending::Quit)),
                         [](const auto& info) {
                             return fmt::format("{}_{}", std::get<0>(info.param).name,
                                                std::get<1>(info.param) == Ending::Kill ? "Killed" : "Quit");
                         });

}  // namespace
}  // namespace qv::test
