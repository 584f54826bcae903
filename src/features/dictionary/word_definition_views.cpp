/*
 * Fills the views for a single word and for a pair. The pair's view keeps both texts but has one
 * text field: Select marks a tab and puts its text there, while SwitchTo, reached from tabs and
 * swipes, adds the slide.
 */
#include "features/dictionary/word_definition_views.h"

#include "features/dictionary/page_turning.h"

namespace qv::dictionary {

void SingleWordDefinitionComponent::Set(const KeyValueString& word) {
    titleTf->Apply(ValueParam(word.key));
    definitionTf->Apply(ValueParam(word.value));
}

void SingleWordDefinitionComponent::SetScrollEnable(bool isEnable) {
    scrollRect->SetEnabled(isEnable);
    scrollRect->SetOffset(0);
}

void CoupleWordsDefinitionComponent::AddListeners() {
    word01Btn->ClickAction.Add(this, [this] { SwitchTo(true); });
    word02Btn->ClickAction.Add(this, [this] { SwitchTo(false); });
    if (auto* swipes = Swipes()) swipes->Add(this, &CoupleWordsDefinitionComponent::OnSwipe);
}

void CoupleWordsDefinitionComponent::RemoveListeners() {
    word01Btn->ClickAction.RemoveAll(this);
    word02Btn->ClickAction.RemoveAll(this);
    if (auto* swipes = Swipes()) swipes->RemoveAll(this);
}

void CoupleWordsDefinitionComponent::Set(const KeyValueString& word01, const KeyValueString& word02) {
    word01Btn->ApplyTextParams(ValueParam(word01.key));
    word02Btn->ApplyTextParams(ValueParam(word02.key));
    _definition01 = word01.value;
    _definition02 = word02.value;
    // Calling Select directly fills in the new text even if the first tab was already selected,
    // where SwitchTo would return early, and it plays no slide.
    Select(true);
}

void CoupleWordsDefinitionComponent::OnSwipe(const SwipeData& swipe) {
    // A swipe to the right brings the first word and one to the left the second; a vertical one
    // changes nothing.
    if (swipe.direction.x != 0) SwitchTo(swipe.direction.x > 0);
}

void CoupleWordsDefinitionComponent::SwitchTo(bool isFirstWord) {
    if (isFirstWord == _isFirstWord) return;
    Select(isFirstWord);
    // The second word counts as forward and so enters from the right.
    SlidePageIn(*scrollRect, !isFirstWord);
}

void CoupleWordsDefinitionComponent::Select(bool isFirstWord) {
    _isFirstWord = isFirstWord;
    word01Btn->SetSelected(isFirstWord);
    word02Btn->SetSelected(!isFirstWord);
    definitionTf->Apply(ValueParam(isFirstWord ? _definition01 : _definition02));
}

}  // namespace qv::dictionary
