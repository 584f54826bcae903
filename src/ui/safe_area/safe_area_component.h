#pragma once

#include "core/components/base_behaviour.h"

namespace qv {

// In canvas units.
struct Borders {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const Borders&) const = default;
};

// Insets a node that fills its parent, so that it stays clear of the display's edges, its cut-out and the
// system's gesture bar. The borders are worked out once and applied at every enable.
class SafeAreaComponent : public BaseBehaviour {
public:
    void Initialize();

protected:
    void OnCreate() override;
    void OnEnable() override;
    virtual Borders GetBorders() const;

private:
    Borders _safeArea;
    bool _isInitialised = false;
};

class CustomSafeAreaComponent final : public SafeAreaComponent {
public:
    Borders rectSafeArea;    // for a plain rectangular display
    Borders radialSafeArea;  // added to what any other display keeps for itself

private:
    Borders GetBorders() const override;
};

}  // namespace qv
