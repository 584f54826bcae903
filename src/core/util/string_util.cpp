#include "core/util/string_util.h"

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/base/utf8.h"

namespace qv {

namespace {

constexpr std::string_view kKeyAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::string_view kFileNameSuffix = "724386";

template <std::size_t Count>
std::array<unsigned char, Count> SecureBytes() {
    std::array<unsigned char, Count> bytes{};
    if (RAND_bytes(bytes.data(), Count) != 1) throw std::runtime_error("The secure random source failed");
    return bytes;
}

std::string Hex(std::span<const unsigned char> bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string Without(std::string_view text, std::string_view unwanted) {
    std::string result(text);
    std::erase_if(result, [unwanted](char c) { return unwanted.find(c) != std::string_view::npos; });
    return result;
}

std::optional<std::vector<int>> ParseVersion(std::string_view text) {
    std::vector<int> numbers;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('.', start), text.size());
        int number = 0;
        const auto [stop, error] = std::from_chars(text.data() + start, text.data() + end, number);
        if (error != std::errc() || stop != text.data() + end || number < 0) return std::nullopt;
        numbers.push_back(number);
        start = end + 1;
    }
    if (numbers.size() < 2 || numbers.size() > 4) return std::nullopt;
    return numbers;
}

}  // namespace

std::string StringUtil::GenerateUUID() {
    auto bytes = SecureBytes<16>();
    bytes[6] = (bytes[6] & 0x0F) | 0x40;  // version 4
    bytes[8] = (bytes[8] & 0x3F) | 0x80;  // the standard variant
    std::string text = Hex(bytes);
    for (const std::size_t position : {8u, 13u, 18u, 23u}) text.insert(position, 1, '-');
    return text;
}

std::string StringUtil::GenerateKey(int length) {
    std::string key;
    while (std::ssize(key) < length) {
        // Drawing again, instead of wrapping round, keeps every character equally likely.
        const std::size_t index = SecureBytes<1>()[0] % 64;
        if (index < kKeyAlphabet.size()) key += kKeyAlphabet[index];
    }
    return key;
}

std::string StringUtil::EncodeSHA1(std::string_view text) {
    std::vector<unsigned char> utf32;
    for (const char32_t letter : unicode::Decode(text) + unicode::Decode(kFileNameSuffix)) {
        for (const int shift : {0, 8, 16, 24}) utf32.push_back(static_cast<unsigned char>(letter >> shift));
    }
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    SHA1(utf32.data(), utf32.size(), digest.data());
    return Hex(digest);
}

std::string StringUtil::AsTime(std::int64_t seconds) {
    const std::int64_t hours = std::abs(seconds / 3600);
    const std::int64_t rest = std::abs(seconds % 3600);
    if (hours == 0) return fmt::format("{:02}:{:02}", rest / 60, rest % 60);
    return fmt::format("{:02}:{:02}:{:02}", hours, rest / 60, rest % 60);
}

std::string StringUtil::ToShortView(int value, char decimalSeparator) {
    if (value < 1000) return std::to_string(value);
    const bool isMillions = value >= 1'000'000;
    const std::int64_t tenth = isMillions ? 100'000 : 100;
    const std::int64_t tenths = (value + tenth / 2) / tenth;
    const char unit = isMillions ? 'm' : 'k';
    if (tenths % 10 == 0) return fmt::format(" {}{}", tenths / 10, unit);
    return fmt::format(" {}{}{}{}", tenths / 10, decimalSeparator, tenths % 10, unit);
}

std::string StringUtil::WrapTag(std::string_view text, std::string_view tag) {
    return fmt::format("<{0}>{1}</{0}>", Without(tag, "<>"), text);
}

std::string StringUtil::Colorize(std::string_view text, std::string_view color) {
    return fmt::format("<color={}>{}</color>", color, text);
}

std::string StringUtil::RemoveSquareBrackets(std::string_view text) {
    return Without(text, "[]");
}

bool StringUtil::InSquareBrackets(std::string_view text) {
    bool isOpen = false;
    for (const char c : text) {
        if (c == ']' && isOpen) return true;
        if (c == '[') isOpen = true;
        if (c == '\n') isOpen = false;
    }
    return false;
}

std::optional<int> StringUtil::Compare2Version(std::string_view first, std::string_view second) {
    const auto a = ParseVersion(first);
    const auto b = ParseVersion(second);
    if (!a || !b) return std::nullopt;
    if (*a == *b) return 0;
    return *a < *b ? -1 : 1;
}

std::string StringUtil::ToUnderscore(std::string_view text) {
    std::u32string result;
    for (const char32_t letter : unicode::Decode(text)) {
        const char32_t lower = unicode::ToLower(letter);
        if (lower != letter && !result.empty()) result += U'_';
        result += lower;
    }
    return unicode::Encode(result);
}

}  // namespace qv
