/*
 * Looks up and changes the hint stocks, a list searched by kind. CollectHint adds an entry only
 * when the kind has none, so it creates no duplicates.
 */
#include "core/player/player_data.h"

#include <algorithm>

namespace qv {

int PlayerDataModel::HintAmount(HintType type) const {
    const auto entry = std::ranges::find(hints, type, &Hint::type);
    return entry == hints.end() ? 0 : entry->amount;
}

void PlayerDataModel::CollectHint(const Hint& hint) {
    const auto entry = std::ranges::find(hints, hint.type, &Hint::type);
    if (entry == hints.end()) {
        hints.push_back(hint);
    } else {
        entry->Collect(hint.amount);
    }
}

bool PlayerDataModel::TryUseHint(HintType type) {
    // An entry at 0 is treated like a missing one, so Use runs only on a stock with something
    // left.
    const auto entry = std::ranges::find_if(
        hints, [type](const Hint& hint) { return hint.type == type && hint.amount > 0; });
    if (entry == hints.end()) return false;
    entry->Use();
    return true;
}

}  // namespace qv
