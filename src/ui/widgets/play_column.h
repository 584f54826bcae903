#pragma once

#include "core/components/base_behaviour.h"

namespace qv {

// Keeps its node on the part of the window where controls belong: all of a phone's screen, and a centred
// column in a wider window. The node's parent must cover the window.
class PlayColumn final : public BaseBehaviour {
private:
    void OnCreate() override;
    void Fit();
};

}  // namespace qv
