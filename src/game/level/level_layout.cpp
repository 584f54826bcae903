#include "game/level/level_layout.h"

namespace qv::game {

namespace {

class EmptyLevel final : public LevelBehaviour {
public:
    void Show(ConcreteCrossword) override { SetActive(true); }
    void Disable() override { SetActive(false); }
};

}  // namespace

LevelBehaviour& BuildLevelScreen(Node& root, const LevelScreenWidgets&) {
    auto& level = root.Add<EmptyLevel>();
    level.container = &root.AddChild("Container");
    return level;
}

}  // namespace qv::game
