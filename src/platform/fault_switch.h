#pragma once

#include <functional>
#include <vector>

namespace qv {

// Decides how the operations of a facility end. Each ends on the main thread, in a later frame.
class FaultSwitch {
public:
    enum class Mode { Working, Failing, Stalled };
    using Completion = std::function<void(bool isWorking)>;

    Mode GetMode() const { return _mode; }
    bool IsWorking() const { return _mode == Mode::Working; }

    // Leaving Stalled lets the operations that were held end, in order.
    void SetMode(Mode mode);

    void Complete(Completion completion);

private:
    Mode _mode = Mode::Working;
    std::vector<Completion> _held;
};

}  // namespace qv
