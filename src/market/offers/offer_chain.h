#pragma once

#include "market/offers/offer_scenario.h"

namespace qv::market {

struct OfferPack {
    ScenarioType type;
    std::vector<ProductId> products;

    bool operator==(const OfferPack&) const = default;
};

OfferPack StarterPack();

// What the record's completed Starter leads to, or else the Starter pack.
OfferPack StarterScenario(const OffersData& data);

// What follows the completed scenario. A flow steps up after a purchase and down without one; when it has
// run out there is no pack, and it is to be restarted. Raises if there is no such scenario in the chain.
std::optional<OfferPack> NextPack(const OffersData& data);

}  // namespace qv::market
