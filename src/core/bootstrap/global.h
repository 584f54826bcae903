#pragma once

namespace qv {

// Facts that hold for the whole run. Both can be asked at any time, also before the first scene.
class Global {
public:
    // Selects the test environment, the debug console and the cheats.
    static bool IsTestMode();
    static bool IsMobilePlatform();
};

}  // namespace qv
