/*
 * Holds the parts of Archive that need no template: splitting the field names that QV_FIELDS
 * supplies, and storing a Color as text.
 */
#include "core/records/archive.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/base/math.h"

namespace qv {

// Cuts one name off the front and leaves the rest for the next call: "type, amount" gives "type"
// and leaves ", amount", whose separators the next call skips.
std::string_view Archive::TakeName(std::string_view& names) {
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(name.size());
    return name;
}

Color ParseColor(std::string_view text) {
    constexpr Color kTransparent{0, 0, 0, 0};
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return kTransparent;
    std::uint32_t digits = 0;
    const char* end = text.data() + text.size();
    // Parsing must reach the end, so a stray character makes the whole text transparent.
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return kTransparent;
    // For "#FF800080" the shift leaves FF8000 as the colour, and the low byte 80 becomes an alpha
    // of 128/255.
    return text.size() == 7 ? Color::Hex(digits)
                            : Color::Hex(digits >> 8, static_cast<float>(digits & 0xFF) / 255);
}

void Transfer(Archive& archive, Color& color) {
    // Clamping keeps a channel to two digits; 0.5 becomes 128, written as 80.
    const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255); };
    std::string text =
        fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
    archive.Value(text);
    if (archive.IsReading()) color = ParseColor(text);
}

}  // namespace qv
