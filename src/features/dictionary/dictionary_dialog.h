#pragma once

#include "core/input/i_input_manager.h"
#include "core/view/text_field_behaviour.h"
#include "engine/canvas/scroll_view.h"
#include "ui/dialogs/dialog_component.h"

namespace qv::dictionary {

class IDictionaryDialog : public virtual IDialog {
public:
    // Each page is a word and its text. The dialog opens at the last.
    virtual IDictionaryDialog* Set(std::vector<KeyValueString> pages) = 0;
};

// A page for each word found in the level, turned by the arrows or by a swipe.
class DictionaryDialog final : public DialogComponent, public IDictionaryDialog {
public:
    IDictionaryDialog* Set(std::vector<KeyValueString> pages) override;

    ScrollView* scrollRect = nullptr;
    TextFieldBehaviour* titleTf = nullptr;  // stands in for the word when there is none
    TextFieldBehaviour* wordTf = nullptr;
    TextFieldBehaviour* definitionTf = nullptr;
    TextFieldBehaviour* pageTf = nullptr;
    ButtonBehaviour* prevBtn = nullptr;
    ButtonBehaviour* nextBtn = nullptr;
    Node* footerObj = nullptr;

private:
    void AddListeners() override;
    void RemoveListeners() override;
    void OnWillShow() override;

    void OnPrevButton() { TurnTo(_currentIndex - 1); }
    void OnNextButton() { TurnTo(_currentIndex + 1); }
    void OnSwipe(const SwipeData& swipe);
    void TurnTo(int index);
    void UpdateView();
    int PageCount() const { return static_cast<int>(_wordDefinitions.size()); }

    std::vector<KeyValueString> _wordDefinitions;
    int _currentIndex = 0;
};

DictionaryDialog& BuildDictionaryDialog(Node& root);

}  // namespace qv::dictionary
