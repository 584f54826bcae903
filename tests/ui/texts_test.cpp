/*
 * Follows a text from its term to the screen: the choice of language, the noun form that fits a
 * number, the filling of placeholders, links, and the fit of long texts. Tests that set a language
 * in the options do so before StartUp, while one switches it in the running app and expects the
 * field to refill itself.
 */
#include "platform/journal.h"
#include "support/ui_test.h"
#include "ui/localization/terms.h"
#include "ui/text/open_link_component.h"
#include "ui/theme/kit_dialog.h"

namespace qv::test {
namespace {

using TextTest = UiTest;

TEST_F(TextTest, TheDeviceLanguageChoosesOneOfTheTwo) {
    const std::pair<const char*, const char*> cases[] = {
        {"en", "Cancel"}, {"de", "Cancel"}, {"ru", "Отмена"}, {"uk", "Отмена"}, {"be", "Отмена"}};
    for (const auto& [code, cancel] : cases) {
        options.language = code;
        StartUp();
        EXPECT_EQ(Service<ILocalizationController>()->GetTranslation("misc/cancel"), cancel) << code;
    }
}

TEST_F(TextTest, ANounAgreesWithItsNumber) {
    // Each row holds the number, the English form and the Russian form. In Russian 21 takes "a"
    // because it ends in 1, whereas 11 and 112 take "c", as numbers ending in 11 to 14 do. A space
    // between digits or a leading plus must not disturb the choice.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"0", "b", "c"},  {"1", "a", "a"},   {"2", "b", "b"},     {"5", "b", "c"},  {"11", "b", "c"},
        {"21", "b", "a"}, {"112", "b", "c"}, {"3 861", "b", "a"}, {"+3", "b", "b"},
    };
    Terms& terms = Terms::Current();
    for (const auto& [number, english, russian] : cases) {
        terms.SetLanguage(SystemLanguage::English);
        EXPECT_EQ(terms.Fill("{[VALUE|a|b]}", ValueParam(number)), english) << number;
        terms.SetLanguage(SystemLanguage::Russian);
        EXPECT_EQ(terms.Fill("{[VALUE|a|b|c]}", ValueParam(number)), russian) << number;
    }
}

TEST_F(TextTest, ALocalisedFieldIsFilledAfreshAtEveryChange) {
    StartUp();
    auto& field = kit::Label(scene->AddChild("Level"), "misc/level", kit::kBody);
    // Each Apply fills the original term again, so 2 can replace 1. A parameter the term does not
    // use leaves the 2 in place.
    EXPECT_EQ(field.Apply(ValueParam(1)).Apply(ValueParam(2)).Apply({{"OTHER", "3"}}).GetText(), "Level 2");
    EXPECT_EQ(field.SetTextArgs({{"TEXT_TERM", ""}, {"FONT_TERM", "misc/font_medium"}}).GetText(), "Level 2");
    EXPECT_EQ(field.textField->Style().weight, FontWeight::Bold);
    field.SetTextArgs({{"FONT_TERM", "misc/font_medium"}, {"TEXT_TERM", "misc/chapter"}});
    EXPECT_EQ(field.textField->Style().weight, FontWeight::Medium);

    Service<ILocalizationController>()->SetLanguage(SystemLanguage::Ukrainian);
    EXPECT_EQ(field.GetText(), "Глава 2");
    // An empty parameter list forgets the 2, and the bare placeholder shows again.
    EXPECT_EQ(field.Apply({}).GetText(), "Глава {[VALUE]}");
    // An unknown term empties the field and reports one error.
    EXPECT_EQ(field.SetText("misc/unheard_of").GetText(), "");
    EXPECT_THAT(errors.Take(), testing::SizeIs(1));
}

TEST_F(TextTest, APlainFieldFillsAPlaceholderOnce) {
    StartUp();
    auto& field = kit::PlainLabel(scene->AddChild("Plain"), kit::kBody);
    // The backslash and the n are two characters here, and the field turns them into a line break.
    // "cat" uses up the placeholder in the text itself, so "dog" finds nothing to replace.
    EXPECT_EQ(field.SetText("a\\nVALUE").Apply(ValueParam("cat")).Apply(ValueParam("dog")).GetText(),
              "a\ncat");
    EXPECT_EQ(field.SetTextArgs({{"A", "1"}, {"B", "2"}}).SetTextArgs({}).GetText(), "A : 1\nB : 2");
}

TEST_F(TextTest, OnlyAKnownLinkOpensAPage) {
    StartUp();
    Node& node = scene->AddChild("Terms");
    Text& text = node.Add<Text>();
    node.Add<OpenLinkComponent>(text);
    // Each text is tapped once, but only the last carries a link that is known, so one page is
    // opened.
    for (const char* markup :
         {"plain words", "<link=nowhere>unknown</link>", "<link=terms_pp>privacy</link>"}) {
        text.SetText(markup);
        Tap(node);
    }
    EXPECT_THAT(platform->GetJournal().TakeNames(Journal::kUrls), testing::ElementsAre("page:privacy"));
}

TEST_F(TextTest, AWindowGrowsWithItsTextAndAButtonShrinksItsOwn) {
    options.language = "ru";
    StartUp();
    const kit::Window window =
        kit::WindowFrame(scene->AddChild("Window"), {.title = "system/purchases_off_title"});
    auto& paragraph = kit::Paragraph(*window.body, "Message", "misc/ok");
    Node& button = kit::MainButton(*window.body, "Ok", "misc/tap_to_continue").GetNode();
    RunFrames();
    // Taken after a frame, once the short text has been laid out, to compare with the height for
    // the long one.
    const float shortHeight = window.frame->Size().y;
    paragraph.SetText("system/purchases_off_message");
    RunFrames();

    EXPECT_GT(window.frame->Size().y, shortHeight + 80);
    // y grows upwards, so the paragraph's lower edge has to stay above the button's upper edge.
    EXPECT_GT(paragraph.GetNode().CanvasRect().min.y, button.CanvasRect().Max().y);
    EXPECT_LT(button.Find("Label")->Size().x, button.Size().x);
    for (const Text* text : {paragraph.textField, window.title->textField, button.GetInChildren<Text>()})
        EXPECT_FALSE(text->IsOverflowing()) << text->GetText();
}

}  // namespace
}  // namespace qv::test
