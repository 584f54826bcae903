#pragma once

#include "core/market/smart_offer_config.h"

// The offers' record and its rules. Every date is in Unix seconds, and 0 is none.
namespace qv::market {

enum class ScenarioType {
    None = 0,
    Starter = 1,
    Flow_1 = 2,
    Flow_2 = 3,
    Flow_3 = 4,
    Flow_4 = 5,
    SingleOffer = 6
};

struct ActiveOfferData {
    SmartOfferProductModel product;  // as the settings had it when the pack started
    bool isPurchased = false;
    std::int64_t utcPurchaseDate = 0;
    QV_FIELDS(product, isPurchased, utcPurchaseDate)
};

struct OfferScenarioData {
    ScenarioType scenarioType = ScenarioType::None;
    bool isStarted = false;
    bool isFinished = false;
    std::vector<ActiveOfferData> offers;
    std::int64_t utcStartDate = 0;
    std::int64_t utcEndDate = 0;
    QV_FIELDS(scenarioType, isStarted, isFinished, offers, utcStartDate, utcEndDate)

    // It lasts as long as its longest offer. Without offers it is empty and not valid.
    static OfferScenarioData Start(ScenarioType type, std::vector<ActiveOfferData> offers, std::int64_t now);

    bool IsValid() const { return !offers.empty(); }
    bool IsAllPurchased() const;

    // Also when the clock has been set back to before its start.
    bool IsCompleted(std::int64_t now) const;

    // The last purchase when everything was bought, else the planned end.
    std::int64_t GetRealEndDate() const;

    // When the next pack may come: the offers' mean delay, in whole hours, after the real end.
    std::int64_t GetDelayDate() const;

    bool HaveSameOfferData(const OfferScenarioData& other) const;
};

struct OffersData {
    static constexpr std::string_view kKey =
        "modules.services.market.controllers.OfferProviderComponent+Data";

    std::optional<OfferScenarioData> activeScenario;     // started last
    std::optional<OfferScenarioData> completedScenario;  // finished last
    bool isRestartFlow = false;
    std::int64_t utcCooldownDate = 0;
    bool isWelcomeOfferShown = false;
    QV_FIELDS(activeScenario, completedScenario, isRestartFlow, utcCooldownDate, isWelcomeOfferShown)

    void StartScenarioWithOffers(ScenarioType type, std::vector<ActiveOfferData> offers, std::int64_t now);

    // Starts the cooldown. A second call for the same scenario changes nothing.
    void FinishScenarioOffers();

    void InitRestartCompletedFlow(int restartDelayHours);

    // Forgets everything but the welcome offer.
    void Reset() { *this = {.isWelcomeOfferShown = isWelcomeOfferShown}; }
};

}  // namespace qv::market
