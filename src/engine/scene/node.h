#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/node_roles.h"

namespace qv {

class Node;
class SceneTree;

// Points of a rectangle, as fractions of its size.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

// A template: fills in a fresh, detached node and gives back the component that stands for it.
template <class T>
using Template = std::function<T&(Node&)>;

// A rectangle in the scene tree. It owns its children and its components.
//
// Lengths are canvas units and y points up. A node's local space has its origin at its pivot; canvas
// space has its origin in the middle of the window. A new node fills its parent.
class Node final : public Object {
public:
    explicit Node(std::string name);
    ~Node() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    std::string Path() const;

    // --- Tree

    Node* Parent() const { return _parent; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children.at(index); }

    // A copy, so the loop over it may add, move and destroy nodes.
    std::vector<Node*> Children() const;

    // The nearest descendant of that name.
    Node* Find(std::string_view name) const;

    Node& AddChild(std::string name);

    // Builds a child while it is detached and then attaches it, so that its hooks find every reference
    // wired. `build` is a Template or anything like one; its result is passed on.
    template <class Build>
    decltype(auto) Instantiate(std::string name, const Build& build) {
        auto child = std::make_unique<Node>(std::move(name));
        if constexpr (std::is_void_v<decltype(build(*child))>) {
            build(*child);
            return Attach(std::move(child));
        } else {
            decltype(auto) result = build(*child);
            Attach(std::move(child));
            return result;
        }
    }
    Node& Attach(std::unique_ptr<Node> child);

    // Moves the node to the end of another's children.
    void SetParent(Node& parent, bool keepCanvasPosition = true);

    // Later siblings draw over earlier ones.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void BringToFront();

    // Runs the disable and destroy hooks, takes the node out of the tree and ends its handles, routines
    // and tweens. The memory stays until the end of the frame, so a node may destroy itself.
    void Destroy();
    void DestroyAfter(double seconds);
    void DestroyChildren();

    // --- Activity

    bool IsActive() const { return _isActive; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    Node& SetActive(bool isActive);

    // --- Components

    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Adopt(component);
        return *component;
    }

    // T may be a class or an interface.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    // Both start with the node itself and include inactive nodes.
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (std::size_t i = 0; !found && i < _children.size(); ++i) found = _children[i]->GetInChildren<T>();
        return found;
    }
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    const NodeRoles& Roles() const { return _roles; }

    // --- Placing, for layout code

    // A fixed size, with the pivot `offset` away from one point of the parent.
    Node& Place(Vec2 anchor, Vec2 offset, Vec2 size);

    // The parent's rectangle, less the margins.
    Node& Fill(Edges margins = {});

    // A band across the parent, `distance` from its top or bottom edge.
    Node& DockTop(float distance, float height, float sideMargin = 0);
    Node& DockBottom(float distance, float height, float sideMargin = 0);

    // --- Rectangle

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Node& SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    Node& SetPivot(Vec2 pivot) { return Assign(_pivot, pivot); }

    // The pivot's offset from the anchors, and the size beyond the anchors' span.
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    Node& SetAnchoredPosition(Vec2 position) { return Assign(_anchoredPosition, position); }
    Vec2 SizeDelta() const { return _sizeDelta; }
    Node& SetSizeDelta(Vec2 sizeDelta) { return Assign(_sizeDelta, sizeDelta); }

    // The bottom left and top right corners, each measured from its own anchor.
    Vec2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    Node& SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const;
    Node& SetSize(Vec2 size) { return SetSizeDelta(SizeDeltaFor(size)); }
    Vec2 SizeDeltaFor(Vec2 size) const;
    Rect LocalRect() const { return RectIn(ParentRect()); }

    // --- Transform

    // The pivot in the parent's local space.
    Vec2 LocalPosition() const { return PositionIn(ParentRect()); }
    Node& SetLocalPosition(Vec2 position);

    // The pivot in canvas space.
    Vec2 Position() const { return ToCanvas().origin; }
    Node& SetPosition(Vec2 position);

    Vec2 Scale() const { return _scale; }
    Node& SetScale(Vec2 scale) { return Assign(_scale, scale); }
    Node& SetScale(float scale) { return SetScale(Vec2::All(scale)); }

    // Degrees, counter-clockwise; never wrapped.
    float Rotation() const { return _rotation; }
    Node& SetRotation(float degrees) { return Assign(_rotation, degrees); }

    Affine ToCanvas() const;
    Rect CanvasRect() const { return ToCanvas().Bounds(LocalRect()); }

    // The same figures from a parent's LocalRect that is already known, for walks down the tree.
    Rect RectIn(const Rect& parent) const {
        const Vec2 size = parent.size * (_anchorMax - _anchorMin) + _sizeDelta;
        return {-(size * _pivot), size};
    }
    Vec2 PositionIn(const Rect& parent) const {
        return parent.min + parent.size * (_anchorMin + (_anchorMax - _anchorMin) * _pivot) +
               _anchoredPosition;
    }

    // Whatever changes how the node looks says so here; a frame without a change is not drawn again.
    void MarkChanged() const;

    // Grows with every change to the node or to anything below it, active or not.
    long Revision() const { return _revision; }

private:
    friend class Component;
    friend class SceneTree;

    template <class T>
    Node& Assign(T& field, T value) {
        if (field != value) MarkChanged();
        field = value;
        return *this;
    }

    void Adopt(Component* component);
    std::unique_ptr<Node> Detach();
    Rect ParentRect() const { return _parent ? _parent->LocalRect() : Rect{}; }
    void RefreshRoles();
    void RefreshActivity();
    void CollectActivityChanges(std::vector<Node*>& changed);
    void CollectSubtree(std::vector<Node*>& nodes);

    std::string _name;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    NodeRoles _roles;
    mutable long _revision = 0;

    Vec2 _anchorMin = anchor::kBottomLeft;
    Vec2 _anchorMax = anchor::kTopRight;
    Vec2 _pivot = anchor::kCenter;
    Vec2 _anchoredPosition;
    Vec2 _sizeDelta;
    Vec2 _scale{1, 1};
    float _rotation = 0;

    bool _isActive = true;
    bool _isActiveInHierarchy = false;
    bool _isSceneRoot = false;
    bool _isDestroying = false;
};

}  // namespace qv
