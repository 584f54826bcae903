#pragma once

#include "core/bootstrap/bootstrap.h"
#include "core/events/event_dispatcher.h"
#include "support/platform_test.h"

namespace qv::test {

// The real start-up sequence over the items that a test lists in `config`, with an empty main scene.
class StartUpTest : public PlatformTest {
protected:
    // Loads the first scene and runs no frame. `wire` may add to the start-up object before its hooks run.
    Bootstrap& Begin(std::function<void(Bootstrap&)> wire = nullptr) {
        SceneTree& tree = engine->Scene();
        tree.Register("Main", buildMainScene);
        tree.Register("Bootstrap", [this, wire](Node& scene) {
            Bootstrap& bootstrap = BuildBootstrap(scene.AddChild("Bootstrap"), config);
            Call(wire, bootstrap);
        });
        tree.Load("Bootstrap");
        return *Bootstrap::Instance();
    }

    // Runs start-up to its end.
    Bootstrap& Start(std::function<void(Bootstrap&)> wire = nullptr) {
        Bootstrap& bootstrap = Begin(std::move(wire));
        for (int frames = 0; frames < 600 && !bootstrap.IsInitialized(); ++frames) RunFrames();
        EXPECT_TRUE(bootstrap.IsInitialized());
        return bootstrap;
    }

    // The app spends that long in the background. No frame runs after its return.
    void Away(double seconds) {
        engine->SetFocused(false);
        engine->SetPaused(true);
        clock.Advance(seconds);
        engine->SetPaused(false);
        engine->SetFocused(true);
    }

    BootstrapConfig config{.nextScene = "Main", .majorItems = {StartUpItem<EventDispatcher>()}};
    std::function<void(Node&)> buildMainScene = [](Node&) {};
    Service<IEventDispatcher> dispatcher;
};

}  // namespace qv::test
