#pragma once

#include "ui/buttons/button_component_ui.h"
#include "ui/buttons/toggle_component.h"
#include "ui/theme/kit.h"
#include "ui/widgets/tab_button.h"

namespace qv {
class TextInput;
}

namespace qv::kit {

// Green is the one main action of a view.
enum class Tone { Green, Violet, Gold, Blue, Rose, Grey };

inline constexpr Vec2 kButtonSize{560, 140};
inline constexpr Vec2 kSmallButtonSize{260, 110};
inline constexpr Vec2 kRoundButtonSize{104, 104};
inline constexpr Vec2 kToggleSize{150, 80};

struct ButtonStyle {
    std::string_view term;  // kValueTerm for a price or a number
    Tone tone = Tone::Green;
    std::string_view icon;  // left of the label
};

// The looks of the buttons below, for a node that has none of the behaviour. The node needs a fixed height.
void PillFace(Node& node, const ButtonStyle& style);
void RoundFace(Node& node, std::string_view icon, Color tint);
void MakeTappable(Node& node, std::string_view sound);

// Makes a button, of any class, of a node that already has its look. An empty sound is none.
template <class T = ButtonComponentUi>
T& Pressable(Node& node, std::string_view sound = "button") {
    MakeTappable(node, sound);
    return node.Add<T>();
}

template <class T = ButtonComponentUi>
T& Button(Node& node, const ButtonStyle& style) {
    PillFace(node, style);
    return Pressable<T>(node);
}

// A white disc with a glyph in `tint`, or with a colour picture when the tint is white.
template <class T = ButtonComponentUi>
T& RoundButton(Node& node, std::string_view icon, Color tint = kViolet) {
    RoundFace(node, icon, tint);
    return Pressable<T>(node);
}

// These add a child of the standard size, for a column or a row.
ButtonComponentUi& MainButton(Node& parent, std::string name, std::string_view term,
                              std::string_view icon = {});
ButtonComponentUi& SecondaryButton(Node& parent, std::string name, std::string_view term);

// Only a label: the quiet way out ("No, thanks").
ButtonComponentUi& TextButton(Node& node, std::string_view term, const TextStyle& font = kCaption.Sized(42));

// Unseen and silent, without the punch: for a backdrop, or "tap anywhere".
ButtonComponentUi& InvisibleButton(Node& node);

ButtonComponentUi& CloseButton(Node& node);
TabButton& Tab(Node& node, std::string_view term);
ToggleComponent& Toggle(Node& node);

TextInput& InputField(Node& node, std::string_view placeholderTerm, int characterLimit,
                      bool isMultiline = false);

}  // namespace qv::kit
