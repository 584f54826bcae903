/*
 * Decides which pack is offered next from what was bought before. The Starter's purchases choose
 * one of four flows: Flow_1 to Flow_3 walk through a table of steps, while Flow_4 has a single
 * light pack. The functions keep no state: the same record gives the same answer. An empty result
 * means that the flow has run out and the caller has to arrange a restart.
 */
#include "market/offers/offer_chain.h"

#include <stdexcept>

namespace qv::market {

namespace {

using enum ProductId;
using enum ScenarioType;

// Marks a table entry after which nothing is offered; BuyersFlow turns it into an empty result.
constexpr ProductId kRestart = none;

// One row per pack: the pack that was offered, and its successor after a purchase and without one.
struct Step {
    ProductId offered;
    ProductId ifBought;
    ProductId ifNotBought;
};

// For those who bought only the small Starter pack.
constexpr Step kModestSteps[] = {
    {light_pack, large_pack, kRestart},        {large_pack, mega_pack, huge_pack},
    {huge_pack, mega_pack, light_pack},        {mega_pack, ultimate_pack, huge_pack},
    {ultimate_pack, ultimate_pack, mega_pack},
};

// For those who bought the medium one, or both.
constexpr Step kGenerousSteps[] = {
    {light_pack, mega_pack, kRestart},         {large_pack, mega_pack, mega_pack},
    {huge_pack, ultimate_pack, light_pack},    {mega_pack, ultimate_pack, huge_pack},
    {ultimate_pack, ultimate_pack, mega_pack},
};

OfferPack FirstPackOf(ScenarioType flow) {
    // Starting points: light for Flow_4, large for Flow_1, mega for the others.
    if (flow == Flow_4) return {flow, {light_pack}};
    return {flow, {flow == Flow_1 ? large_pack : mega_pack}};
}

std::optional<OfferPack> BuyersFlow(const OfferScenarioData& completed, bool isRestart) {
    const ScenarioType flow = completed.scenarioType;
    // A restart, or a record that is not valid, begins the same flow again from its first pack.
    if (isRestart || !completed.IsValid()) return FirstPackOf(flow);

    const ActiveOfferData& offer = completed.offers.front();
    // In Flow_1 an unbought large pack leads to huge, then to light, then to an empty result;
    // buying the large one leads to mega.
    for (const Step& step : flow == Flow_1 ? kModestSteps : kGenerousSteps) {
        if (step.offered != offer.product.productId) continue;
        const ProductId next = offer.isPurchased ? step.ifBought : step.ifNotBought;
        if (next == kRestart) return std::nullopt;
        return OfferPack{flow, {next}};
    }
    // The offered pack has no row in the table, so the flow begins anew.
    return FirstPackOf(flow);
}

// For those who bought nothing: one light pack, and then the Starter again.
std::optional<OfferPack> Flow4Scenario(const OfferScenarioData& completed, bool isRestart) {
    if (isRestart) return StarterPack();
    if (!completed.IsValid() || completed.offers.front().product.productId != light_pack)
        return FirstPackOf(Flow_4);
    // A purchase leads straight back to the Starter; without one the flow ends, and the restart
    // brings the Starter.
    if (completed.offers.front().isPurchased) return StarterPack();
    return std::nullopt;
}

}  // namespace

OfferPack StarterPack() {
    return {Starter, {small_pack, medium_pack}};
}

OfferPack StarterScenario(const OffersData& data) {
    const auto& completed = data.completedScenario;
    // Also the answer for a first-time player, who has no completed scenario yet.
    if (!completed || !completed->IsValid() || completed->scenarioType != Starter || data.isRestartFlow)
        return StarterPack();

    std::vector<ActiveOfferData> bought = completed->offers;
    std::erase_if(bought, [](const ActiveOfferData& offer) { return !offer.isPurchased; });
    switch (bought.size()) {
        case 0:
            return FirstPackOf(Flow_4);
        case 1:
            // The one purchase decides: small leads to Flow_1, medium to Flow_2.
            return FirstPackOf(bought.front().product.productId == small_pack ? Flow_1 : Flow_2);
        case 2:
            return FirstPackOf(Flow_3);
        default:
            return StarterPack();
    }
}

std::optional<OfferPack> NextPack(const OffersData& data) {
    // A missing scenario is read as None and ends in the exception below.
    switch (data.completedScenario ? data.completedScenario->scenarioType : None) {
        case Starter:
            return StarterScenario(data);
        case Flow_1:
        case Flow_2:
        case Flow_3:
            return BuyersFlow(*data.completedScenario, data.isRestartFlow);
        case Flow_4:
            return Flow4Scenario(*data.completedScenario, data.isRestartFlow);
        default:
            throw std::runtime_error("the completed scenario is not one of the chain");
    }
}

}  // namespace qv::market
