/*
 * Works out when a pack of offers starts, ends and lets the next one follow. Start builds a
 * scenario from its offers. FinishScenarioOffers copies the active scenario into the completed
 * slot and sets the cooldown from the offers' own delays, while InitRestartCompletedFlow sets it
 * from a given number of hours. Both count from GetRealEndDate, so buying everything early brings
 * the cooldown forward too.
 */
#include "market/offers/offer_scenario.h"

#include <algorithm>

namespace qv::market {

namespace {

// The clamp keeps a garbled date from overflowing.
std::int64_t AddHours(std::int64_t date, std::int64_t hours) {
    constexpr std::int64_t kYear9999 = 253'402'300'799;
    // The date is clamped before the addition as well, because the sum could overflow before the
    // outer clamp saw it.
    return std::clamp<std::int64_t>(std::clamp<std::int64_t>(date, 0, kYear9999) + hours * 3600, 0,
                                    kYear9999);
}

}  // namespace

OfferScenarioData OfferScenarioData::Start(ScenarioType type, std::vector<ActiveOfferData> offers,
                                           std::int64_t now) {
    if (offers.empty()) return {};
    const auto durationOf = [](const ActiveOfferData& offer) { return offer.product.duration; };
    // Offers of 24 and 48 hours started at 1000000 end at 1000000 + 48 * 3600 = 1172800. The early
    // return matters here, as max needs at least one offer.
    const int duration = durationOf(std::ranges::max(offers, {}, durationOf));
    return {.scenarioType = type,
            .isStarted = true,
            .offers = std::move(offers),
            .utcStartDate = now,
            .utcEndDate = AddHours(now, duration)};
}

bool OfferScenarioData::IsAllPurchased() const {
    return IsValid() && std::ranges::all_of(offers, &ActiveOfferData::isPurchased);
}

bool OfferScenarioData::IsCompleted(std::int64_t now) const {
    return isStarted && (IsAllPurchased() || now < utcStartDate || now > utcEndDate);
}

std::int64_t OfferScenarioData::GetRealEndDate() const {
    if (!IsValid()) return 0;
    if (!IsAllPurchased()) return utcEndDate;
    return std::ranges::max(offers, {}, &ActiveOfferData::utcPurchaseDate).utcPurchaseDate;
}

std::int64_t OfferScenarioData::GetDelayDate() const {
    const std::int64_t end = GetRealEndDate();
    if (end <= 0) return 0;
    std::int64_t hours = 0;
    for (const ActiveOfferData& offer : offers) hours += offer.product.delay;
    // Delays of 5 and 8 hours give 13 / 2 = 6. The divisor is not zero, since GetRealEndDate
    // returns 0 without offers.
    return AddHours(end, hours / std::ssize(offers));
}

bool OfferScenarioData::HaveSameOfferData(const OfferScenarioData& other) const {
    const auto isSameProduct = [](const ActiveOfferData& a, const ActiveOfferData& b) {
        return a.product.productId == b.product.productId;
    };
    // Not symmetric: these products need only match the first ones of the other scenario. The size
    // check keeps std::equal within its range.
    return IsValid() && utcStartDate == other.utcStartDate && utcEndDate == other.utcEndDate &&
           offers.size() <= other.offers.size() &&
           std::equal(offers.begin(), offers.end(), other.offers.begin(), isSameProduct);
}

void OffersData::StartScenarioWithOffers(ScenarioType type, std::vector<ActiveOfferData> offers,
                                         std::int64_t now) {
    activeScenario = OfferScenarioData::Start(type, std::move(offers), now);
    isRestartFlow = false;
}

void OffersData::FinishScenarioOffers() {
    if (!activeScenario || !activeScenario->IsValid()) return;
    if (completedScenario && completedScenario->HaveSameOfferData(*activeScenario)) return;
    // Set before the copy, so that both slots hold the mark.
    activeScenario->isFinished = true;
    completedScenario = activeScenario;
    utcCooldownDate = activeScenario->GetDelayDate();
}

void OffersData::InitRestartCompletedFlow(int restartDelayHours) {
    utcCooldownDate = AddHours(activeScenario.value().GetRealEndDate(), restartDelayHours);
    isRestartFlow = true;
}

}  // namespace qv::market
