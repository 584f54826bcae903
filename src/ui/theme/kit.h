#pragma once

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "engine/text/text.h"
#include "ui/dialogs/sortable_ui_container.h"
#include "ui/localization/localized_text_field_component.h"
#include "ui/sound/sound_component.h"
#include "ui/text/text_field_component.h"
#include "ui/theme/palette.h"
#include "ui/widgets/progress_bar.h"

// The theme kit, from which layout functions build every view: this file, kit_controls.h and
// kit_dialog.h. A kit function dresses the node that it is given, in the rectangle that the node has:
//
//     kit::Label(card.AddChild("Day").DockTop(16, 50), "daily_gift/day", kit::kCaption);
//     kit::Picture(kit::Child(card, "Icon", {160, 160}), "icons/coin");
namespace qv::kit {

// A child of a fixed size, its middle `offset` away from a point of the parent.
Node& Child(Node& parent, std::string name, Vec2 size, Vec2 offset = {}, Vec2 anchor = anchor::kCenter);

// --- Pictures and surfaces

// Keeps its shape inside the rectangle.
Image& Picture(Node& node, std::string_view sprite, Color tint = kWhite);

// Stretches a kit sprite so that its body fills the rectangle and its shadow falls outside.
Image& Surface(Node& node, std::string_view sprite, Color tint = kWhite);

// A tile or list row on a window. SetSprite switches between the first two.
inline constexpr std::string_view kCard = "kit/card";
inline constexpr std::string_view kCardSelected = "kit/card_selected";
inline constexpr std::string_view kCardRaised = "kit/card_white";
Image& Card(Node& node, std::string_view sprite = kCard);

// A dark pill that carries white text over a picture.
Image& Plate(Node& node, float opacity = 0.55f);

struct GiftBox {
    Image* box;
    Image* lid;  // turns about its hinge
};
inline constexpr int kGiftLooks = 8;
GiftBox Gift(Node& node, int look);

// --- Texts

// The term that shows just its parameter "VALUE": for numbers, times and words.
inline constexpr std::string_view kValueTerm = "misc/value";

LocalizedTextFieldComponent& Label(Node& node, std::string_view term, const TextStyle& font);

// Empty until it is given `Apply(ValueParam(...))`, as often as needed.
LocalizedTextFieldComponent& ValueLabel(Node& node, const TextStyle& font);

// Untranslated; set with SetText.
TextFieldComponent& PlainLabel(Node& node, const TextStyle& font, std::string text = {});

// A value on a dark pill, as under a round button; and on a rose badge.
LocalizedTextFieldComponent& Tag(Node& node, std::string_view term = kValueTerm);
// A tag's place under a round side button of 132 units, from its bottom.
inline constexpr Vec2 kSideTagSize{104, 46};
inline constexpr Vec2 kSideTagOffset{0, -8};
LocalizedTextFieldComponent& Badge(Node& node, std::string_view term = kValueTerm);

// --- Bars and lists

enum class Ground { Window, Picture };

// The node needs a fixed height.
ProgressBar& Bar(Node& node, Ground ground, std::string_view fill = "kit/bar_fill");

// Line the node's children up, centred. A child made by kit::Child keeps its size; a plain AddChild is as
// long as its content and as broad as the line.
Node& Row(Node& node, float spacing);
Node& Column(Node& node, float spacing);

// A column that scrolls inside the node's rectangle; rows go into its Content().
ScrollView& ScrollList(Node& node, float spacing);

// A child of a column, as wide as the column.
Node& Line(Node& column, std::string name, float height);

// --- Screens

// Gives the node a canvas of its own in that layer, on top of those enabled before it.
SortableUiContainer& Layer(Node& node, SortingLayer layer);

// A child that stays on the play column; `parent` covers the window.
Node& SafeArea(Node& parent);

// --- Sounds

SoundComponent& Sounds(Node& node, std::initializer_list<std::string_view> clips);
DedicatedSoundComponent& Music(Node& node, std::string_view clip);

}  // namespace qv::kit
