#pragma once

#include "core/features/feature_provider.h"
#include "core/game_data/game_data_controller.h"
#include "core/player/player_data_controller.h"
#include "core/registry/main_scene_context.h"
#include "engine/text/text.h"
#include "support/ui_test.h"
#include "ui/resources/resource_manager.h"

namespace qv::test {

// Views over the real game data and wallet, in a scene with a context. A test lends `features` its fakes.
class PlayerUiTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        moreItems = {StartUpItem<ResourceManager>(), StartUpItem<GameDataController>(),
                     StartUpItem<PlayerDataController>(), StartUpItem<FeatureProvider>()};
    }

    void StartScene() {
        StartUp();
        scene->AddChild("Context").Add<MainSceneContext>();
        features = FeatureProvider::Instance();
    }

    void GoToLevel(int level) {
        for (int chapter = 1; chapter < 10; ++chapter) {
            for (int inChapter = 1; player->TrySetTask(chapter, inChapter); ++inChapter) {
                if (player->LocalizedLevel() == level) return;
            }
        }
        FAIL() << "no level " << level;
    }

    // Presses a button and waits for its click.
    void Click(const Node& node) {
        Tap(node);
        RunSeconds(0.3);
    }

    static std::string TextIn(const Node& node) { return node.GetInChildren<Text>()->GetText(); }

    Service<IPlayerDataController> player;
    FeatureProvider* features = nullptr;
};

}  // namespace qv::test
