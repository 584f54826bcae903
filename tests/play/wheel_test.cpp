/*
 * Plays a letter wheel, built over the running game, with a simulated pointer and checks the words
 * it hands over. The fixture itself stands in for the level: it tells the wheel whether input is
 * on and gathers the finished words in `drawn` until a test compares or empties them. Show has to
 * come first, since it builds the wheel that the other helpers dereference. Letter positions are
 * canvas points, so they are turned into window pixels before the driver gets them.
 */
#include "drive/player.h"
#include "engine/base/utf8.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/hit_area.h"
#include "game/wheel/wheel_layout.h"
#include "game/wheel/word_preview_component.h"
#include "support/game_test.h"

namespace qv::game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A wheel of the test's own, over the running game.
class WheelTest : public test::GameTest, public ILevelFlowComponent {
protected:
    bool IsInputEnable() const override { return isInputOn; }
    void InspectString(const std::string& str) override {
        drawn.push_back(str);
        // Clears the stroke once its word is noted, so the next one starts from nothing.
        wheel->ResetInput();
    }

    // The first call builds the wheel and later ones give new letters to the same wheel, so a test
    // can call this in a loop or during an animation. It returns once the wheel has reported
    // itself ready.
    void Show(std::string_view letters, int inputLength = IWheelComponent::kAnyLength) {
        if (!wheel) {
            Do("settle");
            Node& view = SceneRoot().AddChild("Over");
            view.Add<Canvas>(30000);
            view.Add<HitArea>();
            wheel = &view.Instantiate("Wheel", BuildWheel);
        }
        bool isReady = false;
        wheel->Init(
            this, unicode::Letters(letters), [&isReady] { isReady = true; }, inputLength);
        RunUntil([&isReady] { return isReady; });
    }

    Vec2 ToPixel(Vec2 point) { return GetDriver().GetEngine().GetStage().ToWindow(point); }
    Vec2 PixelOf(const SelectLetterComponent* letter) { return ToPixel(letter->PositionOnCanvas()); }
    // at(0) throws when the wheel has no such letter, so a typing mistake in a test cannot press
    // somewhere else.
    Vec2 PixelOf(std::string_view letter) { return PixelOf(wheel->Spell(letter).at(0)); }

    // Leaves the pointer held on the last letter.
    void Slide(std::string_view letters) {
        // Splits by characters, not bytes, as Cyrillic letters take two bytes each in UTF-8.
        GetDriver().Press(PixelOf(unicode::Substring(letters, 0, 1)));
        for (const std::string& letter : unicode::Letters(unicode::Substring(letters, 1)))
            GetDriver().Move(PixelOf(letter));
    }
    const std::string& Preview() {
        // The cast is unchecked: it holds only while BuildWheel puts a WordPreviewComponent there.
        return static_cast<WordPreviewComponent*>(wheel->wordPreviewComponent)->Word();
    }

    WheelComponent* wheel = nullptr;
    bool isInputOn = true;
    std::vector<std::string> drawn;
};

TEST_F(WheelTest, AStraightStrokeBetweenAnyTwoLettersTouchesNoThird) {
    for (int count = 2; count <= 9; ++count) {
        Show(unicode::Substring("абвгдежзи", 0, count));
        for (const SelectLetterComponent* from : wheel->Letters()) {
            // Both directions of each pair are traced, so nine letters give 72 strokes. A third
            // letter too close to the line would add itself to the word.
            for (const SelectLetterComponent* to : wheel->Letters()) {
                if (from == to) continue;
                drive::Trace(GetDriver(), std::array{PixelOf(from), PixelOf(to)});
                EXPECT_THAT(std::exchange(drawn, {}), ElementsAre(from->Letter() + to->Letter())) << count;
            }
        }
    }
}

TEST_F(WheelTest, APathGrowsShrinksAndStopsAtItsLimit) {
    // Only the letter before the last takes a step back. "слол" returns to "л" and drops "о",
    // leaving "сл", while "слос" jumps past "л" and stays "сло". With a limit of 3, "словлв"
    // refuses the first "в", steps back to "сл" and then has room for "в", giving "слв". A limit
    // of 0 still lets the first letter in.
    const struct {
        int limit;
        const char* slide;
        const char* word;
    } cases[] = {
        {-1, "с", "с"},     {-1, "слов", "слов"}, {-1, "слол", "сл"},   {-1, "слос", "сло"},
        {-1, "слолс", "с"}, {3, "слова", "сло"},  {3, "словлв", "слв"}, {0, "сл", "с"},
    };
    for (const auto& [limit, slide, word] : cases) {
        Show("слова", limit);
        Slide(slide);
        EXPECT_EQ(Preview(), word) << slide;
        GetDriver().Release();
        EXPECT_THAT(std::exchange(drawn, {}), ElementsAre(word)) << slide;
    }
}

TEST_F(WheelTest, ReturningToTheSecondOfTwoEqualLettersDropsIt) {
    Show("eel");
    const std::vector<SelectLetterComponent*> twins = wheel->Spell("ee");
    const Vec2 middle = ToPixel(wheel->GetNode().Position());
    drive::Trace(GetDriver(), std::array{middle, PixelOf(twins[0]), PixelOf(twins[1])});
    // Leaves the last letter for the empty middle and comes back to it, which takes it out of the
    // path: "ee" becomes "e".
    drive::Trace(GetDriver(), std::array{PixelOf(twins[0]), PixelOf(twins[1]), middle, PixelOf(twins[1])});
    EXPECT_THAT(drawn, ElementsAre("ee", "e"));
}

TEST_F(WheelTest, TheNotesRiseAndFallAndTheLineIsAtThePointerInTheSameFrame) {
    Show("stare");
    // Reading the log uses up its entries, so sounds from the set-up are not counted below.
    Log("sounds");
    Slide("stat");
    // The second "t" steps back over "a", leaving two letters, hence the falling note with number
    // 2.
    EXPECT_THAT(LogNames("sounds"),
                ElementsAre("letter_up_1", "letter_up_2", "letter_up_3", "letter_down_2"));

    const Vec2 pointer = wheel->GetNode().Position() + Vec2{30, -20};
    GetDriver().Move(ToPixel(pointer));
    // After "stat" the path ends at "t", so it is the line of "t" that stretches to the pointer.
    // Its far end lies at its full height.
    const Node& line = *wheel->Spell("t").at(0)->lineTr;
    EXPECT_TRUE(line.IsActiveInHierarchy());
    EXPECT_LT(Distance(line.ToCanvas().Point({0, line.Size().y}), pointer), 0.5f);
}

TEST_F(WheelTest, NothingIsDrawnOrHandedOverWhileTheInputIsOff) {
    Show("stare");
    Slide("st");
    // The word is begun with input on and released with it off, so the release has to check the
    // input too.
    isInputOn = false;
    GetDriver().Release();
    Slide("are");
    EXPECT_EQ(Preview(), "");
    GetDriver().Release();

    isInputOn = true;
    // A later touch must not bring out the word that was held back.
    Do("tap 5 5");
    EXPECT_THAT(drawn, IsEmpty());
}

TEST_F(WheelTest, AHalfDrawnWordIsDroppedWhenTheTouchIsCancelled) {
    Show("stare");
    Slide("sta");
    Do("away 5");
    Do("wait 0.1");
    EXPECT_EQ(Preview(), "");
    EXPECT_FALSE(std::ranges::any_of(wheel->Letters(), &SelectLetterComponent::IsHighlighted));
    // Try, not Do, because the touch is already gone and an error from the release is as good as a
    // success.
    Try("release");
    Do("draw rest");
    EXPECT_THAT(drawn, ElementsAre("rest"));
}

TEST_F(WheelTest, AShuffleChangesThePlacesAndIgnoresAnotherMeanwhile) {
    for (const char* letters : {"a", "ab", "abcdefg"}) {
        Show(letters);
        const auto places = [this] {
            std::vector<Vec2> all;
            for (const SelectLetterComponent* letter : wheel->Letters())
                all.push_back(letter->GetNode().LocalPosition());
            return all;
        };
        const std::vector<Vec2> before = places();
        std::vector<bool> reports;
        const Subscription listener =
            wheel->OnShuffle.Add([&reports](bool isRunning) { reports.push_back(isRunning); });
        // The second and third press come 0.15 s and 0.3 s after the first, while its shuffle
        // still runs, so just one start and one end are reported.
        for (int press = 0; press < 3; ++press) {
            wheel->shuffleBtn->ClickAction.Invoke();
            Do("wait 0.15");
        }
        Do("wait 0.6");
        // The listener writes to `reports`, which ends with this round, while the wheel lives on
        // into the next.
        wheel->OnShuffle.Remove(listener);

        EXPECT_THAT(reports, ElementsAre(true, false));
        EXPECT_THAT(places(), testing::UnorderedElementsAreArray(before));
        // The same places are in use as before, but by other letters. A single letter has nowhere
        // else to go.
        EXPECT_EQ(places() == before, before.size() == 1);
    }
}

TEST_F(WheelTest, TheHandNeedsTwoLettersAndLeavesAtTheFirstTouch) {
    Show("stare");
    const Node& hand = wheel->hand->GetNode();
    // Of "six" the wheel has only "s", too little for a stroke to show.
    wheel->ShowHint({.word = "six"});
    EXPECT_FALSE(hand.IsActive());

    wheel->ShowHint({.word = "set"});
    Do("wait 0.5");
    EXPECT_TRUE(hand.IsActive());
    // Half a second into "set" the hand has reached its second letter.
    EXPECT_LT(Distance(hand.Position(), wheel->Spell("e").at(0)->PositionOnCanvas()), 5);
    Slide("r");
    EXPECT_FALSE(hand.IsActive());
}

TEST_F(WheelTest, NewLettersSurviveAHideThatIsStillRunning) {
    Show("cold");
    wheel->Hide();
    Do("wait 0.1");
    // The hide is still under way here, and its end must not take the new letters with it.
    Show("warm");
    Do("draw raw");
    EXPECT_THAT(drawn, ElementsAre("raw"));
}

}  // namespace
}  // namespace qv::game
