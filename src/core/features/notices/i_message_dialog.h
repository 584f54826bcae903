#pragma once

#include "core/dialogs/i_dialog.h"
#include "core/records/key_value.h"

namespace qv {

// A text and an OK button.
class IMessageDialog : public virtual IDialog {
public:
    // OK runs `action` and then hides; the action is forgotten at the next closing, however it comes.
    virtual IMessageDialog& Set(std::string textTerm, Action action = nullptr,
                                std::vector<KeyValueString> textParams = {}) = 0;
};

}  // namespace qv
