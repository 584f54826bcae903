#pragma once

#include "core/market/i_market_manager.h"
#include "core/registry/services.h"
#include "support/game_test.h"

namespace qv::test {

// A player on the home screen, early enough in the game for few features to interrupt.
class MarketTest : public GameTest {
protected:
    void GoHome() { DoAll({"settle", "goto 1 4", "restart", "reach home"}); }
    void OpenStore() { DoAll({"tap Panel/Store", "wait 0.8"}); }

    // Taps the product's price, and waits as long as an answer takes.
    void Buy(const std::string& id) {
        Do("tap " + id + "/Buy");
        Do("wait 2.5");
    }

    int Coins() { return Do("state")["coins"]; }
    std::vector<std::string> Dialogs() { return Do("state")["dialogs"]; }

    Service<IMarketManager> market;
};

}  // namespace qv::test
