/*
 * Keeps the tree of nodes: who owns whom, which nodes are active, and when component hooks run. A
 * parent holds its children by unique_ptr and each child points back, so a move to another parent
 * is Detach followed by Attach. Switching, attaching and destroying all lead to RefreshActivity,
 * which settles the flags down the subtree and then lets the components react. MarkChanged goes
 * the other way and raises the revisions up to the root.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <deque>

#include "engine/loop/engine.h"
#include "engine/scene/scene_tree.h"

namespace qv {

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node() = default;

// The scene root is left out: a node Title under the top-level node Menu gives "Menu/Title".
std::string Node::Path() const {
    return _parent && !_parent->_isSceneRoot ? _parent->Path() + "/" + _name : _name;
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.push_back(child.get());
    return children;
}

// Searches breadth first, so a child is found before a grandchild of the same name. The node
// itself is not tested.
Node* Node::Find(std::string_view name) const {
    for (std::deque<const Node*> queue{this}; !queue.empty(); queue.pop_front()) {
        for (const auto& child : queue.front()->_children) {
            if (child->_name == name) return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

Node& Node::AddChild(std::string name) {
    return Attach(std::make_unique<Node>(std::move(name)));
}

Node& Node::Attach(std::unique_ptr<Node> child) {
    Node& node = *_children.emplace_back(std::move(child));
    node._parent = this;
    MarkChanged();
    node.RefreshActivity();
    return node;
}

// Needs a parent. The activity flags stay as they were, so a following Attach under an equally
// active parent runs no hooks.
std::unique_ptr<Node> Node::Detach() {
    const auto slot = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*slot);
    _parent->_children.erase(slot);
    std::exchange(_parent, nullptr)->MarkChanged();
    return self;
}

void Node::SetParent(Node& parent, bool keepCanvasPosition) {
    if (!_parent || _isDestroying) return;
    for (const Node* node = &parent; node; node = node->_parent) {
        if (node == this) throw std::logic_error("node '" + _name + "' cannot be moved into itself");
    }
    // Both are read before the move, since they can depend on the old parent's rectangle.
    const Vec2 position = Position();
    const Vec2 size = Size();
    parent.Attach(Detach());
    if (keepCanvasPosition) SetSize(size).SetPosition(position);
}

int Node::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) -
                            siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!_parent) return;
    Node& parent = *_parent;
    std::unique_ptr<Node> self = Detach();
    // The index counts among the other siblings. With A, B and C, moving A to 3 leaves B and C,
    // clamps 3 to 2 and puts A last.
    parent._children.insert(parent._children.begin() + std::clamp(index, 0, parent.ChildCount()),
                            std::move(self));
    _parent = &parent;
}

void Node::BringToFront() {
    if (_parent) SetSiblingIndex(_parent->ChildCount());
}

// Flags the whole subtree first, so that it counts as inactive: its disable hooks run before the
// destroy hooks, and a nested Destroy on a flagged node returns at once. Handles end only after
// these hooks have run.
void Node::Destroy() {
    if (_isDestroying) return;
    std::vector<Node*> nodes;
    CollectSubtree(nodes);
    for (Node* node : nodes) node->_isDestroying = true;

    RefreshActivity();
    for (Node* node : nodes) {
        // By index, because a hook may add a component and so reallocate the vector.
        for (std::size_t i = 0; i < node->_components.size(); ++i) node->_components[i]->Destroy();
    }
    for (Node* node : nodes) {
        for (const auto& component : node->_components) component->EndLifetime();
        node->EndLifetime();
    }
    if (_parent) Engine::Current().Scene().FreeAtEndOfFrame(Detach());
}

void Node::DestroyAfter(double seconds) {
    CallAfter(*this, seconds, [this] { Destroy(); });
}

void Node::DestroyChildren() {
    for (Node* child : Children()) child->Destroy();
}

void Node::CollectSubtree(std::vector<Node*>& nodes) {
    if (_isDestroying) return;
    nodes.push_back(this);
    for (const auto& child : _children) child->CollectSubtree(nodes);
}

Node& Node::SetActive(bool isActive) {
    Assign(_isActive, isActive);
    RefreshActivity();
    return *this;
}

// All flags change before any hook runs. Hooks may switch nodes again, so each component checks for
// itself what is due when its turn comes.
void Node::RefreshActivity() {
    std::vector<Node*> changed;
    CollectActivityChanges(changed);
    if (changed.empty()) return;
    Engine::Current().Scene().MarkChanged();
    for (Node* node : changed) {
        for (std::size_t i = 0; i < node->_components.size(); ++i) node->_components[i]->Refresh();
    }
}

// Sets a node's flag before going down, because each child reads its parent's. An unchanged node
// ends the walk, since the flags below it follow from its own.
void Node::CollectActivityChanges(std::vector<Node*>& changed) {
    const bool isActive =
        _isActive && !_isDestroying && (_parent ? _parent->_isActiveInHierarchy : _isSceneRoot);
    if (isActive == _isActiveInHierarchy) return;
    _isActiveInHierarchy = isActive;
    changed.push_back(this);
    for (const auto& child : _children) child->CollectActivityChanges(changed);
}

void Node::Adopt(Component* component) {
    _components.emplace_back(component);
    // Set first, since Refresh reads the node and may run hooks before Add returns.
    component->_node = this;
    RefreshRoles();
    component->Refresh();
}

void Node::RefreshRoles() {
    _roles = {};
    for (const auto& component : _components) {
        if (component->IsEnabled()) component->TakeRole(_roles);
    }
    MarkChanged();
}

void Node::MarkChanged() const {
    for (const Node* node = this; node; node = node->_parent) ++node->_revision;
    if (_isActiveInHierarchy) Engine::Current().Scene().MarkChanged();
}

}  // namespace qv
