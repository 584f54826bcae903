/*
 * Shows a list of words one page at a time. Set stores the pages and starts at the last; the
 * arrows and swipes both go through TurnTo, which ignores an index out of range, starts the slide
 * and lets UpdateView fill the fields from `_currentIndex`.
 */
#include "features/dictionary/dictionary_dialog.h"

#include <fmt/format.h>

#include "engine/canvas/canvas_group.h"
#include "features/dictionary/page_turning.h"

namespace qv::dictionary {

void DictionaryDialog::AddListeners() {
    DialogComponent::AddListeners();
    prevBtn->ClickAction.Add(this, &DictionaryDialog::OnPrevButton);
    nextBtn->ClickAction.Add(this, &DictionaryDialog::OnNextButton);
    if (auto* swipes = Swipes()) swipes->Add(this, &DictionaryDialog::OnSwipe);
}

void DictionaryDialog::RemoveListeners() {
    DialogComponent::RemoveListeners();
    prevBtn->ClickAction.RemoveAll(this);
    nextBtn->ClickAction.RemoveAll(this);
    if (auto* swipes = Swipes()) swipes->RemoveAll(this);
}

IDictionaryDialog* DictionaryDialog::Set(std::vector<KeyValueString> pages) {
    _wordDefinitions = std::move(pages);
    // An empty list gives -1 here, which does no harm because UpdateView returns before it reads a
    // page.
    _currentIndex = PageCount() - 1;
    UpdateView();
    return this;
}

void DictionaryDialog::OnWillShow() {
    scrollRect->SetEnabled(false);
    scrollRect->SetOffset(0);
    OnShowComplete.Add(this, [this] { scrollRect->SetEnabled(true); });
}

void DictionaryDialog::OnSwipe(const SwipeData& swipe) {
    if (!IsOpened() || isShowHideRunning || !canvasGroup->BlocksRaycasts()) return;
    // A swipe to the right turns back and one to the left turns on; a purely vertical one does
    // neither.
    if (swipe.direction.x > 0) OnPrevButton();
    if (swipe.direction.x < 0) OnNextButton();
}

void DictionaryDialog::TurnTo(int index) {
    if (index < 0 || index >= PageCount()) return;
    // The slide's direction comes from comparing with the old index, so this must run before the
    // index changes.
    SlidePageIn(*scrollRect, index > _currentIndex);
    _currentIndex = index;
    UpdateView();
}

void DictionaryDialog::UpdateView() {
    const bool hasPages = PageCount() > 0;
    titleTf->GetNode().SetActive(!hasPages);
    for (Node* node : {&wordTf->GetNode(), &definitionTf->GetNode(), footerObj}) node->SetActive(hasPages);
    if (!hasPages) return;

    const KeyValueString& page = _wordDefinitions[_currentIndex];
    wordTf->Apply(ValueParam(page.key));
    definitionTf->Apply(ValueParam(page.value));
    pageTf->Apply(ValueParam(fmt::format("{}/{}", _currentIndex + 1, PageCount())));
    // On page 3 of 3 the index is 2, so only the arrow back is left.
    prevBtn->GetNode().SetActive(_currentIndex > 0);
    nextBtn->GetNode().SetActive(_currentIndex < PageCount() - 1);
    scrollRect->SetOffset(0);
}

}  // namespace qv::dictionary
