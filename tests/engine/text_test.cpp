/*
 * Checks text from tag parsing and line breaking to size fitting, links and keyboard input. Some
 * tests build RichText, ShapedText or TextLayout directly, others add components to nodes and
 * query them. For input, Tap and Type feed pointer and key events to the current input and then
 * run frames, and a field must have the focus before typing reaches it.
 */
#include "engine/text/text.h"

#include "engine/canvas/stage.h"
#include "engine/text/text_input.h"
#include "engine/text/text_layout.h"
#include "support/engine_test.h"

namespace qv {
namespace {

using testing::ElementsAre;

class TextTest : public test::EngineTest {
protected:
    Node& AddNode(Vec2 size) {
        return engine->Scene().Root().AddChild("node").Place(anchor::kCenter, {}, size);
    }

    void Tap(Vec2 point) {
        CurrentInput().PointerDown(engine->GetStage().ToWindow(point));
        CurrentInput().PointerUp(engine->GetStage().ToWindow(point));
        RunFrames(2);
    }
    void Type(std::string text, std::initializer_list<Key> keys = {}) {
        CurrentInput().TypeText(std::move(text));
        for (const Key key : keys) CurrentInput().KeyDown(key);
        RunFrames(2);
    }
};

TEST_F(TextTest, ReadsKnownTagsAndShowsTheRest) {
    // Unknown or malformed tags stay as text, such as a colour with the digit G, while stray
    // closing tags vanish and a sprite adds no letter to the plain text.
    const std::tuple<const char*, TextStyle, const char*> cases[] = {
        {"<b>a</b><i>b</i><color=#FF0000>c</color><link=\"x\">d</link>", {}, "abcd"},
        {"5<sprite=icons/coin><br>more", {}, "5\nmore"},
        {"1 < 2 <b>> 0</b> <what> <color=#GG0000> <", {}, "1 < 2 > 0 <what> <color=#GG0000> <"},
        {"</b></color>stray", {}, "stray"},
        {"<b>name</b>", {.isLiteral = true}, "<b>name</b>"},
        {"<b>ёж</b> ok", {.isUpperCase = true}, "ЁЖ OK"},
    };
    for (const auto& [source, style, plain] : cases) {
        EXPECT_EQ(AddNode({900, 200}).Add<Text>(source, style).PlainText(), plain);
    }
    RunFrames();

    const RichText nested =
        RichText::Parse("<color=#FF0000>a<color=#0000FF80><b>b</b></color>c</color>d", {});
    ASSERT_EQ(nested.spans.size(), 4u);
    // The last two hex digits are alpha: 0x80 is 128 of 255. Closing a colour returns to the one
    // around it, and outside all colour tags the span has none.
    EXPECT_EQ(nested.spans[1].color, Color::Hex(0x0000FF, 128.0f / 255));
    EXPECT_EQ(nested.spans[1].weight, FontWeight::ExtraBold);
    EXPECT_EQ(nested.spans[2].color, Color::Hex(0xFF0000));
    EXPECT_EQ(nested.spans[3].color, std::nullopt);
}

TEST_F(TextTest, BreaksLinesAtSpacesAndHyphensAndOnlyThenInsideWords) {
    const TextStyle style{.wraps = true};
    // Room for seven zeros and a little more but not for an eighth, so ten zeros split into seven
    // and three.
    const float width = TextLayout::Measure({"0000000", style}, style, {}).x + 10;
    const auto lines = [&](const char* source) {
        const ShapedText text(source, style);
        std::vector<std::u32string> found;
        for (const auto& line : TextLayout(text, style, {width, 1000}).lines) {
            found.push_back(text.rich.letters.substr(line.firstLetter, line.endLetter - line.firstLetter));
        }
        return found;
    };
    EXPECT_THAT(lines("one two   слово"), ElementsAre(U"one two", U"слово"));
    EXPECT_THAT(lines("когда-нибудь"), ElementsAre(U"когда-", U"нибудь"));
    EXPECT_THAT(lines("0000000000"), ElementsAre(U"0000000", U"000"));
    // A final newline opens one more empty line, and even an empty text has one line.
    EXPECT_THAT(lines("a\n\nb\n"), ElementsAre(U"a", U"", U"b", U""));
    EXPECT_THAT(lines(""), ElementsAre(U""));
}

TEST_F(TextTest, FitsThePreferredSizeAndShrinksBeforeItOverflows) {
    Node& node = AddNode({});
    Text& text = node.Add<Text>("Ежедневный подарок", TextStyle{.size = 60, .minSize = 30, .wraps = true});
    const Vec2 oneLine = text.PreferredSize();
    node.SetSize(oneLine);
    EXPECT_EQ(text.FittedFontSize(), 60);
    EXPECT_EQ(text.LineCount(), 1);
    EXPECT_EQ(text.PreferredSize(oneLine.x - 10).y, 2 * oneLine.y);

    node.SetSize(oneLine * Vec2{0.76f, 1});
    // At 45 the line takes 45 / 60 = 0.75 of its full width, which fits into 0.76; 46 would need
    // 0.767. The box is one full line high, so wrapping to two lines would force the size down to
    // 30.
    EXPECT_EQ(text.FittedFontSize(), 45);
    EXPECT_FALSE(text.IsOverflowing());

    node.SetSize({oneLine.x / 2, 1000});
    EXPECT_EQ(text.LineCount(), 2) << "it shrinks rather than break a word";
    node.SetSize({100, 1000});
    // Shrinking stops at minSize, so a box this narrow overflows.
    EXPECT_EQ(text.FittedFontSize(), 30);
    EXPECT_TRUE(text.IsOverflowing());
}

TEST_F(TextTest, EllipsisKeepsTheTextInsideItsBox) {
    const int ellipsis = Font::Of(FontWeight::Bold).Shape(U"…").front().id;
    for (const bool wraps : {false, true}) {
        const TextStyle style{.wraps = wraps, .hasEllipsis = true};
        const TextLayout layout({"a rather long name of some player or other", style}, style, {300, 130});
        EXPECT_EQ(layout.lines.size(), wraps ? 2u : 1u);
        EXPECT_EQ(layout.glyphs.back().id, ellipsis);
        EXPECT_LE(layout.lines.back().right, 300);
    }
}

TEST_F(TextTest, FindsLinksUnderAPoint) {
    Node& node = AddNode({900, 400}).SetAnchoredPosition({50, 300}).SetScale(0.5f);
    Text& text = node.Add<Text>("See <link=terms>terms</link>\nand <link=privacy>privacy</link>");
    const auto linkBefore = [&](int letter) {
        return text.LinkAt(node.ToCanvas().Point(text.CaretPosition(letter)));
    };
    // Letters count without the tags: "See " is 0 to 3, "terms" 4 to 8, the newline 9, "and " 10
    // to 13 and "privacy" 14 to 20.
    EXPECT_EQ(linkBefore(1), std::nullopt);
    EXPECT_EQ(linkBefore(6), "terms");
    EXPECT_EQ(linkBefore(16), "privacy");
    EXPECT_EQ(text.LinkAt({70, 390}), std::nullopt);
}

TEST_F(TextTest, InputEditsByLettersWhileItHasTheFocus) {
    TextInput& input = AddNode({600, 100}).Add<TextInput>(TextInputOptions{.characterLimit = 5});
    std::vector<std::string> values, submitted;
    input.OnValueChanged.Add([&](const std::string& value) { values.push_back(value); });
    input.OnSubmit.Add([&](const std::string& value) { submitted.push_back(value); });

    Type("ignored");
    Tap({});
    // The single-line field drops the newline and cuts at five letters, giving "ёжик!". Backspace
    // takes "!", two Lefts put the caret after "ж", Delete takes "и", and Backspace at the start
    // changes nothing and raises no event.
    Type("ёж\nик!!!", {Key::Backspace, Key::Left, Key::Left, Key::Delete, Key::Home, Key::Backspace});
    Type("<", {Key::Enter});
    // Close to the right edge of the 600 wide field, so the caret lands after the last letter. The
    // later tap at y = 500 misses the field and ends the focus, so the keys after it do nothing.
    Tap({290, 0});
    Type("z");
    Tap({0, 500});
    Type("", {Key::Backspace, Key::Enter});
    EXPECT_THAT(values, ElementsAre("ёжик!", "ёжик", "ёжк", "<ёжк", "<ёжкz"));
    EXPECT_THAT(submitted, ElementsAre("<ёжк"));
}

TEST_F(TextTest, InputKeepsItsCaretInSight) {
    for (const bool isMultiline : {false, true}) {
        Node& node = AddNode({400, 200});
        node.Add<TextInput>(TextInputOptions{.isMultiline = isMultiline}).Focus();
        Type("a message that is far too long for so small a field to show at once");
        // Home must come last, as the check after the loop expects the text back at its starting
        // position.
        for (const Key key : {Key::End, Key::Home}) {
            Type("", {key});
            EXPECT_TRUE(node.CanvasRect().Contains(node.Find("caret")->Position())) << isMultiline;
        }
        EXPECT_LT(node.Find("text")->AnchoredPosition().Length(), 0.01f);
        node.Destroy();
    }
}

}  // namespace
}  // namespace qv
