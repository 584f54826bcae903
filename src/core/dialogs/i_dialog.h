#pragma once

#include "core/components/component_interfaces.h"
#include "engine/base/signal.h"

namespace qv {

class IDialogEvents {
public:
    virtual ~IDialogEvents() = default;

    // One-shot lists: a handler runs when the next opening or closing ends and is then dropped. An
    // opening that the dialog cancels drops the show handlers and runs the hide handlers.
    Signal<> OnShowComplete;
    Signal<> OnHideComplete;
};

// Get it from the factory, call its setters, attach handlers, then Show. Each dialog's own interface
// derives from this one virtually.
class IDialog : public IDialogEvents, public virtual IComponent {
public:
    virtual bool IsOpened() const = 0;

    // A call while the dialog is opening, closing or already in that state is dropped.
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace qv
