#pragma once

#include "core/components/base_behaviour.h"
#include "core/records/key_value.h"

namespace qv {

using TextParams = std::vector<KeyValueString>;

// The single parameter "VALUE", which most texts take.
TextParams ValueParam(std::string value);
TextParams ValueParam(long long value);

class ITextFieldComponent : public virtual IBaseBehaviour {
public:
    virtual std::string GetText() const = 0;

    // A plain field shows the text; a localised one takes it as a term.
    virtual ITextFieldComponent& SetText(const std::string& text) = 0;
    virtual ITextFieldComponent& SetTextArgs(const TextParams& textArgs) = 0;
    virtual ITextFieldComponent& Apply(const TextParams& textParams) = 0;
};

class TextFieldBehaviour : public BaseBehaviour, public virtual ITextFieldComponent {};

class ILabelComponent : public virtual ITextFieldComponent {
public:
    virtual void Show(Action onComplete = nullptr) = 0;
    virtual void Hide(Action onComplete = nullptr) = 0;
};

class LabelBehaviour : public TextFieldBehaviour, public ILabelComponent {};

}  // namespace qv
