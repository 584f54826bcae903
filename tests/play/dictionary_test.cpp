/*
 * Checks the dictionary from its text format up to its dialogs: how entries become a page, how
 * found words become pages to leaf through, and when there is no dictionary at all. The first test
 * works on the parser alone. The others play a level in which drawn words fill the controller's
 * list, then open definitions by button, by cell or from the bonus words.
 */
#include "core/features/dictionary/dictionary_config.h"
#include "features/dictionary/dictionary_component.h"
#include "features/dictionary/dictionary_dialog.h"
#include "play/level_fixture.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(GameDictionaryTest, BuildsAPageFromSortedMeaningsAndOneStepOfReferences) {
    const auto content = dictionary::GameDictionaryConfig::Read("test",
                                                                "saw v. cut\n"
                                                                "saw n. tool\n"
                                                                "saw n. saying\n"
                                                                "saw -> absent\n"
                                                                "saw -> see\n"
                                                                "see v. look\n"
                                                                "see -> saw\n"
                                                                "saw adj. a second entry\n");
    // Nouns come before the verb though the verb is written first, and both nouns keep their
    // order. The reference to absent is dropped, that to see adds its page, and see's own
    // reference back is not followed, which would never end. The line after see that starts with
    // saw again is left out.
    EXPECT_EQ(content.GetFinalWordDefinition("saw").value,
              "<b>SAW</b>\n\n1. n. tool\n\n2. n. saying\n\n3. v. cut\n\n<b>SEE</b>\n\n1. v. look\n\n");
    // Lookup depends on case: an unknown spelling gives back the word itself with dots for a
    // definition.
    EXPECT_EQ(content.GetFinalWordDefinition("Saw"), (KeyValueString{"Saw", "..."}));
}

class DictionaryTest : public test::LevelFixture {
protected:
    void Open(Point cell) {
        TapCell(cell);
        Do("settle");
    }

    static dictionary::DictionaryComponent& Controller() {
        return *dictionary::DictionaryComponent::Instance();
    }
};

TEST_F(DictionaryTest, TheButtonPagesThroughTheLevelsWordsByArrowAndByFlick) {
    Enter();
    EXPECT_FALSE(IsShown("Dictionary"));
    // stone is drawn twice but gets one page, hence three pages for four drawings.
    Draw({"stone", "sent", "stone", "note"});
    DoAll({"play 0", "tap Dictionary", "settle"});
    EXPECT_EQ(TextOf("Footer/Number"), "3/3");
    EXPECT_THAT(TextOf("Definition"), HasSubstr("NOTE"));
    EXPECT_FALSE(IsShown("Footer/Next"));

    // The button goes from page 3 to 2, and the flick to the right from 2 to 1.
    DoAll({"tap Footer/Previous", "wait 0.5", "drag 150 450 400 450", "wait 0.5"});
    EXPECT_EQ(TextOf("Footer/Number"), "1/3");
    EXPECT_THAT(TextOf("Definition"), HasSubstr("rock"));
    // A flick to the right on the first page changes nothing, so the one to the left ends on page
    // 2.
    DoAll({"drag 150 450 400 450", "wait 0.5", "drag 400 450 150 450", "wait 0.5"});
    EXPECT_EQ(TextOf("Footer/Number"), "2/3");

    Relaunch();
    Do("play 0");
    // After a restart the words come back in alphabetical order, no longer in the order they were
    // drawn.
    EXPECT_THAT(Controller().CurrentLevelWords(), ElementsAre("note", "sent", "stone"));
    Do("play 1");
    EXPECT_THAT(Controller().CurrentLevelWords(), IsEmpty());
}

TEST_F(DictionaryTest, ALongDefinitionScrollsAndTheNextPageStartsAtItsTop) {
    Enter();
    std::string text;
    for (int line = 0; line < 60; ++line) text += "line\n";
    auto* dialog = Services::Get<IDialogFactory>()->GetDialog<dictionary::IDictionaryDialog>();
    // The dialog opens at the last page, here the second, which is why Previous has somewhere to
    // go.
    dialog->Set({{"first", text}, {"second", text}})->Show();
    DoAll({"settle", "drag 270 600 270 400", "wait 1"});
    const ScrollView& scroll = *dynamic_cast<dictionary::DictionaryDialog&>(*dialog).scrollRect;
    EXPECT_GT(scroll.Offset(), 200);
    DoAll({"tap Footer/Previous", "wait 0.5"});
    // Both pages are equally long, so an offset carried over from the other page would show up
    // here.
    EXPECT_EQ(scroll.Offset(), 0);
}

TEST_F(DictionaryTest, ACellShowsItsWordACrossingBothAndTheBankItsBonusWord) {
    Enter();
    Draw({"stone", "nest", "note"});
    Do("play 0");
    Open({1, 0});
    EXPECT_THAT(TextOf("Definition"), HasSubstr("STONE"));
    // A tap near the screen's edge, outside the definition, closes it.
    DoAll({"tap 20 900", "settle"});

    Open({1, 4});
    const std::string first = TextOf("Definition");
    DoAll({"tap Tabs/Second", "wait 0.5"});
    // Which of the crossing words comes first is left open, as the set sorts the two texts. The
    // extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_THAT((std::set{first, TextOf("Definition")}), ElementsAre(HasSubstr("NEST"), HasSubstr("STONE")));
    DoAll({"drag 150 550 400 550", "wait 0.5"});
    EXPECT_EQ(TextOf("Definition"), first);
    DoAll({"tap Close", "settle", "tap BonusWords/View/Open", "settle", "tap Content/Word", "settle"});

    EXPECT_THAT(TextOf("Definition"), HasSubstr("NOTE"));
    DoAll({"tap 20 900", "settle"});
    // Closing the definition must uncover the bank's dialog it was opened from, not close both.
    EXPECT_THAT(Do("state")["dialogs"], ElementsAre("IVocabularyDialog"));
}

TEST_F(DictionaryTest, ThereIsNoneInRussian) {
    // Chosen before Enter, so that the game starts in Russian.
    options.language = "ru";
    Enter();
    Draw({"полет"});
    EXPECT_FALSE(Controller().IsEnable());
    EXPECT_FALSE(IsShown("Dictionary"));
}

TEST_F(DictionaryTest, RemoteSettingsCanNameOnlyAShippedDictionary) {
    Do("settle");
    // One shipped dictionary, the same name reached through a path, and a config that exists but
    // is no dictionary. The last two must be refused.
    for (const auto& [name, expected] : {std::pair{"GameDictionaryConfig_EN", true},
                                         {"../content/GameDictionaryConfig_EN", false},
                                         {"LevelsConfig_EN", false}}) {
        StartRoutineOn(*this, Config<DictionaryConfig>().SetRemoteConfig(fmt::format(
                                  R"({{"dictionaryPaths": [{{"key": "English", "value": "{}"}}]}})", name)));
        Do("wait 0.1");
        bool isLoaded = false;
        Controller().TryLoadLocalizedGameDictionaryAsync([&] { isLoaded = true; }, nullptr, nullptr);
        // The flag is read right after the call, so a successful load has to report back within
        // it.
        EXPECT_EQ(isLoaded, expected) << name;
    }
}

}  // namespace
}  // namespace qv
