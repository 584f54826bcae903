#pragma once

#include <map>
#include <optional>
#include <set>

#include "levelgen/crossword.h"
#include "levelgen/ramp.h"

namespace qv::levelgen {

struct Level {
    std::u32string wheel;
    Crossword crossword;
    double effort = 0;  // how much searching its words take; only comparisons mean anything
};

// Makes one language's levels in order, remembering which wheels and words it has spent.
class LevelMaker {
public:
    // The stock must outlive the maker.
    LevelMaker(const WordStock& stock, unsigned seed);

    // Throws when no wheel is left that can carry a level.
    Level Next();
    // The stock's words that some wheel made so far can spell.
    lexicon::WordSet Vocabulary() const;

private:
    struct Word {
        std::string text;
        std::u32string letters;
        Rarity rarity{};
        int uses = 0;
        int lastLevel = 0;
    };

    struct Wheel {
        std::vector<Word*> words;  // all that it spells
        bool spent = false;
    };

    // Words for a level, the best first and led by one that uses the whole wheel.
    struct Choice {
        std::vector<std::u32string> words;
        double cost = 0;
    };

    std::optional<Crossword> Compose(const LevelPlan& plan);
    Crossword ComposeOpening(const std::vector<std::string>& words);
    std::optional<Choice> Choose(const Wheel& wheel, const LevelPlan& plan) const;
    double Cost(const Word& word) const;
    std::u32string Scramble(std::u32string letters, const Crossword& crossword);
    Level Record(Crossword crossword);

    const WordStock& _stock;
    Dice _dice;
    std::map<std::u32string, Word> _words;
    std::map<std::u32string, Wheel> _wheels;  // by their letters in order
    int _number = 0;
};

}  // namespace qv::levelgen
