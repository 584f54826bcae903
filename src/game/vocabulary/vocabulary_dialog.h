/*
 * Declares the dialog that lists bonus words, with its interface for callers and the parts that a
 * layout builder has to assign. The pointers start as null and are used unchecked, so they must be
 * set before the dialog is filled or shown.
 */
#pragma once

#include "core/features/i_feature_provider.h"
#include "ui/buttons/word_component.h"
#include "ui/dialogs/dialog_component.h"

namespace qv {
class ScrollView;
}

namespace qv::game {

// Lists the bonus words of the level.
class IVocabularyDialog : public virtual IDialog {
public:
    // Replaces the former list, and returns the dialog so that a call to show it can follow.
    virtual IVocabularyDialog* Set(const std::vector<std::string>& words) = 0;
};

class VocabularyDialog final : public DialogComponent, public IVocabularyDialog {
public:
    IVocabularyDialog* Set(const std::vector<std::string>& words) override;

    ScrollView* scrollRect = nullptr;
    Template<WordComponent> silentWordPref;
    Template<WordComponent> vfxWordPref;  // for when a tap opens the word's definition
    ButtonBehaviour* sendBtn = nullptr;
    Node* emptyView = nullptr;
    TextFieldBehaviour* rateTf = nullptr;
    TextFieldBehaviour* rewardTf = nullptr;

private:
    void AddListeners() override;
    void RemoveListeners() override;
    void OnWillShow() override;

    // Null unless definitions can be shown.
    IDictionaryController* Dictionary() const;
    void OnWordButton(const std::string& word);
    void OnSendWordButton();
    void ShowSendMissingWordDialog();

    Service<IFeatureProvider> _featureProvider;
    // Grows to the longest list so far and does not shrink.
    std::vector<WordComponent*> _wordItems;
};

}  // namespace qv::game
