/*
 * Fills the dialog with one row for each bonus word and with the reward they add up to. A tap on a
 * row goes to the dictionary if one is enabled, and the send button swaps this dialog for the
 * feedback one. Rows are kept between calls of Set and filled anew.
 */
#include "game/vocabulary/vocabulary_dialog.h"

#include "core/features/dictionary/i_dictionary_controller.h"
#include "core/features/feedback/feedback_dialogs.h"
#include "core/game_data/i_game_data.h"
#include "core/online/i_analytics_manager.h"
#include "engine/canvas/scroll_view.h"

namespace qv::game {

void VocabularyDialog::AddListeners() {
    DialogComponent::AddListeners();
    sendBtn->ClickAction.Add(this, &VocabularyDialog::OnSendWordButton);
}

void VocabularyDialog::RemoveListeners() {
    DialogComponent::RemoveListeners();
    sendBtn->ClickAction.RemoveAll(this);
}

IDictionaryController* VocabularyDialog::Dictionary() const {
    IDictionaryController* dictionary = _featureProvider ? _featureProvider->DictionaryController() : nullptr;
    return dictionary && dictionary->IsEnable() ? dictionary : nullptr;
}

IVocabularyDialog* VocabularyDialog::Set(const std::vector<std::string>& words) {
    // Disabled first, so that rows left over from a longer list stay off: with five rows and three
    // words, the last two are not shown again.
    for (WordComponent* item : _wordItems) item->Disable();
    // The template is chosen as a row is made, and existing rows keep theirs.
    while (_wordItems.size() < words.size())
        _wordItems.push_back(
            &scrollRect->Content().Instantiate("Word", Dictionary() ? vfxWordPref : silentWordPref));
    for (std::size_t i = 0; i < words.size(); ++i)
        _wordItems[i]->Show(words[i], [this, word = words[i]] { OnWordButton(word); });

    const int rewardPerWord = _gameData->VocabularyData().rewardPerWord;
    rateTf->Apply(ValueParam(rewardPerWord));
    rewardTf->Apply(ValueParam(rewardPerWord * std::ssize(words)));
    emptyView->SetActive(words.empty());
    return this;
}

void VocabularyDialog::OnWillShow() {
    scrollRect->SetOffset(0);
}

void VocabularyDialog::OnWordButton(const std::string& word) {
    // Asked again at the tap, since the dictionary may have changed since the row was made.
    IDictionaryController* dictionary = Dictionary();
    if (!dictionary) return;
    if (auto* analytics = Services::Get<IAnalyticsManager>()) analytics->DictionaryShow("vocabulary");
    dictionary->ShowWordDefinitionOnVocabularyDialog(word);
}

void VocabularyDialog::OnSendWordButton() {
    if (isShowHideRunning) return;
    // The feedback dialog waits for this signal, so that it opens after this one has hidden.
    OnHideComplete.Add(this, &VocabularyDialog::ShowSendMissingWordDialog);
    Hide();
}

void VocabularyDialog::ShowSendMissingWordDialog() {
    if (auto* dialog = _dialogFactory->GetDialog<IWordsFeedbackDialog>()) dialog->Show();
}

}  // namespace qv::game
