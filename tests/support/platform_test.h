#pragma once

#include "platform/data_files.h"
#include "platform/platform.h"
#include "support/engine_test.h"
#include "support/temporary_folder.h"
#include "support/time_zone.h"

namespace qv::test {

// An engine and a platform on a temporary data folder, in UTC, with the journal kept.
class PlatformTest : public EngineTest {
protected:
    PlatformTest() { platform.emplace(options); }

    void TearDown() override { Quit(); }

    void Quit() {
        engine.reset();
        platform.reset();
    }

    // Quits in order, then starts again with `options` as they now stand, on the same folder and clock.
    void Relaunch() {
        Quit();
        engine.emplace(EngineOptions{.clock = &clock});
        platform.emplace(options);
    }

    // The same, but nothing that is written from here on reaches the disk.
    void KillAndRelaunch() {
        platform->GetDataFiles().SetMode(DataFiles::Mode::CutOff);
        Relaunch();
    }

    TimeZone zone{"UTC"};
    TemporaryFolder folder;
    PlatformOptions options{.dataFolder = folder.Path() / "data", .keepsJournal = true};
    std::optional<Platform> platform;
};

}  // namespace qv::test
