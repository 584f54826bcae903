/*
 * Builds one language's levels by picking a cheap unspent wheel whose words fit the plan and lay
 * out as a crossword. The constructor groups the grid words by wheel; a level then goes from
 * Compose through Choose and LayOut to Record, which marks the wheel as spent and updates the
 * words' uses. Those marks steer the choice for later levels, so each level depends on the ones
 * before it. Opening levels skip the choosing but are recorded the same way.
 */
#include "levelgen/level_maker.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace qv::levelgen {
namespace {

constexpr int kRestLevels = 10;  // before a word may return
// Plans for levels 1 to 4 ask for two words, so the search in Next does not run for them and the
// opening list has to cover them.
constexpr size_t kFewestWords = 3;
constexpr size_t kSpareWords = 2;
constexpr size_t kWheelsTried = 25;

// A word's cost: the cheapest words make the level.
constexpr double kRarityCost = 0.8;
constexpr double kUseCost = 0.45;
constexpr double kRecencyCost = 70;  // divided by the levels since its last use
constexpr double kLetterWorth = 0.35;
// A wheel's cost on top of its words' mean.
constexpr double kLongestWordWeight = 0.4;
constexpr double kUnusedWordCost = 0.03;  // keeps rich wheels for the big grids that need them
constexpr double kWheelJitter = 0.5;

std::u32string Sorted(std::u32string letters) {
    std::ranges::sort(letters);
    return letters;
}

// Every selection of three or more of the sorted letters.
std::set<std::u32string> Selections(const std::u32string& letters) {
    std::set<std::u32string> selections;
    // Seven letters give 127 masks. Letters keep their order, so each selection is itself a sorted
    // key, and the set drops the repeats that double letters cause.
    for (unsigned mask = 1; mask < 1u << letters.size(); ++mask) {
        std::u32string selection;
        for (size_t i = 0; i < letters.size(); ++i) {
            if (mask >> i & 1) selection += letters[i];
        }
        if (selection.size() >= kShortestWord) selections.insert(selection);
    }
    return selections;
}

}  // namespace

LevelMaker::LevelMaker(const WordStock& stock, unsigned seed) : _stock(stock), _dice(seed) {
    std::map<std::u32string, std::vector<Word*>> anagrams;
    for (const auto& [text, rarity] : stock.gridWords) {
        const std::u32string letters = Decode(text);
        // Map nodes stay put as the map grows, so the wheels can hold pointers to these words.
        anagrams[Sorted(letters)].push_back(&(_words[letters] = {text, letters, rarity}));
    }
    for (const auto& [letters, unused] : anagrams) {
        for (const std::u32string& selection : Selections(letters)) {
            if (const auto found = anagrams.find(selection); found != anagrams.end()) {
                std::ranges::copy(found->second, std::back_inserter(_wheels[letters].words));
            }
        }
    }
}

Level LevelMaker::Next() {
    if (++_number <= std::ssize(_stock.opening)) return Record(ComposeOpening(_stock.opening[_number - 1]));
    // A language short of words gets a smaller grid, then a larger wheel, rather than a worse word.
    const LevelPlan wanted = PlanLevel(_number);
    // For five letters and six words this tries 5/6, 5/5, 5/4 and 5/3, then 6/6 and so on up to
    // seven letters. Rarity and the limit on short words stay as planned.
    for (LevelPlan plan = wanted; plan.letters <= kLongestWord; ++plan.letters) {
        for (plan.words = wanted.words; plan.words >= kFewestWords; --plan.words) {
            if (auto crossword = Compose(plan)) return Record(std::move(*crossword));
        }
    }
    throw std::runtime_error(fmt::format("{} has no wheel left for level {}", _stock.language, _number));
}

Crossword LevelMaker::ComposeOpening(const std::vector<std::string>& words) {
    std::vector<std::u32string> letters;
    for (const std::string& word : words) {
        if (!_stock.gridWords.contains(word)) throw std::runtime_error("'" + word + "' is not a grid word");
        letters.push_back(Decode(word));
    }
    if (auto crossword = LayOut(letters, letters.size(), _dice)) return *crossword;
    throw std::runtime_error(fmt::format("the words of opening level {} make no crossword", _number));
}

std::optional<Crossword> LevelMaker::Compose(const LevelPlan& plan) {
    std::vector<Choice> choices;
    for (const auto& [letters, wheel] : _wheels) {
        if (wheel.spent || letters.size() != plan.letters || wheel.words.size() < plan.words) continue;
        if (auto choice = Choose(wheel, plan)) {
            // Wheels come in map order and only usable ones draw from the dice, so a seed gives
            // the same levels again.
            choice->cost += kWheelJitter * _dice.Fraction();
            choices.push_back(std::move(*choice));
        }
    }
    std::ranges::stable_sort(choices, {}, &Choice::cost);
    choices.resize(std::min(choices.size(), kWheelsTried));
    for (const Choice& choice : choices) {
        if (auto crossword = LayOut(choice.words, plan.words, _dice)) return crossword;
    }
    return std::nullopt;
}

std::optional<LevelMaker::Choice> LevelMaker::Choose(const Wheel& wheel, const LevelPlan& plan) const {
    std::vector<std::pair<double, const Word*>> ranked;
    for (const Word* word : wheel.words) {
        // A word used in level 20 is out until level 31. The gap also keeps the divisor in Cost
        // above zero.
        const bool rested = word->uses == 0 || _number - word->lastLevel > kRestLevels;
        if (rested && word->rarity <= plan.rarest) ranked.emplace_back(Cost(*word), word);
    }
    std::ranges::stable_sort(ranked, [](const auto& a, const auto& b) { return a.first < b.first; });
    const auto longest = std::ranges::find(ranked, plan.letters,
                                           [](const auto& entry) { return entry.second->letters.size(); });
    if (longest == ranked.end()) return std::nullopt;
    // The cheapest word that uses every letter moves to the front; the rest keep their order by
    // cost.
    std::rotate(ranked.begin(), longest, longest + 1);

    Choice choice{.cost = kLongestWordWeight * ranked.front().first + kUnusedWordCost * wheel.words.size()};
    std::vector<std::string_view> barred;
    size_t shortWords = 0;
    for (const auto& [cost, word] : ranked) {
        if (choice.words.size() == plan.words + kSpareWords) break;
        if (std::ranges::count(barred, word->text) > 0) continue;
        if (word->letters.size() == kShortestWord && ++shortWords > plan.mostShortWords) continue;
        // Only the planned words count towards the mean; the spares give LayOut more to choose
        // from at no cost.
        if (choice.words.size() < plan.words) choice.cost += cost / plan.words;
        choice.words.push_back(word->letters);
        for (auto [rival, end] = _stock.rivals.equal_range(word->text); rival != end; ++rival) {
            barred.push_back(rival->second);
        }
    }
    if (choice.words.size() < plan.words) return std::nullopt;
    return choice;
}

double LevelMaker::Cost(const Word& word) const {
    // An Occasional six-letter word used once, 14 levels ago, costs 1.6 + 0.45 + 5 - 2.1 = 4.95;
    // an unused Everyday one costs -2.1.
    const double recency = word.uses == 0 ? 0 : kRecencyCost / (_number - word.lastLevel);
    return kRarityCost * static_cast<int>(word.rarity) + kUseCost * word.uses + recency -
           kLetterWorth * word.letters.size();
}

// Reading round the wheel, either way, should not give away its longest word. Three letters always do,
// but at least they need not start with it.
std::u32string LevelMaker::Scramble(std::u32string letters, const Crossword& crossword) {
    const auto givesAway = [&](const Placement& placement) {
        if (placement.word.size() < letters.size()) return false;
        if (letters.size() == kShortestWord) return placement.word == letters;
        // Doubling the letters turns a reading that wraps round into a plain substring: "tsca"
        // becomes "tscatsca", which holds "cats".
        const std::u32string round = letters + letters;
        return round.find(placement.word) != std::u32string::npos ||
               std::u32string(round.rbegin(), round.rend()).find(placement.word) != std::u32string::npos;
    };
    // The letters arrive spelling the longest word, so at least one shuffle happens. The cap ends
    // the loop when no order passes, and the last shuffle then stands.
    for (int attempt = 0; attempt < 100 && std::ranges::any_of(crossword.placements, givesAway); ++attempt) {
        _dice.Shuffle(letters);
    }
    return letters;
}

Level LevelMaker::Record(Crossword crossword) {
    const std::u32string& longest = crossword.placements.front().word;
    // The first placement has to be the word that uses the whole wheel, since its letters are the
    // key to the wheel being spent.
    _wheels.at(Sorted(longest)).spent = true;
    Level level{Scramble(longest, crossword)};
    for (const Placement& placement : crossword.placements) {
        Word& word = _words.at(placement.word);
        ++word.uses;
        word.lastLevel = _number;
        // A five-letter Occasional word adds 3 * 2 = 6 and a three-letter Everyday one adds 1. A
        // six-letter wheel then doubles the sum.
        level.effort += (word.letters.size() - 2.0) * (1 + 0.5 * static_cast<int>(word.rarity));
    }
    level.effort *= std::sqrt(longest.size() - 2.0);
    // Moved last, because `longest` refers into `crossword`.
    level.crossword = std::move(crossword);
    return level;
}

lexicon::WordSet LevelMaker::Vocabulary() const {
    std::set<std::u32string> spellable;
    for (const auto& [letters, wheel] : _wheels) {
        if (wheel.spent) spellable.merge(Selections(letters));
    }
    lexicon::WordSet words;
    for (const std::string& word : _stock.vocabulary) {
        // Selections are sorted, so a word is looked up by its own sorted letters: "tea" as "aet".
        if (spellable.contains(Sorted(Decode(word)))) words.insert(word);
    }
    return words;
}

}  // namespace qv::levelgen
