/*
 * Builds the controls from the basic kit pieces. A button is a look plus a behaviour: a face
 * function or a surface draws the look, and Pressable adds the hit area and tap sound through
 * MakeTappable, then the button component. Tabs, toggles and invisible buttons take the same path
 * and then switch off the click animation. The input field stands apart, as a surface with a
 * TextInput on it.
 */
#include "ui/theme/kit_controls.h"

#include "engine/canvas/hit_area.h"
#include "engine/layout/layout_element.h"
#include "engine/layout/stack_layout.h"
#include "engine/text/text_input.h"
#include "ui/localization/terms.h"

namespace qv::kit {

namespace {

constexpr float kSmallestTarget = 100;

std::string_view SpriteOf(Tone tone) {
    constexpr std::string_view kSprites[] = {"kit/button_green", "kit/button_violet", "kit/button_gold",
                                             "kit/button_blue",  "kit/button_rose",   "kit/button_grey"};
    // The tone's value is the index, so the sprites must stand in the order of the enumerators,
    // and a new tone needs its sprite at the same position.
    return kSprites[static_cast<int>(tone)];
}

ButtonComponentUi& ToggleSide(Node& node, bool showsOn) {
    Picture(node, showsOn ? "kit/toggle_on" : "kit/toggle_off");
    Picture(Child(node, "Knob", {88, 88}, {showsOn ? 35.0f : -35.0f, 0}), "kit/toggle_knob");
    // The picture shows the present state, but the sound belongs to the state that the tap leads
    // to.
    auto& button = Pressable(node, showsOn ? "toggle_off" : "toggle_on");
    button.isClickAnimEnable = false;
    return button;
}

}  // namespace

void MakeTappable(Node& node, std::string_view sound) {
    // A small control reaches beyond its picture, so that a finger can hit it.
    const auto reach = [](float length) {
        // A side of 80 gets 10 at either end and so reaches 100; a side of 100 or more gets
        // nothing. A size delta of 0 or less, as a node that stretches with its parent can have,
        // is left alone too.
        return length > 0 ? std::max(0.0f, kSmallestTarget - length) / 2 : 0;
    };
    node.Add<HitArea>(
        HitShape{.padding = Edges::Symmetric(reach(node.SizeDelta().x), reach(node.SizeDelta().y))});
    // The hit area is already in place, so an empty name gives a silent node that still takes
    // taps.
    if (sound.empty()) return;
    node.Add<TapSoundComponent>(std::vector<Sound>{{std::string(sound)}}).playOnPointerUp = true;
}

void PillFace(Node& node, const ButtonStyle& style) {
    // The measures below are shares of this height, so the pill keeps its proportions at any size.
    // At 140 the icon is 140 x 0.56 = 78.4 across and the font size is 140 x 0.41 = 57.4.
    const float height = node.Size().y;
    Surface(node, SpriteOf(style.tone));

    // The face lies above the lip.
    Node& face = node.AddChild("Face").Fill({height * 0.26f, height * 0.08f, height * 0.26f, height * 0.16f});
    face.Add<RowLayout>(StackStyle{.spacing = height * 0.1f});
    if (!style.icon.empty()) Picture(Child(face, "Icon", Vec2::All(height * 0.56f)), style.icon);
    if (style.term.empty()) return;

    Node& label = face.AddChild("Label");
    // A minimum of 0 lets the row narrow a long label instead of pushing past the face.
    label.Add<LayoutElement>(LayoutWishes{.minWidth = 0});
    Font font = kLight.Sized(height * 0.41f);
    // White on gold needs more help to be read than on the darker tones.
    if (style.tone == Tone::Gold) font.shadow.color = Color::Hex(0x9A5200, 0.9f);
    style.term == kValueTerm ? ValueLabel(label, font) : Label(label, style.term, font);
}

void RoundFace(Node& node, std::string_view icon, Color tint) {
    Surface(node, "kit/round_button");
    // A white tint means a colour picture, which fills more of the disc than a glyph: 0.76 x 104 =
    // 79.04 against 62.4 on the standard size.
    Picture(Child(node, "Icon", node.Size() * (tint == kWhite ? 0.76f : 0.6f)), icon, tint);
}

ButtonComponentUi& MainButton(Node& parent, std::string name, std::string_view term, std::string_view icon) {
    return Button(Child(parent, std::move(name), kButtonSize), {.term = term, .icon = icon});
}

ButtonComponentUi& SecondaryButton(Node& parent, std::string name, std::string_view term) {
    return Button(Child(parent, std::move(name), {kButtonSize.x, 120}), {.term = term, .tone = Tone::Violet});
}

ButtonComponentUi& TextButton(Node& node, std::string_view term, const TextStyle& font) {
    Label(node.AddChild("Label"), term, font);
    return Pressable(node);
}

ButtonComponentUi& InvisibleButton(Node& node) {
    auto& button = Pressable(node, "");
    button.isClickAnimEnable = false;
    button.hapticType = HapticTypes::None;
    return button;
}

ButtonComponentUi& CloseButton(Node& node) {
    Surface(node, "kit/close_button");
    return Pressable(node);
}

TabButton& Tab(Node& node, std::string_view term) {
    auto& tab = Pressable<TabButton>(node, "tab");
    tab.isClickAnimEnable = false;
    tab.face = &Surface(node, "kit/tab_off");
    tab.label = Label(node.AddChild("Label").Fill({20, 4, 20, 12}), term, kHeading.Sized(42)).textField;
    // Comes after the face and label are set, so that the tab has both when it takes its first
    // state.
    tab.SetSelected(false);
    return tab;
}

ToggleComponent& Toggle(Node& node) {
    auto& toggle = node.Add<ToggleComponent>();
    // The button that turns the toggle on is the one seen while it is off, so each side is built
    // with the opposite flag.
    toggle.onBtn = &ToggleSide(Child(node, "On", kToggleSize), false);
    toggle.offBtn = &ToggleSide(Child(node, "Off", kToggleSize), true);
    toggle.SetState(false);
    return toggle;
}

TextInput& InputField(Node& node, std::string_view placeholderTerm, int characterLimit, bool isMultiline) {
    Surface(node, "kit/input");
    // The placeholder is translated here, while building, and handed over as a finished string,
    // unlike a Label, which is given the term itself.
    return node.Add<TextInput>(TextInputOptions{
        .style = {.size = 44, .color = kInk, .align = TextAlign::Left},
        .placeholder = Terms::Current().Translate(std::string(placeholderTerm)),
        .characterLimit = characterLimit,
        .isMultiline = isMultiline,
    });
}

}  // namespace qv::kit
