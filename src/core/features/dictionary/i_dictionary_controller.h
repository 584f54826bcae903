#pragma once

#include <string>
#include <vector>

#include "engine/base/signal.h"

namespace qv {

// Definitions of found words. The Show calls do nothing unless IsEnable.
class IDictionaryController {
public:
    virtual ~IDictionaryController() = default;

    // A word has joined CurrentLevelWords.
    Signal<> OnLevelWordsChanged;

    // Switched on, in English and with its content at hand.
    virtual bool IsEnable() const = 0;

    // The level is reached; the level-complete screen counts as the next level.
    virtual bool IsLevelCondition() const = 0;

    // The grid words and bonus words found in this level so far.
    virtual const std::vector<std::string>& CurrentLevelWords() const = 0;

    // A page for each of those words.
    virtual void ShowDictionaryDialog() = 0;

    // Over the bonus-word dialog.
    virtual void ShowWordDefinitionOnVocabularyDialog(std::string word) = 0;

    // Over the level: one word, or the two that cross in a cell.
    virtual void ShowWordDefinitionOnLevelDialog(std::string word) = 0;
    virtual void ShowWordDefinitionOnLevelDialog(std::string word01, std::string word02) = 0;
};

}  // namespace qv
