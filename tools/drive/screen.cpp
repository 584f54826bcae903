/*
 * Takes a snapshot of the visible nodes, then answers lookups by path ending and questions of
 * where to tap. The constructor gets the nodes from the TapMap, describes each with its path,
 * window rectangle and text, and then lends labels to controls without text of their own. FindAll
 * and Find return pointers and references into that list, so they must not outlive the Screen.
 * RequireTapPoint turns a refusal by the same TapMap into an error that names the obstacle.
 */
#include "drive/screen.h"

#include <fmt/format.h>

#include <map>
#include <unordered_map>

#include "engine/canvas/stage.h"
#include "engine/input/delivery.h"
#include "engine/text/text.h"

namespace qv::drive {

namespace {

// The index counts the active namesakes that come before the node: of Row, an inactive Row and
// Row, the active ones become Row[0] and Row[1], while a lone active Row stays plain. The node
// must have a parent.
std::string NameAmongSiblings(const Node& node) {
    int namesakes = 0;
    int index = 0;
    for (int i = 0, count = node.Parent()->ChildCount(); i < count; ++i) {
        const Node* sibling = &node.Parent()->Child(i);
        if (sibling == &node) index = namesakes;
        if (sibling->IsActive() && sibling->Name() == node.Name()) ++namesakes;
    }
    return namesakes > 1 ? fmt::format("{}[{}]", node.Name(), index) : node.Name();
}

// Each ancestor's is worked out once.
class Paths {
public:
    const std::string& Of(const Node& node) {
        if (const auto known = _known.find(&node); known != _known.end()) return known->second;
        std::string path;
        // The root's path is empty, so paths begin at its children, without a leading slash.
        if (node.Parent()) {
            path = Of(*node.Parent());
            if (!path.empty()) path += '/';
            path += NameAmongSiblings(node);
        }
        return _known[&node] = std::move(path);
    }

private:
    std::unordered_map<const Node*, std::string> _known;
};

template <class Handler>
bool Handles(const Node& node) {
    for (const auto& component : node.Components()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) return true;
    }
    return false;
}

std::string_view CutLastName(std::string_view& path) {
    const size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    path = path.substr(0, slash == std::string_view::npos ? 0 : slash);
    return name;
}

// A name without an index stands for any of the siblings that share it.
bool EndsWith(std::string_view path, std::string_view ending) {
    // Names are compared from the last one back: List/Row fits Menu/List/Row[1], but Row[0] does
    // not. A path that runs out first yields an empty name, which fails.
    while (!ending.empty()) {
        const std::string_view name = CutLastName(path);
        const std::string_view wanted = CutLastName(ending);
        if (name != wanted && name.substr(0, name.rfind('[')) != wanted) return false;
    }
    return true;
}

Shown Describe(const NodeView& view, const Stage& stage, Paths& paths) {
    Node* node = view.node;
    Shown shown{.node = node,
                .path = paths.Of(*node),
                .rect = stage.RectToWindow(view.VisibleRect()),
                .isControl = Handles<IPointerHandler>(*node),
                .isScrollable = Handles<IWheelHandler>(*node)};
    if (const Text* text = node->Get<Text>(); text && text->IsActiveAndEnabled() && text->Alpha() > 0) {
        shown.text = text->PlainText();
        shown.isOverflowing = text->IsOverflowing();
    }
    return shown;
}

}  // namespace

Screen::Screen(Stage& stage) : _stage(stage), _taps(stage) {
    Paths paths;
    std::map<const Node*, std::string> labels;
    _nodes.reserve(_taps.VisibleNodes().size());
    for (const NodeView& view : _taps.VisibleNodes()) {
        const Shown& shown = _nodes.emplace_back(Describe(view, stage, paths));
        // Nodes come back to front and emplace keeps an existing entry, so the rearmost text
        // becomes the label. Text outside any control is filed under null, which no shown node
        // looks up.
        if (!shown.text.empty()) labels.emplace(FindHandlerNode<IPointerHandler>(view.node), shown.text);
    }
    for (Shown& shown : _nodes) {
        if (shown.isControl && shown.text.empty()) shown.text = labels[shown.node];
    }
}

std::vector<const Shown*> Screen::FindAll(std::string_view pathEnding) const {
    std::vector<const Shown*> found;
    for (const Shown& shown : _nodes) {
        if (EndsWith(shown.path, pathEnding)) found.push_back(&shown);
    }
    // Otherwise a plain container that shares its name with a control would make Find raise for
    // ambiguity.
    if (std::ranges::any_of(found, &Shown::IsListed)) std::erase_if(found, std::not_fn(&Shown::IsListed));
    return found;
}

const Shown& Screen::Find(std::string_view pathEnding) const {
    const std::vector<const Shown*> found = FindAll(pathEnding);
    if (found.empty()) throw std::runtime_error(fmt::format("nothing on screen is called '{}'", pathEnding));
    if (found.size() == 1) return *found.front();
    std::vector<std::string_view> paths;
    paths.reserve(found.size());
    for (const Shown* shown : found) paths.push_back(shown->path);
    throw std::runtime_error(fmt::format("'{}' is ambiguous: {}", pathEnding, fmt::join(paths, ", ")));
}

std::optional<Vec2> Screen::TapPoint(const Shown& shown) const {
    // For a label inside a button the control is the button, yet the spot is sought within the
    // label's own rectangle.
    const Node* control = FindHandlerNode<IPointerHandler>(shown.node);
    return control ? _taps.TapPoint(*control, shown.rect) : std::nullopt;
}

Vec2 Screen::RequireTapPoint(const Shown& shown) const {
    if (const auto pixel = TapPoint(shown)) return *pixel;
    // The rectangle is in window pixels, while the hit test works in canvas units. If the middle
    // hits nothing or the node itself, there is no obstacle to name.
    Node* hit = _stage.HitTest(_stage.ToCanvas(shown.rect.Center()));
    if (!hit || hit == shown.node)
        throw std::runtime_error(fmt::format("'{}' takes no taps now", shown.path));
    throw std::runtime_error(
        fmt::format("'{}' would take the tap meant for '{}'", Paths().Of(*hit), shown.path));
}

}  // namespace qv::drive
