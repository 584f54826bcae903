/*
 * Shows the text of one word or of two, using one of two child views and one of two backdrops.
 * UseBackdrop picks the backdrop and Set picks the view, and OnWillShow then works on whichever
 * view is active.
 */
#include "features/dictionary/word_definition_dialog.h"

namespace qv::dictionary {

void WordDefinitionDialog::AddListeners() {
    DialogComponent::AddListeners();
    otherBackgroundComponent->OnClick.Add(this, [this] { OnCancelButton(); });
}

void WordDefinitionDialog::RemoveListeners() {
    DialogComponent::RemoveListeners();
    // Both backdrops are cleared, because a swap since AddListeners may have exchanged the two
    // pointers.
    backgroundComponent->OnClick.RemoveAll(this);
    otherBackgroundComponent->OnClick.RemoveAll(this);
}

IWordDefinitionDialog* WordDefinitionDialog::UseBackdrop(bool isVocabularyInstance) {
    // The exchange returns the former flag, so asking twice for the same instance doesn't swap the
    // backdrops back.
    if (std::exchange(_isVocabularyInstance, isVocabularyInstance) != isVocabularyInstance)
        std::swap(backgroundComponent, otherBackgroundComponent);
    backgroundComponent->ShowImmediately();
    otherBackgroundComponent->HideImmediately();
    return this;
}

IWordDefinitionDialog* WordDefinitionDialog::Set(const KeyValueString& word) {
    coupleWordsComponent->HideImmediately();
    singleWordComponent->Set(word);
    singleWordComponent->ShowImmediately();
    return this;
}

IWordDefinitionDialog* WordDefinitionDialog::Set(const KeyValueString& word01, const KeyValueString& word02) {
    singleWordComponent->HideImmediately();
    coupleWordsComponent->Set(word01, word02);
    coupleWordsComponent->ShowImmediately();
    return this;
}

void WordDefinitionDialog::OnWillShow() {
    // This relies on Set having run, as it is what leaves the right view active.
    SingleWordDefinitionComponent* view =
        singleWordComponent->IsObjectActive() ? singleWordComponent : coupleWordsComponent;
    view->SetScrollEnable(false);
    OnShowComplete.Add(this, [view] { view->SetScrollEnable(true); });
}

}  // namespace qv::dictionary
