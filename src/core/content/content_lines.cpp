/*
 * Cuts a text into lines and fields by moving string views over it, and turns every malformed
 * input into a ContentError that carries the file and line. Next loads a line, Field, Accept and
 * Rest eat it from the front, and ToNumber and ToWord check a field already taken. Because Next
 * refuses a line with something left over, a reader must consume each line fully before it moves
 * on.
 */
#include "core/content/content_lines.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

namespace qv::content {
namespace {

constexpr int kLargestNumber = 9999;

// Carriage returns are cut at the end only, so files with Windows line ends read the same. Tabs
// stay and become part of a field.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// The size in bytes of the lower-case letter that the text starts with, or 0.
size_t LowerCaseLetterSize(std::string_view text) {
    // The text must not be empty. For example, "д" is the bytes D0 B4, which falls in the first
    // range and gives 2.
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead >= 'a' && lead <= 'z') return 1;
    if (text.size() < 2) return 0;
    const auto trail = static_cast<unsigned char>(text[1]);
    const bool firstHalf = lead == 0xD0 && trail >= 0xB0 && trail <= 0xBF;   // а to п
    const bool secondHalf = lead == 0xD1 && trail >= 0x80 && trail <= 0x8F;  // р to я
    return firstHalf || secondHalf ? 2 : 0;
}

}  // namespace

ContentError::ContentError(std::string_view fileName, int line, std::string_view problem)
    : std::runtime_error(fmt::format("{}:{}: {}", fileName, line, problem)) {}

ContentLines::ContentLines(std::string_view fileName, std::string_view text)
    : _fileName(fileName), _unread(text) {}

bool ContentLines::Next() {
    if (HasField()) Fail(fmt::format("unexpected '{}'", _line));
    while (!_unread.empty()) {
        // The last line may lack a line break: find then gives npos, and both min calls hold the
        // cut to the text's size. For "ab\ncd" the first pass removes 3 bytes and the second the
        // remaining 2.
        const size_t end = std::min(_unread.find('\n'), _unread.size());
        const std::string_view line = Trim(_unread.substr(0, end));
        _unread.remove_prefix(std::min(end + 1, _unread.size()));
        // Counted before the skip below, so that blank lines and '#' lines still count in the
        // reported numbers.
        ++_lineNumber;
        if (line.empty() || line.front() == '#') continue;
        _line = line;
        return true;
    }
    return false;
}

bool ContentLines::Accept(std::string_view keyword) {
    // Compares the whole first field, so a longer field that merely starts with the keyword is not
    // taken, and a failed match consumes nothing.
    if (_line.substr(0, _line.find(' ')) != keyword) return false;
    Field(keyword);
    return true;
}

std::string_view ContentLines::Field(std::string_view what) {
    if (!HasField()) Fail(fmt::format("expected {}", what));
    const std::string_view field = _line.substr(0, _line.find(' '));
    // Trimming again lets several spaces separate two fields and keeps the line from starting with
    // a space, so a non-empty line always yields a non-empty field.
    _line = Trim(_line.substr(field.size()));
    return field;
}

std::string_view ContentLines::Rest(std::string_view what) {
    if (!HasField()) Fail(fmt::format("expected {}", what));
    const std::string_view rest = _line;
    _line = {};
    return rest;
}

int ContentLines::ToNumber(std::string_view field, std::string_view what) const {
    int number = 0;
    const char* const end = field.data() + field.size();
    const auto [stop, error] = std::from_chars(field.data(), end, number);
    // from_chars stops at the first character that does not fit, so "12a" is caught by stop !=
    // end. It does accept a minus sign, hence the check for negatives.
    if (error != std::errc() || stop != end || number < 0 || number > kLargestNumber) {
        Fail(fmt::format("expected {}, found '{}'", what, field));
    }
    return number;
}

std::string_view ContentLines::ToWord(std::string_view field) const {
    std::string_view rest = field;
    // The body runs at least once, so that an empty field fails too.
    do {
        const size_t size = rest.empty() ? 0 : LowerCaseLetterSize(rest);
        if (size == 0) Fail(fmt::format("'{}' is not a word of lower-case letters", field));
        rest.remove_prefix(size);
    } while (!rest.empty());
    return field;
}

void ContentLines::Fail(std::string_view problem) const {
    throw ContentError(_fileName, std::max(_lineNumber, 1), problem);
}

std::vector<std::string> SplitLetters(std::string_view word) {
    std::vector<std::string> letters;
    letters.reserve(word.size());
    for (const char byte : word) {
        // UTF-8 continuation bytes have the form 10xxxxxx and join the letter before them: the 6
        // bytes of "кот" give 3 texts. A continuation byte at the very start opens a text of its
        // own, so back() has something to refer to.
        const bool continues = (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
        if (!continues || letters.empty()) letters.emplace_back();
        letters.back() += byte;
    }
    return letters;
}

}  // namespace qv::content
