#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qv::content {

// A malformed content file. The message reads "file:line: what is wrong".
class ContentError : public std::runtime_error {
public:
    ContentError(std::string_view fileName, int line, std::string_view problem);
};

// Walks a content file line by line and field by field, passing over blank lines and lines that
// start with '#'. Fields are separated by spaces. The file name and the text must outlive it.
class ContentLines {
public:
    ContentLines(std::string_view fileName, std::string_view text);

    // Moves to the next line; false at the end of the file. Fields left unread are an error.
    bool Next();
    bool HasField() const { return !_line.empty(); }
    // Consumes the next field only if it is this keyword.
    bool Accept(std::string_view keyword);

    // `what` names the expected field in the error that a missing or malformed one raises.
    std::string_view Field(std::string_view what);
    std::string_view Rest(std::string_view what);
    int Number(std::string_view what) { return ToNumber(Field(what), what); }
    std::string_view Word(std::string_view what) { return ToWord(Field(what)); }

    // A whole number from 0 to 9999.
    int ToNumber(std::string_view field, std::string_view what) const;
    // One or more lower-case Latin or Cyrillic letters.
    std::string_view ToWord(std::string_view field) const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    std::string_view _fileName;
    std::string_view _unread;
    std::string_view _line;
    int _lineNumber = 0;
};

// The letters of a UTF-8 word, one text each.
std::vector<std::string> SplitLetters(std::string_view word);

}  // namespace qv::content
