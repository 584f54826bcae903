#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/canvas/stage.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_tree.h"

namespace qv::test {

// Collects the errors that are logged. Any that the test has not taken fails it.
class ErrorWatch {
public:
    ErrorWatch() { log::SetPrintLevel(log::Level::Error); }
    ~ErrorWatch() { EXPECT_THAT(Take(), testing::IsEmpty()) << "unexpected errors were logged"; }

    std::vector<std::string> Take() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_errors, {});
    }

private:
    std::mutex _mutex;
    std::vector<std::string> _errors;
    log::Tap _tap{[this](log::Level level, std::string_view line) {
        const std::scoped_lock lock(_mutex);
        if (level == log::Level::Error) _errors.emplace_back(line);
    }};
};

// A bare engine on a manual clock. The test itself can own listeners and routines.
class EngineTest : public testing::Test, public Object {
protected:
    static constexpr std::int64_t kStartMillis = 1'797'501'600'000;  // 2026-12-17 10:00 UTC

    EngineTest() { engine.emplace(EngineOptions{.clock = &clock}); }

    // Before the members of derived fixtures go, which the scene's last hooks may still use.
    void TearDown() override { engine.reset(); }

    void RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(1.0 / 60);
            engine->RunFrame();
        }
    }
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds * 60))); }

    Stage& GetStage() { return engine->GetStage(); }
    Input& GetInput() { return GetStage().GetInput(); }

    // The first finger, at points of the canvas or in the middle of a node. Each step runs one frame.
    void Press(Vec2 point) {
        _finger = GetStage().ToWindow(point);
        GetInput().PointerDown(_finger);
        RunFrames();
    }
    void MoveTo(Vec2 point) {
        _finger = GetStage().ToWindow(point);
        GetInput().PointerMove(_finger);
        RunFrames();
    }
    void Release() {
        GetInput().PointerUp(_finger);
        RunFrames();
    }
    void Press(const Node& node) { Press(CenterOf(node)); }
    void MoveTo(const Node& node) { MoveTo(CenterOf(node)); }
    void Tap(Vec2 point) {
        Press(point);
        Release();
    }
    void Tap(const Node& node) { Tap(CenterOf(node)); }

    Vec2 CenterOf(const Node& node) {
        GetStage().Refresh();
        return node.CanvasRect().Center();
    }

    ErrorWatch errors;
    ManualClock clock{kStartMillis};
    std::optional<Engine> engine;

private:
    Vec2 _finger;
};

}  // namespace qv::test
