/*
 * Reads a command line from the left, one blank-separated word at a time. _rest views the part not
 * yet taken and is kept trimmed at both ends, so it is empty exactly when no word is left. It does
 * not own the text, which has to outlive the object. The typed readers build on Word, so a word
 * that turns out to be malformed has already been taken when they raise.
 */
#include "drive/arguments.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>
#include <utility>

namespace qv::drive {

namespace {

constexpr std::string_view kBlanks = " \t\r\n";

// Some thirty years in seconds, which the clock can still count in nanoseconds.
constexpr double kLargestNumber = 1e9;

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<double> ParseNumber(std::string_view word) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    // The whole word has to be a number, so "12px" is refused. from_chars also reads "inf" and
    // "nan"; the negated comparison turns both away, as a comparison with NaN is false.
    if (error != std::errc{} || end != word.end() || !(std::abs(value) <= kLargestNumber)) return {};
    return value;
}

}  // namespace

Arguments::Arguments(std::string_view text) : _rest(Trimmed(text)) {}

std::string_view Arguments::NextWord() const {
    return _rest.substr(0, _rest.find_first_of(kBlanks));
}

bool Arguments::IsNumberNext() const {
    return ParseNumber(NextWord()).has_value();
}

bool Arguments::Skip(std::string_view words) {
    // Reads ahead on a copy, so a partial match takes nothing: looking for "a b" in "a c" returns
    // false and leaves both words.
    Arguments ahead = *this;
    for (Arguments wanted(words); !wanted.IsEmpty();) {
        if (ahead.IsEmpty() || ahead.Word() != wanted.Word()) return false;
    }
    *this = ahead;
    return true;
}

std::string Arguments::Word() {
    if (IsEmpty()) throw UsageError("an argument is missing");
    std::string word(NextWord());
    _rest = Trimmed(_rest.substr(word.size()));
    return word;
}

std::string Arguments::OneOf(std::initializer_list<std::string_view> choices) {
    std::string word = Word();
    if (std::ranges::find(choices, word) == choices.end())
        throw UsageError(fmt::format("'{}' is not a choice", word));
    return word;
}

double Arguments::Number() {
    const std::string word = Word();
    if (const auto value = ParseNumber(word)) return *value;
    throw UsageError(fmt::format("'{}' is not a number in range", word));
}

double Arguments::Seconds() {
    const double seconds = Number();
    if (seconds < 0) throw UsageError("time does not run backwards");
    return seconds;
}

int Arguments::Count() {
    const double count = Number();
    if (count < 0 || count != std::floor(count)) throw UsageError(fmt::format("{} is not a count", count));
    // The cast cannot overflow, because ParseNumber stops at 1e9 and a 32-bit int reaches
    // 2,147,483,647.
    return static_cast<int>(count);
}

Vec2 Arguments::Point() {
    const auto x = static_cast<float>(Number());
    return {x, static_cast<float>(Number())};
}

std::string Arguments::Rest() {
    if (IsEmpty()) throw UsageError("an argument is missing");
    return std::string(std::exchange(_rest, {}));
}

void Arguments::End() const {
    if (!IsEmpty()) throw UsageError(fmt::format("'{}' is too much", _rest));
}

}  // namespace qv::drive
