/*
 * Decides what a spin lands on and what it pays. A spin comes either from a fixed script, picked
 * by its number, or from a weighted draw over the sectors, and PrizeOf then turns the sector into
 * a reward.
 */
#include "features/prize_wheel/wonder_wheel_tables.h"

#include <algorithm>

#include "core/util/math_util.h"
#include "core/util/random_util.h"

namespace qv::prize_wheel {

std::optional<WonderWheelSpin> PredefinedSpin(const std::vector<WonderWheelSpin>& script, int number) {
    if (number < 0 || script.empty()) return std::nullopt;
    // With three entries, spins 1, 2 and 3 take indexes 0, 1 and 2, and spin 4 wraps to 0. Number
    // 0 is read as 1.
    return script[static_cast<std::size_t>(std::max(number - 1, 0)) % script.size()];
}

int DrawSector(const std::vector<WonderWheelReward>& sectors) {
    int total = 0;
    for (const WonderWheelReward& sector : sectors) total = MathUtil::SaturatingAdd(total, sector.dropChance);
    if (total <= 0) return 0;

    const int drawn = RandomUtil::Next(total);
    int sum = 0;
    for (const WonderWheelReward& sector : sectors) {
        sum = MathUtil::SaturatingAdd(sum, sector.dropChance);
        // For chances 10, 0 and 30 a draw of 10 passes over the first two, whose sums are both 10,
        // and picks the third at 40. The strict comparison keeps a sector without a chance from
        // being picked.
        if (sum > drawn) return sector.id;
    }
    return 0;
}

Reward PrizeOf(const WonderWheelReward& sector, const std::vector<KeyValueCounter>& multipliers) {
    // Counters are keyed by the id as decimal text. A sector without one pays its plain amount.
    const auto counter = std::ranges::find(multipliers, std::to_string(sector.id), &KeyValueCounter::key);
    const int multiplier = counter == multipliers.end() ? 1 : counter->value;
    return {sector.reward.type, MathUtil::SaturatingMultiply(sector.reward.amount, multiplier)};
}

}  // namespace qv::prize_wheel
