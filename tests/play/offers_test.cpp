/*
 * Plays the chain of timed pack offers: what the player buys, or leaves, decides the next pack and
 * the pause before it. Begin sets the config and the clock and must come first; Meet waits for a
 * pack's dialog, and Relaunch or away moves time on. The last test checks the date arithmetic on
 * the data alone, without a running game.
 */
#include <fmt/format.h>

#include "core/market/i_offer_provider.h"
#include "market/offers/offer_chain.h"
#include "market/purchases/market_manager.h"
#include "market_test.h"

namespace qv::test {
namespace {

using testing::IsEmpty;

constexpr int kHour = 3600;

class OffersTest : public MarketTest {
protected:
    // Every pack is on offer for two hours, and a flow restarts after five.
    void Begin(int delayHours = 1, int levelRequired = 4, int welcomeLevel = 0) {
        Json products = Json::array();
        for (int id = 7; id <= 13; ++id)
            products.push_back({{"productId", id}, {"duration", 2}, {"delay", delayHours}});
        const Json settings{{"levelRequired", levelRequired},
                            {"restartDelay", 5},
                            {"products", products},
                            {"welcomeOfferLevel", welcomeLevel}};
        SetRemoteConfig(
            Json{{"smart_offer_settings", settings}, {"quests_setup", {{"isEnable", false}}}}.dump());
        now = "2026-12-17T00:10:00";
        DoAll({"set store ok", "settle", "goto 1 4", "restart"});
    }

    void Meet(std::string_view pack) { Do(fmt::format("reach I{}PackOfferDialog", pack)); }

    // Comes back when the offer and its cooldown are over.
    void MeetNext(std::string_view pack) {
        // Two hours of offer and one of cooldown, plus a minute to be past the edge.
        Relaunch(3 * kHour + 60);
        Meet(pack);
    }

    void ExpectNoOfferAfter(int seconds) {
        Relaunch(seconds);
        Do("reach home");
        EXPECT_FALSE(market->OfferProvider()->HaveActiveOffers());
    }

    // The tests meet 2, 3 and 4 in the first, second and third flow, and 5 with the light pack
    // that follows an unbought starter.
    int ScenarioType() {
        return Do(fmt::format("record {}",
                              qv::market::OffersData::kKey))["value"]["activeScenario"]["scenarioType"];
    }
};

TEST_F(OffersTest, BuyingNothingLeadsToALightPackAndAfterAPauseToTheStarterAgain) {
    Begin();
    Meet("Starter");
    EXPECT_THAT(Reported({"offer"}),
                testing::ElementsAre("offer_view trigger_screen=home level=4 item=small_pack medium_pack "));
    // The starter ended a minute ago and its hour of cooldown still runs; the next hour brings the
    // light pack.
    ExpectNoOfferAfter(2 * kHour + 60);
    Relaunch(kHour);
    Meet("Light");
    EXPECT_EQ(ScenarioType(), 5);
    // The light pack ends after 2 hours and the restart pause takes 5 more: nothing at 3:01 or
    // 6:01, the starter at 9:02.
    ExpectNoOfferAfter(3 * kHour + 60);
    ExpectNoOfferAfter(3 * kHour);
    MeetNext("Starter");
}

TEST_F(OffersTest, TheSmallPackLeadsDownTheFirstFlowUntilItRestarts) {
    Begin();
    Meet("Starter");
    const Json before = Do("state");
    Buy("small_pack");
    EXPECT_EQ(Coins(), before["coins"].get<int>() + 200);
    EXPECT_EQ(Do("state")["hints"]["Flower"], before["hints"]["Flower"].get<int>() + 1);
    for (const char* pack : {"Large", "Huge", "Light"}) MeetNext(pack);
    EXPECT_EQ(ScenarioType(), 2);
    // Six hours fall short of the light pack's 2 plus the pause of 5; the next three pass it, and
    // the flow restarts at Large, not at the starter.
    ExpectNoOfferAfter(6 * kHour);
    MeetNext("Large");
}

TEST_F(OffersTest, TheMediumPackLeadsToTheSecondFlow) {
    Begin();
    Meet("Starter");
    Buy("medium_pack");
    MeetNext("Mega");
    EXPECT_EQ(ScenarioType(), 3);
    MeetNext("Huge");
    Buy("huge_pack");
    MeetNext("Ultimate");
}

TEST_F(OffersTest, BothPacksEndTheStarterAtOnceAndLeadToTheThirdFlow) {
    Begin();
    Meet("Starter");
    Buy("small_pack");
    DoAll({"reach home", "tap Sale", "wait 1"});
    EXPECT_FALSE(IsShown("small_pack/Buy"));
    Buy("medium_pack");
    EXPECT_FALSE(IsShown("medium_pack/Buy"));
    Do("reach home");
    EXPECT_FALSE(IsShown("Sale"));

    // An hour and a minute is enough, as the cooldown counts from the second purchase and not from
    // the end of the two hours.
    Relaunch(kHour + 60);
    Meet("Mega");
    EXPECT_EQ(ScenarioType(), 4);
}

TEST_F(OffersTest, ANewOfferHasItsOwnCountdownAndAPressableButton) {
    Begin(0);
    Meet("Starter");
    Buy("medium_pack");
    MeetNext("Mega");
    // Half of the Mega pack's two hours are gone when it is bought, so more than 119 minutes left
    // on Ultimate show that it does not inherit the countdown.
    Do("away 3600");
    Buy("mega_pack");
    for (int round = 0; round < 2; ++round) {
        Meet("Ultimate");
        EXPECT_GT(market->OfferProvider()->TimeLeft().TotalMinutes(), 119);
        Buy("ultimate_pack");
    }
    Meet("Ultimate");
    // Leaves at most ten of the 7200 seconds, so the offer runs out with its dialog open, which
    // must close by itself.
    DoAll({"away 7190", "wait 12"});
    EXPECT_THAT(Dialogs(), IsEmpty());
    EXPECT_FALSE(IsShown("Sale"));
}

TEST_F(OffersTest, TheStoresRowCountsDownAndGoesWithItsOffer) {
    Begin();
    DoAll({"reach home", "restart", "reach home", "tap Sale", "wait 1"});
    const std::string before = TextOf("small_pack/Timer/Value");
    Do("wait 2");
    EXPECT_LT(TextOf("small_pack/Timer/Value"), before);
    DoAll({"away 7200", "wait 2"});
    EXPECT_FALSE(IsShown("small_pack/Buy"));
    EXPECT_TRUE(IsShown("coins_240/Buy"));
}

TEST_F(OffersTest, TheWelcomeOfferComesOnceBeforeItsLevel) {
    // Level 100 keeps the regular offers out, so only the welcome pack can come.
    Begin(1, 100, 5);
    DoAll({"reach home", "tap Play", "wait 2", "solve", "settle", "tap Next", "wait 1"});
    Meet("Welcome");
    const int before = Coins();
    Buy("welcome_pack");
    const std::string bought =
        "trigger_screen=level purchase_place=smart_offer_popup item=welcome_pack_1.99 level=5";
    EXPECT_THAT(Reported({"offer", "purchase"}),
                testing::ElementsAre("offer_view trigger_screen=level level=5 item=welcome_pack ",
                                     "purchase_tap " + bought, "purchase_success " + bought));
    EXPECT_EQ(Coins(), before + 1200);
    DoAll({"reach level", "restart"});
    EXPECT_NE(ErrorOf("reach IWelcomePackOfferDialog"), "");
}

TEST_F(OffersTest, TheQueueGoesOnWhenTheCatalogueHasNoWelcomePack) {
    Begin(1, 4, 4);
    // The welcome offer is due at once on level 4, so the catalogue has to lose the pack before
    // the home screen asks for it.
    RunUntil([this] { return market.Get() != nullptr; });
    std::erase_if(qv::market::MarketManager::Instance()->catalogue.catalog,
                  [](const MarketItem& item) { return item.productId == ProductId::welcome_pack; });
    Meet("Starter");
    Do("reach home");
    EXPECT_TRUE(IsTappable("Play"));
}

TEST(OfferScenario, CoolsDownFromItsRealEndByTheMeanDelayInWholeHours) {
    qv::market::OffersData data;
    data.StartScenarioWithOffers(qv::market::ScenarioType::Starter,
                                 {{{ProductId::small_pack, 1, 3}}, {{ProductId::medium_pack, 2, 4}}}, 1000);
    qv::market::OfferScenarioData& scenario = *data.activeScenario;
    EXPECT_TRUE(scenario.IsCompleted(999));
    EXPECT_FALSE(scenario.IsCompleted(1000 + 2 * kHour));
    // The longest duration is 2 hours and the mean delay (3 + 4) / 2 = 3.5 is cut to 3, hence 5
    // hours after the start.
    EXPECT_EQ(scenario.GetDelayDate(), 1000 + 5 * kHour);

    scenario.offers[0] = {scenario.offers[0].product, true, 1500};
    scenario.offers[1] = {scenario.offers[1].product, true, 1200};
    // Bought early, the offers end at 1500 and 1200; the later one counts, with the same 3 hours
    // added.
    data.FinishScenarioOffers();
    EXPECT_EQ(data.utcCooldownDate, 1500 + 3 * kHour);

    // The bought offer's countdown ends later, and must not undo a restart's longer pause.
    data.InitRestartCompletedFlow(72);
    data.FinishScenarioOffers();
    EXPECT_EQ(data.utcCooldownDate, 1500 + 72 * kHour);

    data.completedScenario->scenarioType = qv::market::ScenarioType::SingleOffer;
    EXPECT_THROW(qv::market::NextPack(data), std::runtime_error);
}

}  // namespace
}  // namespace qv::test
