#pragma once

#include "core/view/text_field_behaviour.h"

namespace qv {

class Text;

// Shows the translation of a term, with its parameters filled in afresh at every change.
class LocalizedTextFieldComponent final : public TextFieldBehaviour {
public:
    LocalizedTextFieldComponent(Text& renderer, std::string term);

    std::string GetText() const override;
    ITextFieldComponent& SetText(const std::string& textTerm) override;

    // Takes the terms under the keys "TEXT_TERM" and, with it, "FONT_TERM".
    ITextFieldComponent& SetTextArgs(const TextParams& textArgs) override;

    // Adds to the earlier parameters. An empty list switches the filling off until the next call.
    ITextFieldComponent& Apply(const TextParams& locParams) override;

    void ForceLocalize();

    Text* textField;
    bool clearOldParams = false;

private:
    void SetFont(const std::string& fontTerm);

    std::string _term;
    TextParams _params;
    bool _allowsParams = true;
};

// Fills "VALUE" of the localised field on its node with a fixed text.
class LocalizedSetValueComponent final : public BaseBehaviour {
public:
    explicit LocalizedSetValueComponent(std::string text) : value(std::move(text)) {}

    std::string value;

private:
    void OnEnable() override;
};

}  // namespace qv
