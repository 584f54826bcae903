#pragma once

namespace qv {

// The running engine's time, in seconds. It stands still within a frame.
struct Time {
    // Game time: stops in the background, and a long frame counts as a short one.
    static double Now();
    static float Delta();

    // Real time since start-up.
    static double Real();
    static double RealDelta();

    static long Frame();

    // Frame times do not add up exactly, so a moment counts as reached this much early.
    static constexpr double kTolerance = 1e-5;
};

}  // namespace qv
