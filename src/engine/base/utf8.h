#pragma once

#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8; lengths and indexes count code points. Broken bytes read as U+FFFD.
namespace qv::unicode {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

int Length(std::string_view text);

// Each code point as a text of its own.
std::vector<std::string> Letters(std::string_view text);

// Clamped to the text; a negative count means all the rest.
std::string Substring(std::string_view text, int start, int count = -1);

// Latin (with Latin-1) and Cyrillic letters change case; everything else stays.
char32_t ToUpper(char32_t letter);
char32_t ToLower(char32_t letter);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

}  // namespace qv::unicode
