#pragma once

#include "core/bootstrap/bootstrap.h"
#include "core/events/event_dispatcher.h"
#include "core/settings/settings_manager.h"
#include "engine/audio/audio_mixer.h"
#include "support/platform_test.h"
#include "ui/dialogs/dialog_factory.h"
#include "ui/localization/localization_controller.h"
#include "ui/sound/sound_manager.h"

namespace qv::test {

// Views without the game: events, settings, texts, sound, the dialog factory and the press lock over an
// empty scene. Set `options` and `dialogs`, then call StartUp.
class UiTest : public PlatformTest {
protected:
    void StartUp() {
        Relaunch();
        engine->Scene().Register("Empty", [this](Node& root) { scene = &root.AddChild("Views"); });
        engine->Scene().Register("Bootstrap", [this](Node& root) {
            const auto buildFactory = [this](Node& node) -> DialogFactory& {
                return node.Add<DialogFactory>(dialogs);
            };
            std::vector<BootstrapModel> items = {StartUpItem<SettingsManager>(),
                                                 StartUpItem<LocalizationController>(),
                                                 StartUpItem<SoundManager>(),
                                                 {"Dialogs", buildFactory}};
            items.insert(items.end(), moreItems.begin(), moreItems.end());
            BuildBootstrap(
                root.AddChild("Bootstrap"),
                {.nextScene = "Empty", .majorItems = {StartUpItem<EventDispatcher>()}, .initItems = items});
        });
        engine->Scene().Load("Bootstrap");
        RunSeconds(1);
        ASSERT_TRUE(Bootstrap::Instance()->IsInitialized());
        engine->Audio().onClipPlayed = [this](const std::string& clip, const AudioSettings&) {
            _sounds.push_back(clip);
        };
    }

    // Builds a view of that size in the scene, as a template is built.
    template <class Build>
    decltype(auto) Make(const Build& build, Vec2 size = {400, 140}, Vec2 position = {}) {
        return scene->Instantiate("View", [&](Node& node) -> decltype(auto) {
            return build(node.Place(anchor::kCenter, position, size));
        });
    }

    // The clips that have started since the last call.
    std::vector<std::string> TakeSounds() { return std::exchange(_sounds, {}); }

    DialogsFactoryModel dialogs;
    std::vector<BootstrapModel> moreItems;
    Node* scene = nullptr;

private:
    std::vector<std::string> _sounds;
};

}  // namespace qv::test
