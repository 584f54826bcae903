/*
 * Handles text by decoding it to one char32_t per code point, working on those and encoding the
 * result again. Lengths, substrings and case changes share Decode, so they agree on how broken
 * bytes count.
 */
#include "engine/base/utf8.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <iterator>

namespace qv::unicode {

namespace {

struct CaseRange {
    char32_t firstUpper;
    char32_t lastUpper;
    char32_t toLower;
};

// The Latin-1 capitals are split in two to leave out the multiplication sign between Ö and Ø,
// which has no case.
constexpr CaseRange kCaseRanges[] = {
    {U'A', U'Z', 0x20}, {U'À', U'Ö', 0x20}, {U'Ø', U'Þ', 0x20}, {U'Ѐ', U'Џ', 0x50}, {U'А', U'Я', 0x20},
};

std::string MapLetters(std::string_view text, char32_t (*map)(char32_t)) {
    std::u32string letters = Decode(text);
    std::ranges::transform(letters, letters.begin(), map);
    return Encode(letters);
}

}  // namespace

std::u32string Decode(std::string_view text) {
    if (utf8::is_valid(text)) return utf8::utf8to32(text);
    // The added blank turns a sequence cut off at the end into an ordinary broken one.
    std::u32string letters = utf8::utf8to32(utf8::replace_invalid(std::string(text) + ' '));
    // Takes off only the added blank; one that the text itself ended with sits before it and
    // stays.
    if (letters.back() == U' ') letters.pop_back();
    return letters;
}

std::string Encode(std::u32string_view text) {
    return utf8::utf32to8(text);
}

int Length(std::string_view text) {
    return static_cast<int>(Decode(text).size());
}

std::vector<std::string> Letters(std::string_view text) {
    std::vector<std::string> letters;
    for (const char32_t letter : Decode(text)) letters.push_back(Encode({&letter, 1}));
    return letters;
}

std::string Substring(std::string_view text, int start, int count) {
    const std::u32string letters = Decode(text);
    // A start past the end would make substr throw; clamped, it yields an empty text. A negative
    // start becomes 0 without shortening `count`: -2 and 3 give the first three letters.
    const std::size_t first = std::clamp(start, 0, static_cast<int>(letters.size()));
    return Encode(letters.substr(first, count < 0 ? std::u32string::npos : count));
}

char32_t ToUpper(char32_t letter) {
    for (const CaseRange& range : kCaseRanges) {
        // For small code points the unsigned subtraction wraps to a huge value, which fails the
        // range test as it should.
        const char32_t upper = letter - range.toLower;
        if (upper >= range.firstUpper && upper <= range.lastUpper) return upper;
    }
    return letter;
}

char32_t ToLower(char32_t letter) {
    for (const CaseRange& range : kCaseRanges) {
        if (letter >= range.firstUpper && letter <= range.lastUpper) return letter + range.toLower;
    }
    return letter;
}

std::string ToUpper(std::string_view text) {
    // The parameter type of MapLetters selects the single-letter overload.
    return MapLetters(text, ToUpper);
}

std::string ToLower(std::string_view text) {
    return MapLetters(text, ToLower);
}

}  // namespace qv::unicode
