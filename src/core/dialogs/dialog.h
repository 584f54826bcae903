#pragma once

#include "core/components/container_component.h"
#include "core/dialogs/i_dialog.h"

namespace qv {

// Base of the few dialogs that run sequences of their own. All others derive from DialogComponent.
class Dialog : public ContainerComponent, public virtual IDialog {
public:
    bool IsOpened() const override { return container->IsActive(); }
};

}  // namespace qv
