#pragma once

#include "core/dialogs/i_dialog.h"
#include "core/registry/type_id.h"

namespace qv {

class IDialogFactory {
public:
    virtual ~IDialogFactory() = default;

    // The one live dialog of that interface, made on first request; null when there is no template.
    template <class T>
    T* GetDialog() {
        return dynamic_cast<T*>(FindDialog(TypeId::Of<T>()));
    }

    // A new system dialog at each call; null on anything but an iPhone.
    template <class T>
    T* GetNativeDialog() {
        return dynamic_cast<T*>(MakeNativeDialog(TypeId::Of<T>()));
    }

protected:
    virtual Object* FindDialog(TypeId type) = 0;
    virtual Object* MakeNativeDialog(TypeId type) = 0;
};

}  // namespace qv
