/*
 * Picks one handler for the platform at construction and feeds it from the update signal once
 * initialization has completed. The handler is made before polling starts, so Poll can use it
 * without a null check.
 */
#include "core/input/input_manager.h"

#include "core/bootstrap/global.h"
#include "core/update/i_update_controller.h"
#include "engine/loop/engine.h"

namespace qv {

InputManager::InputManager() {
    if (Global::IsMobilePlatform()) {
        _inputHandler = std::make_unique<MobileInputHandle>();
    } else {
        _inputHandler = std::make_unique<DesktopInputHandle>();
    }
}

void InputManager::OnInitializationCompleted() {
    Service<IUpdateController>()->OnUpdate.Add(this, &InputManager::Poll);
    SetReady();
}

void InputManager::Poll() {
    const Input& input = CurrentInput();
    if (!input.Touches().empty()) _inputHandler->OnUpdate(Touch(input.Touches().front()));
    // Kept apart from the touch check, so that Back also quits in a frame without touches.
    if (input.WasPressed(Key::Back)) Engine::Current().Quit();
}

}  // namespace qv
