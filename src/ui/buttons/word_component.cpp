/*
 * Puts a word on a button and keeps its click action until Disable drops it.
 */
#include "ui/buttons/word_component.h"

namespace qv {

void WordComponent::Show(const std::string& word, Action onClick) {
    _onClick = std::move(onClick);
    wordBtn->ApplyTextParams(ValueParam(word));
    ShowImmediately();
}

void WordComponent::Disable() {
    _onClick = nullptr;
    HideImmediately();
}

}  // namespace qv
