/*
 * Keeps a text field in step with the term tables. The component stores a term and its parameters,
 * and each change to either, or to the language, runs ForceLocalize, which translates afresh and
 * overwrites the shown text. Text set directly on the renderer therefore lasts only until the next
 * change.
 */
#include "ui/localization/localized_text_field_component.h"

#include <algorithm>

#include "engine/text/text.h"
#include "ui/localization/terms.h"

namespace qv {

namespace {

// An empty value counts as absent, so it gives null just as a missing key does.
const std::string* FindFilled(const TextParams& args, std::string_view key) {
    const auto pair =
        std::ranges::find_if(args, [key](const auto& arg) { return arg.key == key && !arg.value.empty(); });
    return pair == args.end() ? nullptr : &pair->value;
}

}  // namespace

LocalizedTextFieldComponent::LocalizedTextFieldComponent(Text& renderer, std::string term)
    : textField(&renderer), _term(std::move(term)) {
    Terms::Current().OnChanged.Add(this, &LocalizedTextFieldComponent::ForceLocalize);
    ForceLocalize();
}

std::string LocalizedTextFieldComponent::GetText() const {
    return textField->GetText();
}

ITextFieldComponent& LocalizedTextFieldComponent::SetText(const std::string& textTerm) {
    _term = textTerm;
    ForceLocalize();
    return *this;
}

ITextFieldComponent& LocalizedTextFieldComponent::SetTextArgs(const TextParams& textArgs) {
    const std::string* textTerm = FindFilled(textArgs, "TEXT_TERM");
    // Without a text term the whole call is ignored, the font term included.
    if (!textTerm) return *this;
    if (const std::string* fontTerm = FindFilled(textArgs, "FONT_TERM")) SetFont(*fontTerm);
    return SetText(*textTerm);
}

// One typeface covers both languages, so a font term only chooses its weight.
void LocalizedTextFieldComponent::SetFont(const std::string& fontTerm) {
    const std::string weight = Terms::Current().Translate(fontTerm);
    TextStyle style = textField->Style();
    // Any other translation, such as the empty one of a missing term, leaves the weight as it was.
    if (weight == "medium") style.weight = FontWeight::Medium;
    if (weight == "bold") style.weight = FontWeight::Bold;
    if (weight == "extrabold") style.weight = FontWeight::ExtraBold;
    textField->SetStyle(style);
}

ITextFieldComponent& LocalizedTextFieldComponent::Apply(const TextParams& locParams) {
    _allowsParams = !locParams.empty();
    // An empty list never clears the stored parameters. After VALUE = 5, an empty call shows the
    // bare placeholder, and a later call with MAX brings VALUE back too, unless clearOldParams is
    // set.
    if (_allowsParams && clearOldParams) _params.clear();
    for (const KeyValueString& param : locParams) {
        // Dropping the old entry keeps one per key, so the last value given wins, even within one
        // list.
        std::erase_if(_params, [&param](const KeyValueString& old) { return old.key == param.key; });
        _params.push_back(param);
    }
    ForceLocalize();
    return *this;
}

void LocalizedTextFieldComponent::ForceLocalize() {
    textField->SetText(Terms::Current().Translate(_term, _allowsParams ? _params : TextParams{}));
}

void LocalizedSetValueComponent::OnEnable() {
    BaseBehaviour::OnEnable();
    // Applied again at every enabling; without a localised field on the node nothing happens.
    if (auto* field = GetNode().Get<LocalizedTextFieldComponent>()) field->Apply(ValueParam(value));
}

}  // namespace qv
