#pragma once

#include "features/dictionary/word_definition_views.h"
#include "ui/dialogs/dialog_component.h"

namespace qv::dictionary {

// Choose the instance, then Set, then Show.
class IWordDefinitionDialog : public virtual IDialog {
public:
    virtual IWordDefinitionDialog* AsLevelInstance() = 0;

    // Over the bonus words' dialog, which a darker backdrop puts out of the way.
    virtual IWordDefinitionDialog* AsVocabularyInstance() = 0;

    virtual IWordDefinitionDialog* Set(const KeyValueString& word) = 0;
    virtual IWordDefinitionDialog* Set(const KeyValueString& word01, const KeyValueString& word02) = 0;
};

class WordDefinitionDialog final : public DialogComponent, public IWordDefinitionDialog {
public:
    IWordDefinitionDialog* AsLevelInstance() override { return UseBackdrop(false); }
    IWordDefinitionDialog* AsVocabularyInstance() override { return UseBackdrop(true); }
    IWordDefinitionDialog* Set(const KeyValueString& word) override;
    IWordDefinitionDialog* Set(const KeyValueString& word01, const KeyValueString& word02) override;

    // At first the vocabulary instance's. It changes places with `backgroundComponent`, the one in use.
    DialogBackgroundComponent* otherBackgroundComponent = nullptr;
    SingleWordDefinitionComponent* singleWordComponent = nullptr;
    CoupleWordsDefinitionComponent* coupleWordsComponent = nullptr;

private:
    void AddListeners() override;
    void RemoveListeners() override;
    void OnWillShow() override;
    IWordDefinitionDialog* UseBackdrop(bool isVocabularyInstance);

    bool _isVocabularyInstance = false;
};

WordDefinitionDialog& BuildWordDefinitionDialog(Node& root);

}  // namespace qv::dictionary
