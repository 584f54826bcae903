/*
 * Writes texts and fills placeholders for two kinds of field. TextFieldComponent edits the string
 * in its engine Text directly and keeps no copy, while LabelComponent passes calls on to another
 * field but returns itself, so that chained calls stay on the label.
 */
#include "ui/text/text_field_component.h"

#include "engine/text/text.h"

namespace qv {

namespace {

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // An empty key matches at any position, so the loop below would not end.
    if (from.empty()) return text;
    // Resumes after the inserted text, so a value that contains its own key is not expanded again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

std::string TextFieldComponent::GetText() const {
    return textField->GetText();
}

ITextFieldComponent& TextFieldComponent::SetText(const std::string& text) {
    textField->SetText(ReplaceAll(text, "\\n", "\n"));
    return *this;
}

ITextFieldComponent& TextFieldComponent::SetTextArgs(const TextParams& textArgs) {
    std::string lines;
    for (const auto& [key, value] : textArgs) {
        if (!lines.empty()) lines += '\n';
        lines.append(key).append(" : ").append(value);
    }
    if (!lines.empty()) textField->SetText(lines);
    return *this;
}

ITextFieldComponent& TextFieldComponent::Apply(const TextParams& textParams) {
    std::string text = GetText();
    // Pairs are applied in turn, so a key inside an earlier value is replaced too.
    for (const auto& [key, value] : textParams) text = ReplaceAll(text, key, value);
    textField->SetText(text);
    return *this;
}

ITextFieldComponent& LabelComponent::SetText(const std::string& text) {
    textField->SetText(text);
    return *this;
}

ITextFieldComponent& LabelComponent::SetTextArgs(const TextParams& textArgs) {
    textField->SetTextArgs(textArgs);
    return *this;
}

ITextFieldComponent& LabelComponent::Apply(const TextParams& textParams) {
    textField->Apply(textParams);
    return *this;
}

}  // namespace qv
