/*
 * Keeps the rules of the stored record: whose turn it is, when a gift is waiting and what a new
 * day clears. These methods change memory only; the caller has to save.
 */
#include "core/util/math_util.h"
#include "features/butterfly/butterfly_component.h"

namespace qv::butterfly {

void ButterflyProgressModel::Catch(std::int64_t collectDate) {
    collectDateUtc = collectDate;
    isCatched = true;
}

bool ButterflyComponent::Data::IsGiftWaiting() const {
    return progress && progress->isStarted && progress->isCatched && !progress->isCollected;
}

int ButterflyComponent::Data::GetNextButterflyIndex() const {
    if (progress && !progress->isCollected) return progress->butterflyId;
    const int next = MathUtil::SaturatingAdd(butterflyIndex, 1);
    // With four butterflies, 2 is followed by 3, and 3 by 0.
    return next < maxButterflyIndex ? next : 0;
}

void ButterflyComponent::Data::InitNewDay(std::int64_t midnight, int butterflyCount) {
    utcDate = midnight;
    maxButterflyIndex = butterflyCount;
    delayCount = 0;
    progress.reset();
    // One before the first, so that the next index comes out as 0. The skipped level and the
    // first-spawn flag outlast the day.
    butterflyIndex = -1;
    todayButterflyCount = 0;
    isDelay = false;
}

void ButterflyComponent::Data::InitButterfly(int index) {
    butterflyIndex = index;
    progress = ButterflyProgressModel{.butterflyId = index};
    delayCount = 0;
    isDelay = false;
}

void ButterflyComponent::Data::SetCollected() {
    todayButterflyCount = MathUtil::SaturatingAdd(todayButterflyCount, 1);
    if (progress) progress->isCollected = true;
}

}  // namespace qv::butterfly
