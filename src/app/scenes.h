#pragma once

namespace qv {

class SceneTree;

// Every scene of the game. The app begins with the one named "Bootstrap".
void RegisterScenes(SceneTree& tree);

}  // namespace qv
