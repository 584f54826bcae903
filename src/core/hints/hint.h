#pragma once

#include "core/hints/hint_type.h"
#include "core/records/archive.h"
#include "core/util/math_util.h"

namespace qv {

// The player's stock of one kind of hint.
struct HintModel {
    HintType type = HintType::Shuffle;
    int amount = 0;
    QV_FIELDS(type, amount)

    void Collect(int count) { amount = MathUtil::SaturatingAdd(amount, count); }
    void Use() { amount = amount > 0 ? amount - 1 : 0; }
};
using Hint = HintModel;

// The terms on which one kind of hint is offered.
struct HintDataModel {
    std::string name;  // a label for whoever edits the settings
    HintType type = HintType::Shuffle;
    int levelRequired = 0;  // its button shows from this level on
    int cost = 0;           // coins for one, when the stock is empty
    bool isFree = false;    // needs neither stock nor coins
    QV_FIELDS(name, type, levelRequired, cost, isFree)
};
using HintData = HintDataModel;

// The first row of that type, or null.
const HintData* FindHintData(const std::vector<HintData>& rows, HintType type);

// A stock with its terms, as they were when it was asked for: ask again after the player data changes.
struct ConcreteHint {
    Hint hint;
    HintData data;
};

}  // namespace qv
