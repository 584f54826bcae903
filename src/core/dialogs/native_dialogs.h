#pragma once

#include <string>

#include "core/components/base_behaviour.h"

// The system's own alerts, from IDialogFactory::GetNativeDialog. Each is gone once it has been answered.
namespace qv {

class INativeUIComponent {
public:
    virtual ~INativeUIComponent() = default;

    // With the texts of its template.
    virtual void Show() = 0;
};

class NativeUiBehaviour : public BaseBehaviour, public virtual INativeUIComponent {};

class INativeMessage : public virtual INativeUIComponent {
public:
    using INativeUIComponent::Show;
    virtual void Show(const std::string& title, const std::string& message, const std::string& okStr) = 0;

    Signal<> OnOk;
};

class INativeDialog : public virtual INativeUIComponent {
public:
    using INativeUIComponent::Show;
    virtual void Show(const std::string& title, const std::string& message, const std::string& okStr,
                      const std::string& cancelStr) = 0;

    Signal<> OnOk;
    Signal<> OnCancel;
};

}  // namespace qv
