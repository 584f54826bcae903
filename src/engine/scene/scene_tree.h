#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/node.h"

namespace qv {

// The root of all nodes, the named scenes that can be loaded under it, and the per-frame hooks.
class SceneTree : public Object {
public:
    SceneTree();
    ~SceneTree() override;

    // Covers the whole window.
    Node& Root() { return *_root; }

    // `build` adds the scene's top-level nodes to the node it is given. They are attached together once
    // it returns, and then come to life in order.
    void Register(std::string name, std::function<void(Node&)> build);

    // Destroys every top-level node that is not kept, then builds the scene. An unknown name raises.
    void Load(const std::string& name);
    Routine LoadOverFrames(std::string name);
    const std::string& LoadedScene() const { return _loadedScene; }

    // Lets a top-level node survive loads.
    void KeepOnLoad(Node& node);
    bool IsTopLevel(const Node& node) const { return node.Parent() == _root.get(); }

    Signal<const std::string&> OnSceneLoaded;

    // Grows with every change that may show.
    long Revision() const { return _revision; }
    void MarkChanged() { ++_revision; }

    int NodeCount() const;

private:
    friend class Component;
    friend class Engine;
    friend class Node;

    void List(Component& component);
    void RunFirstFrames();
    void RunHook(bool Component::*isWanted, void (Component::*hook)());
    void RunFixedUpdate() { RunHook(&Component::_wantsFixedUpdate, &Component::OnFixedUpdate); }
    void RunUpdate() { RunHook(&Component::_wantsUpdate, &Component::OnUpdate); }
    void RunLateUpdate() { RunHook(&Component::_wantsLateUpdate, &Component::OnLateUpdate); }
    void FreeAtEndOfFrame(std::unique_ptr<Node> node) { _destroyed.push_back(std::move(node)); }
    void EndFrame();

    std::unique_ptr<Node> _root;
    std::vector<std::unique_ptr<Node>> _destroyed;
    std::vector<Handle<Component>> _listed;
    std::vector<Handle<Node>> _kept;
    std::map<std::string, std::function<void(Node&)>> _scenes;
    std::string _loadedScene;
    long _revision = 0;
};

// The running engine's root node.
Node& SceneRoot();

}  // namespace qv
