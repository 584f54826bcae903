/*
 * Queues alerts and answers them oldest first. Show records the alert and, with a desktop or while
 * failing, posts a task that answers the one in front; otherwise Answer has to be called from
 * outside.
 */
#include "platform/native_alert.h"

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/loop/engine.h"
#include "platform/journal.h"

namespace qv {

namespace {

bool AskWithMessageBox(const Alert& alert) {
    constexpr int kOk = 1;
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kOk, alert.okLabel.c_str()},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, alert.cancelLabel.c_str()},
    };
    // Without a cancel label the count of 1 leaves the second button out.
    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_INFORMATION,
                                 .window = SDL_GetKeyboardFocus(),
                                 .title = alert.title.c_str(),
                                 .message = alert.message.c_str(),
                                 .numbuttons = alert.cancelLabel.empty() ? 1 : 2,
                                 .buttons = buttons};
    // Stays 0, a dismissal, if the box cannot be shown.
    int pressed = 0;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) log::Warning("NativeAlert | {}", SDL_GetError());
    return pressed == kOk;
}

}  // namespace

void NativeAlert::Show(Alert alert, std::function<void(bool)> onAnswer) {
    _journal.Add(Journal::kAlerts, alert.title,
                 {{"message", alert.message}, {"ok", alert.okLabel}, {"cancel", alert.cancelLabel}});
    _open.push_back({std::move(alert), std::move(onAnswer)});
    if (!_usesDesktop && !_isFailing) return;
    Engine::Current().PostToNextUpdate(Guard([this] {
        // The queue may have been answered before this runs, hence the test.
        if (const Alert* open = OpenAlert()) Answer(!_isFailing && AskWithMessageBox(*open));
    }));
}

void NativeAlert::Answer(bool isOk) {
    if (_open.empty()) return;
    const Question question = std::move(_open.front());
    // Taken off before the call, so the callback can show or answer another alert.
    _open.pop_front();
    // An alert with one button reports true even when dismissed.
    Call(question.onAnswer, isOk || question.alert.cancelLabel.empty());
}

}  // namespace qv
