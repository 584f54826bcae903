/*
 * Loads scenes under one root and runs the per-frame hooks of running components. A component
 * enters the list when it starts running, gets its first-frame hook, then takes part in the update
 * hooks it still wants, until EndFrame drops it as idle. EndFrame also frees the nodes destroyed
 * since the last one.
 */
#include "engine/scene/scene_tree.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/loop/engine.h"

namespace qv {

SceneTree::SceneTree() : _root(std::make_unique<Node>("Root")) {
    _root->_isSceneRoot = true;
    _root->_isActiveInHierarchy = true;
}

SceneTree::~SceneTree() = default;

void SceneTree::Register(std::string name, std::function<void(Node&)> build) {
    _scenes[std::move(name)] = std::move(build);
}

void SceneTree::Load(const std::string& name) {
    const auto scene = _scenes.find(name);
    if (scene == _scenes.end()) throw std::runtime_error("no scene named '" + name + "'");

    for (Node* node : _root->Children()) {
        if (std::ranges::find(_kept, node, &Handle<Node>::Get) == _kept.end()) node->Destroy();
    }
    _loadedScene = name;

    // The scene is built under a node outside the tree, so its parts stay inactive and no creation
    // hook runs until everything is in place.
    Node workbench(name);
    scene->second(workbench);
    const std::vector<Node*> nodes = workbench.Children();
    for (Node* node : nodes) {
        // Moved by hand, as Attach would run the first node's hooks before its siblings are under
        // the root.
        _root->_children.push_back(node->Detach());
        node->_parent = _root.get();
    }
    for (Node* node : nodes) node->RefreshActivity();
    OnSceneLoaded.Invoke(name);
}

// Takes the name by value, since the coroutine outlives the call's arguments.
Routine SceneTree::LoadOverFrames(std::string name) {
    co_await NextFrame();
    Load(name);
    co_await NextFrame();
}

void SceneTree::KeepOnLoad(Node& node) {
    _kept.emplace_back(&node);
}

int SceneTree::NodeCount() const {
    std::vector<Node*> nodes;
    _root->CollectSubtree(nodes);
    return static_cast<int>(nodes.size());
}

void SceneTree::List(Component& component) {
    if (component.WantsFrames() && !std::exchange(component._isListed, true))
        _listed.emplace_back(&component);
}

void SceneTree::RunFirstFrames() {
    // By index: the hooks may enable further components, which then start in this frame too.
    for (std::size_t i = 0; i < _listed.size(); ++i) {
        Component* component = _listed[i];
        if (!component || !component->_isRunning || std::exchange(component->_isStarted, true)) continue;
        log::Catching(component->GetNode().Name(), [component] { component->OnFirstFrame(); });
    }
}

// The base hooks clear the wanted flag, so a component that does not override a hook is called for
// it just once.
void SceneTree::RunHook(bool Component::*isWanted, void (Component::*hook)()) {
    for (std::size_t i = 0; i < _listed.size(); ++i) {
        Component* component = _listed[i];
        if (!component || !component->_isRunning || !component->_isStarted || !(component->*isWanted))
            continue;
        log::Catching(component->GetNode().Name(), [component, hook] { (component->*hook)(); });
    }
}

void SceneTree::EndFrame() {
    std::erase_if(_listed, [](Component* component) {
        // A dropped component must read as unlisted, or List would not enter it when it is enabled
        // again.
        if (component) component->_isListed = component->_isRunning && component->WantsFrames();
        return !component || !component->_isListed;
    });
    std::exchange(_destroyed, {});
}

Node& SceneRoot() {
    return Engine::Current().Scene().Root();
}

}  // namespace qv
