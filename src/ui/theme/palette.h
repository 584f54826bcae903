#pragma once

#include "engine/text/text_style.h"

namespace qv::kit {

inline constexpr Color kInk = Color::Hex(0x2F2755);
inline constexpr Color kMuted = Color::Hex(0x6F679A);
inline constexpr Color kViolet = Color::Hex(0x7367F0);
inline constexpr Color kBlue = Color::Hex(0x009BDA);
inline constexpr Color kGold = Color::Hex(0xFFAE22);
inline constexpr Color kRose = Color::Hex(0xF0426B);
inline constexpr Color kGreen = Color::Hex(0x25B557);
inline constexpr Color kLilac = Color::Hex(0xE6E1FF);
inline constexpr Color kNight = Color::Hex(0x14103A);
inline constexpr Color kWhite = Color::White();

// The text styles. Each shrinks to fit its rectangle.
struct Font : TextStyle {
    constexpr Font Sized(float newSize) const {
        Font font = *this;
        font.minSize = minSize * newSize / size;
        font.size = newSize;
        font.shadow.offset = shadow.offset * (newSize / size);
        return font;
    }
    constexpr Font Colored(Color newColor) const { return With(&TextStyle::color, newColor); }
    constexpr Font Aligned(TextAlign newAlign) const { return With(&TextStyle::align, newAlign); }
    constexpr Font Wrapped() const { return With(&TextStyle::wraps, true); }
    constexpr Font UpperCase() const { return With(&TextStyle::isUpperCase, true); }

    // For anything that a player wrote: no tags, and cut off when it is too long.
    constexpr Font Literal() const {
        return With(&TextStyle::isLiteral, true).With(&TextStyle::hasEllipsis, true);
    }

    template <class T>
    constexpr Font With(T TextStyle::*field, T value) const {
        Font font = *this;
        font.*field = value;
        return font;
    }
};

// On a window.
inline constexpr Font kHeading{{.size = 56, .minSize = 34, .weight = FontWeight::ExtraBold, .color = kInk}};
inline constexpr Font kBody{{.size = 44, .minSize = 30, .color = kInk, .wraps = true}};
inline constexpr Font kCaption{{.size = 36, .minSize = 24, .color = kMuted}};

// White with a shadow: on a picture, a backdrop, a button or a ribbon.
inline constexpr Font kLight{
    {.size = 60, .minSize = 32, .weight = FontWeight::ExtraBold, .shadow = {kInk.WithAlpha(0.35f), {0, -4}}}};

// White and small, on a plate or a badge.
inline constexpr Font kTag{{.size = 32, .minSize = 20, .weight = FontWeight::ExtraBold}};

}  // namespace qv::kit
