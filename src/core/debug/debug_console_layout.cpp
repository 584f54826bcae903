/*
 * Builds the console's node tree and connects it to the DebugConsole component. The component sits
 * on the given node and the visible parts on a child window, so hiding the window leaves the
 * component's own node active to hear the key that opens it. The window starts hidden.
 */
#include "core/debug/debug_console.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/clip_rect.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "engine/text/text_input.h"

namespace qv {

namespace {

// Puts the console above canvases with a lower sorting order.
constexpr int kSortingOrder = 30000;
constexpr Color kPanel = Color::Hex(0x17132B, 0.95f);
constexpr Color kField = Color::Hex(0x2F2755);
constexpr Color kAccent = Color::Hex(0xFFAE22);
constexpr Color kOutput = Color::Hex(0xDDD8F5);

// The console joins its lines oldest first, so aligning the text to the bottom keeps the latest in
// view. What no longer fits runs out past the top, where the clip rect on the parent node cuts it
// off.
Text& AddOutput(Node& window) {
    Node& viewport = window.AddChild("Output").Fill({36, 110, 36, 160});
    viewport.Add<ClipRect>();
    return viewport.AddChild("Lines").Add<Text>("", TextStyle{.size = 28,
                                                              .weight = FontWeight::Medium,
                                                              .color = kOutput,
                                                              .align = TextAlign::Left,
                                                              .verticalAlign = VerticalAlign::Bottom,
                                                              .wraps = true,
                                                              .isLiteral = true});
}

// The background image and the input share one node, so the field is drawn over the same area that
// it occupies.
TextInput& AddCommandField(Node& window) {
    Node& field = window.AddChild("Command").DockBottom(32, 100, 32);
    field.Add<Image>("kit/rounded_small", kField);
    return field.Add<TextInput>(TextInputOptions{.style = {.size = 40, .align = TextAlign::Left},
                                                 .placeholder = "Type a command, or help",
                                                 .characterLimit = 200});
}

}  // namespace

DebugConsole& BuildDebugConsole(Node& node) {
    auto& console = node.Add<DebugConsole>();
    // The anchors span the full width of the node and 0.7 of its height, from 0.3 to 1.
    Node& window = node.AddChild("Console").SetAnchors({0, 0.3f}, {1, 1}).SetActive(false);
    window.Add<Canvas>(kSortingOrder);
    // As a raycast target, the panel takes the pointer hits that land on it.
    window.Add<Image>(kPanel).SetRaycastTarget(true);
    window.AddChild("Edge").DockBottom(0, 4).Add<Image>(kAccent);

    window.AddChild("Title")
        .DockTop(24, 70, 36)
        .Add<Text>("Debug console", TextStyle{.size = 40, .color = kAccent, .align = TextAlign::Left});
    window.AddChild("Hint")
        .DockTop(24, 70, 36)
        .Add<Text>("Backquote closes it",
                   TextStyle{.size = 28, .color = kOutput.WithAlpha(0.6f), .align = TextAlign::Right});

    // The component reads these pointers without checking them, in IsOpen among others, so all
    // three must be set before its callbacks run or anyone uses the console.
    console.window = &window;
    console.output = &AddOutput(window);
    console.input = &AddCommandField(window);
    return console;
}

}  // namespace qv
