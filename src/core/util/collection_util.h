#pragma once

#include <algorithm>
#include <iterator>
#include <utility>

#include "core/util/random_util.h"

namespace qv {

struct CollectionUtil {
    // The element at a position that counts from 1 and wraps round; 0 also gives the first. Null for an
    // empty list or a negative position.
    template <class List>
    static auto GetLoopedNext(List& list, int position) -> decltype(&list[0]) {
        if (std::empty(list) || position < 0) return nullptr;
        return &list[static_cast<std::size_t>(std::max(position - 1, 0)) % std::size(list)];
    }

    // The first element whose field has that value, or null: FindBy(days, &DailyQuests::day, 3).
    template <class List, class Field, class Value>
    static auto FindBy(List& list, Field field, const Value& value) -> decltype(&list[0]) {
        const auto found = std::ranges::find(list, value, field);
        return found == std::end(list) ? nullptr : &*found;
    }

    // Swaps each element with one drawn from the whole list, so not every order is equally likely.
    template <class List>
    static void Shuffle(List& list) {
        const int count = static_cast<int>(std::size(list));
        for (int i = 0; i < count; ++i) {
            std::iter_swap(std::begin(list) + i, std::begin(list) + RandomUtil::Next(count));
        }
    }
};

}  // namespace qv
