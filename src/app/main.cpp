/*
 * Runs the game in a window for a player. Play checks the options before it opens the window, then
 * builds the app and lets the window drive the engine until it returns.
 */
#include <malloc.h>

#include <random>

#include "app/app.h"
#include "app/command_line.h"
#include "engine/render/window.h"
#include "ui/theme/palette.h"

namespace {

using namespace qv;

// Left alone, the allocator learns from the first decoded picture to keep blocks of that size for itself.
void ReturnLargeBlocksToTheSystem() {
    constexpr int kLargeBlock = 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, 2 * kLargeBlock);
}

int Play(CommandLine line) {
    ReturnLargeBlocksToTheSystem();
    AppOptions& options = line.options;
    App::Check(options);
    Window window({.title = "Quillvane",
                   .size = options.windowSize,
                   .icon = options.assetFolder / "pictures/app_icon.png",
                   .openingColour = kit::kNight});
    // The engine gets the size that the window really has, which may not be the one asked for.
    options.windowSize = window.Size();
    options.seed = std::random_device()();

    // Declared before the app, so that it is destroyed after it.
    const SystemClock clock;
    App app(options, AppHost::Window, clock);
    app.Start();
    window.Run(app.GetEngine());
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    return RunProgram(
        {.name = "quillvane", .description = "Draw words on a wheel of letters to fill a crossword."}, argc,
        argv, Play);
}
