#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "core/registry/services.h"
#include "drive/driver.h"
#include "engine/base/log.h"

namespace qv {
class IPlayerDataController;
}

namespace qv::drive {

// The rules that hold whatever a player does. A check raises an error that says which one is broken.
class Watchdog {
public:
    explicit Watchdog(Driver& driver);

    // Takes no time: no error has been logged, no stock is below zero, and no level has been lost.
    void CheckStanding();

    // Keeps its hands off the game until some view takes input, the coins counter shows the wallet and
    // every payment has been delivered. By then each text has its parameters.
    void CheckAtRest();

private:
    void CheckPayments();
    void CheckTexts();

    // What the counter shows in place of the wallet, at a moment when it has no reason to differ.
    std::optional<std::string> WrongCounter();

    Driver& _driver;
    Service<IPlayerDataController> _player;
    int _level = 0;

    std::mutex _errorMutex;
    std::string _firstError;
    log::Tap _tap;
};

}  // namespace qv::drive
