#pragma once

#include "core/input/i_input_manager.h"
#include "core/view/text_field_behaviour.h"
#include "engine/canvas/scroll_view.h"
#include "ui/widgets/tab_button.h"

namespace qv::dictionary {

// A word and its text.
class SingleWordDefinitionComponent : public BaseBehaviour {
public:
    void Set(const KeyValueString& word);

    // Either way the text goes back to its top.
    void SetScrollEnable(bool isEnable);

    ScrollView* scrollRect = nullptr;
    TextFieldBehaviour* titleTf = nullptr;
    TextFieldBehaviour* definitionTf = nullptr;
};

// Two crossing words, each on a tab. The title is not used for either.
class CoupleWordsDefinitionComponent final : public SingleWordDefinitionComponent {
public:
    void Set(const KeyValueString& word01, const KeyValueString& word02);

    TabButton* word01Btn = nullptr;
    TabButton* word02Btn = nullptr;

private:
    void AddListeners() override;
    void RemoveListeners() override;
    void OnSwipe(const SwipeData& swipe);
    void SwitchTo(bool isFirstWord);
    void Select(bool isFirstWord);

    std::string _definition01;
    std::string _definition02;
    bool _isFirstWord = true;
};

}  // namespace qv::dictionary
