#pragma once

#include <string_view>

namespace qv {

// Whether the device has a network. Remote ends on this machine need none, so with those it always has.
class Reachability {
public:
    explicit Reachability(std::string_view serverUrl);

    bool IsReachable() const;

    // False is flight mode.
    void SetEnabled(bool isEnabled) { _isEnabled = isEnabled; }

private:
    bool _isServerLocal;
    bool _isEnabled = true;
};

}  // namespace qv
