/*
 * Implements the basic pieces from which views are built. Child, Line and SafeArea make a node
 * under a parent, while the other public functions dress a node that they are given, and return
 * the part that the caller goes on to set up. Surfaces look up their shadow margin in one table,
 * and cards, plates, tags, badges and bars are all built on them. Nothing is remembered between
 * calls.
 */
#include "ui/theme/kit.h"

#include <fmt/format.h>

#include "engine/canvas/canvas.h"
#include "engine/layout/layout_element.h"
#include "engine/layout/size_fitter.h"
#include "engine/layout/stack_layout.h"
#include "ui/widgets/play_column.h"

namespace qv::kit {

namespace {

// The room that a sprite keeps around its body for a shadow.
float MarginOf(std::string_view sprite) {
    static constexpr std::pair<std::string_view, float> kMargins[] = {
        {"kit/window", 36},       {"kit/ribbon", 20},       {"kit/button_", 20},
        {"kit/round_button", 20}, {"kit/card_white", 16},   {"kit/close_button", 12},
        {"kit/toggle_knob", 12},  {"kit/shadow_soft", 32},  {"level/word_plate", 12},
        {"level/wheel", 30},      {"level/letter_disc", 8},
    };
    if (sprite == "kit/tooltip") return 20;
    for (const auto& [prefix, margin] : kMargins) {
        // Prefixes let one entry serve a family: "kit/button_green" matches "kit/button_" and gets
        // 20. A name without an entry gets 0, as "kit/card" does, being shorter than
        // "kit/card_white". A new sprite with a shadow needs an entry, or its body will shrink
        // inside the rectangle.
        if (sprite.starts_with(prefix)) return margin;
    }
    return 0;
}

LocalizedTextFieldComponent& SmallValue(Node& node, std::string_view term) {
    Node& text = node.AddChild("Value").Fill(Edges::Symmetric(10, 2));
    return term == kValueTerm ? ValueLabel(text, kTag) : Label(text, term, kTag);
}

}  // namespace

Node& Child(Node& parent, std::string name, Vec2 size, Vec2 offset, Vec2 anchor) {
    return parent.AddChild(std::move(name)).Place(anchor, offset, size);
}

Image& Picture(Node& node, std::string_view sprite, Color tint) {
    return node.Add<Image>(sprite, tint).SetFit(ImageFit::Contain);
}

Image& Surface(Node& node, std::string_view sprite, Color tint) {
    // The outset draws the picture larger than the node: "kit/window" has a margin of 36, so on a
    // node 920 wide it is drawn 920 + 2 x 36 = 992 wide.
    return node.Add<Image>(sprite, tint).SetOutset(MarginOf(sprite));
}

Image& Card(Node& node, std::string_view sprite) {
    return Surface(node, sprite);
}

Image& Plate(Node& node, float opacity) {
    return Surface(node, "kit/pill", kInk.WithAlpha(opacity));
}

GiftBox Gift(Node& node, int look) {
    constexpr Vec2 kHinge{0.13f, 0.5f};
    // A C++ remainder takes the sign of the dividend, so 8 is added and the remainder taken again
    // to land in 0 to 7. A look of -3 gives -3 + 8 = 5, and 11 gives 3 + 8 = 11, then 3.
    const int index = (look % kGiftLooks + kGiftLooks) % kGiftLooks;
    Image& box = Picture(node.AddChild("Box"), fmt::format("gifts/box_{}", index));
    Image& lid = Picture(node.AddChild("Lid").SetPivot(kHinge), fmt::format("gifts/lid_{}", index));
    return {&box, &lid};
}

LocalizedTextFieldComponent& Label(Node& node, std::string_view term, const TextStyle& font) {
    // The inner Add runs first, since the field needs the Text that it will write to.
    return node.Add<LocalizedTextFieldComponent>(node.Add<Text>("", font), std::string(term));
}

LocalizedTextFieldComponent& ValueLabel(Node& node, const TextStyle& font) {
    LocalizedTextFieldComponent& field = Label(node, kValueTerm, font);
    // Fills the placeholder with nothing, so that it does not show before the first real value
    // arrives.
    field.Apply(ValueParam(""));
    return field;
}

TextFieldComponent& PlainLabel(Node& node, const TextStyle& font, std::string text) {
    return node.Add<TextFieldComponent>(node.Add<Text>(std::move(text), font));
}

LocalizedTextFieldComponent& Tag(Node& node, std::string_view term) {
    Plate(node, 1);
    return SmallValue(node, term);
}

LocalizedTextFieldComponent& Badge(Node& node, std::string_view term) {
    Surface(node, "kit/badge");
    return SmallValue(node, term);
}

ProgressBar& Bar(Node& node, Ground ground, std::string_view fill) {
    constexpr float kInset = 6;
    Surface(node, ground == Ground::Window ? "kit/bar_track_light" : "kit/bar_track");
    Node& fillNode = node.AddChild("Groove").Fill(Edges::All(kInset)).AddChild("Fill");
    Surface(fillNode, fill);
    // The height is read once, while building, so the node must have its final height by now. A
    // node 40 high gets a fill of 40 - 2 x 6 = 28.
    return node.Add<ProgressBar>(fillNode, node.Size().y - 2 * kInset);
}

Node& Row(Node& node, float spacing) {
    return node.Add<RowLayout>(StackStyle{.spacing = spacing}).GetNode();
}

Node& Column(Node& node, float spacing) {
    return node.Add<ColumnLayout>(StackStyle{.spacing = spacing}).GetNode();
}

ScrollView& ScrollList(Node& node, float spacing) {
    ScrollView& scroll = ScrollView::Build(node);
    // The padding leaves room for the rows' shadows inside the clipping.
    scroll.Content().Add<ColumnLayout>(
        StackStyle{.spacing = spacing, .padding = Edges::All(12), .alignment = anchor::kTop});
    // The content takes the height of its rows, and it scrolls once that exceeds the view.
    scroll.Content().Add<SizeFitter>(FitAxes::Height);
    return scroll;
}

Node& Line(Node& column, std::string name, float height) {
    Node& line = column.AddChild(std::move(name)).DockTop(0, height);
    // A layout goes by these wishes and not by the docked height. With the minimum equal to the
    // preferred height, a crowded column cannot squeeze the line.
    line.Add<LayoutElement>(LayoutWishes{.minHeight = height, .preferredHeight = height});
    return line;
}

SortableUiContainer& Layer(Node& node, SortingLayer layer) {
    return node.Add<SortableUiContainer>(node.Add<Canvas>(), layer);
}

Node& SafeArea(Node& parent) {
    return parent.AddChild("Safe").Add<PlayColumn>().GetNode();
}

SoundComponent& Sounds(Node& node, std::initializer_list<std::string_view> clips) {
    auto& component = node.Add<SoundComponent>();
    // The order of the clips is kept, and callers count on it: DialogShell passes the show sound
    // first and the hide sound second.
    for (const std::string_view clip : clips) component.sounds.push_back({std::string(clip)});
    return component;
}

DedicatedSoundComponent& Music(Node& node, std::string_view clip) {
    return node.Add<DedicatedSoundComponent>(
        std::vector<Sound>{{std::string(clip), AudioGroup::Music, SoundPriorityType::HIGHEST, 1, 1, true}});
}

}  // namespace qv::kit
