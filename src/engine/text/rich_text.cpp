/*
 * Turns tagged UTF-8 into bare letters and the spans that carry their look. The parser walks the
 * code points once: a tag it knows changes the current state and closes the span, and the next
 * letter opens a new span from that state. The spans therefore follow each other without gaps, and
 * a style tag with no letters after it leaves none.
 */
#include "engine/text/rich_text.h"

#include <charconv>
#include <utility>

#include "engine/base/utf8.h"

namespace qv {

namespace {

std::optional<Color> ParseColor(std::string_view text) {
    if (text == "white") return Color::White();
    if (text == "black") return Color::Black();
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // The parse stops at the first character that is not a hex digit, so one bad digit rejects the
    // whole value.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    return text.size() == 7 ? Color::Hex(value)
                            : Color::Hex(value >> 8, static_cast<float>(value & 0xFF) / 255);
}

class Parser {
public:
    explicit Parser(const TextStyle& style) : _style(style) {}

    RichText Parse(std::u32string_view text) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            // A tag must reach its '>' before another '<'. In "a < b <b>" the first '<' meets the
            // second one, so it is kept as a letter.
            const std::size_t end =
                text[i] == '<' && !_style.isLiteral ? text.find_first_of(U"<>", i + 1) : text.npos;
            if (end != text.npos && text[end] == '>' &&
                ReadTag(unicode::Encode(text.substr(i + 1, end - i - 1)))) {
                i = end;
                _isSpanOpen = false;
            } else if (text[i] != '\r') {
                Append(text[i] == '\t' ? U' ' : text[i]);
            }
        }
        return std::move(_result);
    }

private:
    bool ReadTag(std::string_view tag) {
        if (const std::size_t equals = tag.find('='); equals != tag.npos) {
            std::string_view value = tag.substr(equals + 1);
            if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) {
                value = value.substr(1, value.size() - 2);
            }
            return ReadValueTag(tag.substr(0, equals), value);
        }
        const bool isClosing = tag.starts_with('/');
        const std::string_view name = tag.substr(isClosing ? 1 : 0);
        // Depths let tags nest: in "<b><b>x</b>y</b>" the y is still bold. The floor of 0 keeps a
        // stray closing tag from cancelling a later opening one.
        if (int* depth = name == "b"   ? &_bold
                         : name == "i" ? &_slanted
                         : name == "u" ? &_underlined
                                       : nullptr) {
            *depth = std::max(0, *depth + (isClosing ? -1 : 1));
        } else if (tag == "/color") {
            if (!_colors.empty()) _colors.pop_back();
        } else if (tag == "/link") {
            _link.reset();
        } else if (tag == "br") {
            Append('\n');
        } else {
            return false;
        }
        return true;
    }

    bool ReadValueTag(std::string_view name, std::string_view value) {
        // A colour that cannot be read falls through to the last branch, so its tag is shown as
        // text.
        if (const auto color = name == "color" ? ParseColor(value) : std::nullopt) {
            _colors.push_back(*color);
        } else if (name == "link") {
            _link = value;
        } else if (name == "sprite") {
            // The sprite needs a span to itself: the open one ends here, and Parse ends the
            // sprite's own after the tag.
            _isSpanOpen = false;
            Append(RichText::kSpriteLetter);
            _result.spans.back().sprite = value;
        } else {
            return false;
        }
        return true;
    }

    void Append(char32_t letter) {
        if (!std::exchange(_isSpanOpen, true)) {
            _result.spans.push_back({.start = static_cast<int>(_result.letters.size()),
                                     .weight = _bold > 0 ? FontWeight::ExtraBold : _style.weight,
                                     .isSlanted = _slanted > 0,
                                     .isUnderlined = _underlined > 0 || _link,
                                     .color = _colors.empty() ? std::nullopt : std::optional(_colors.back()),
                                     .link = _link});
        }
        _result.letters += _style.isUpperCase ? unicode::ToUpper(letter) : letter;
        ++_result.spans.back().length;
    }

    // Only a reference, so the style must outlive the parser.
    const TextStyle& _style;
    RichText _result;
    bool _isSpanOpen = false;
    int _bold = 0;
    int _slanted = 0;
    int _underlined = 0;
    std::vector<Color> _colors;
    std::optional<std::string> _link;
};

}  // namespace

RichText RichText::Parse(std::string_view text, const TextStyle& style) {
    return Parser(style).Parse(unicode::Decode(text));
}

}  // namespace qv
