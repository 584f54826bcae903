#pragma once

#include "core/bootstrap/bootstrap_item.h"
#include "core/input/input_handlers.h"

namespace qv {

// Polls the pointer for whoever follows it freely, and quits on the back key. Buttons get their touches
// from the canvas instead.
class InputManager final : public BootstrapItem<InputManager, IInputManager> {
public:
    InputManager();

    IInputHandle* InputHandle() const override { return _inputHandler.get(); }

private:
    void OnInitializationCompleted() override;
    void Poll();

    std::unique_ptr<InputHandler> _inputHandler;
};

}  // namespace qv
