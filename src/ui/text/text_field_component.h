#pragma once

#include "core/view/anim_behaviour.h"
#include "core/view/text_field_behaviour.h"

namespace qv {

class Text;

// Shows what it is given, untranslated. Apply replaces each key in the text itself, so it fills a
// placeholder only once: a text that is filled again and again must be a localised field.
class TextFieldComponent final : public TextFieldBehaviour {
public:
    explicit TextFieldComponent(Text& renderer) : textField(&renderer) {}

    std::string GetText() const override;
    ITextFieldComponent& SetText(const std::string& text) override;
    ITextFieldComponent& SetTextArgs(const TextParams& textArgs) override;
    ITextFieldComponent& Apply(const TextParams& textParams) override;

    Text* textField;
};

// A text field with its own show and hide animation.
class LabelComponent final : public LabelBehaviour {
public:
    std::string GetText() const override { return textField->GetText(); }
    ITextFieldComponent& SetText(const std::string& text) override;
    ITextFieldComponent& SetTextArgs(const TextParams& textArgs) override;
    ITextFieldComponent& Apply(const TextParams& textParams) override;

    void Show(Action onComplete = nullptr) override { animComponent->Show(std::move(onComplete)); }
    void Hide(Action onComplete = nullptr) override { animComponent->Hide(std::move(onComplete)); }
    void ShowImmediately() override { animComponent->ShowImmediately(); }
    void HideImmediately() override { animComponent->HideImmediately(); }

    TextFieldBehaviour* textField = nullptr;
    AnimBehaviour* animComponent = nullptr;
};

}  // namespace qv
