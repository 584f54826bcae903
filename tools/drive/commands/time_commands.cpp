/*
 * Lets the game's time pass in the foreground, in the background, or while the app is closed.
 */
#include "drive/command.h"

namespace qv::drive {

namespace {

Answer RunWait(Driver& driver, Arguments& arguments) {
    const double seconds = arguments.Seconds();
    arguments.End();
    driver.RunSeconds(seconds);
    return {};
}

Answer RunAway(Driver& driver, Arguments& arguments) {
    const double seconds = arguments.Seconds();
    arguments.End();
    driver.Away(seconds);
    return {};
}

// The way of closing is a template argument, so restart and kill share this body and are still
// plain functions that fit the table.
template <void (Driver::*Close)()>
Answer RunRelaunch(Driver& driver, Arguments& arguments) {
    const double seconds = arguments.IsEmpty() ? 0 : arguments.Seconds();
    arguments.End();
    (driver.*Close)();
    // The clock is moved directly because Driver::PassTime would set the app up again. It has to
    // happen between closing and GetApp, so that the new app begins at the later time.
    driver.GetClock().Advance(seconds);
    driver.GetApp();
    return {};
}

}  // namespace

Commands TimeCommands() {
    using enum Command::Kind;
    return {
        {"wait", "SECONDS", "runs frames", Act, RunWait},
        {"away", "SECONDS", "spends that long in the background", Act, RunAway},
        {"restart", "[SECONDS]", "quits in order, and launches that much later", Inspect,
         RunRelaunch<&Driver::Quit>},
        {"kill", "[SECONDS]", "the same, with no chance to save", Inspect, RunRelaunch<&Driver::Kill>},
    };
}

}  // namespace qv::drive
