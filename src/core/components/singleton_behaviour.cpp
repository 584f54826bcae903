/*
 * Gives an accepted singleton its name and, if its node is top-level, keeps that node across scene
 * loads.
 */
#include "core/components/singleton_behaviour.h"

#include "engine/loop/engine.h"
#include "engine/scene/scene_tree.h"

namespace qv {

void detail::SettleAsSingleton(Node& node, TypeId type, bool dontDestroyOnLoad) {
    SceneTree& scene = Engine::Current().Scene();
    if (dontDestroyOnLoad && scene.IsTopLevel(node)) scene.KeepOnLoad(node);
    node.SetName(std::string(type.Name()) + " (Singleton)");
}

}  // namespace qv
