#include "core/dialogs/i_dialog_factory.h"
#include "core/features/i_feature_provider.h"
#include "core/features/notices/i_message_dialog.h"
#include "core/features/settings/settings_dialogs.h"
#include "core/happiness/i_happiness_points_controller.h"
#include "core/market/i_market_manager.h"
#include "core/registry/services.h"
#include "core/resources/i_resource_manager.h"
#include "core/settings/i_global_settings.h"
#include "engine/audio/audio_mixer.h"
#include "engine/loop/engine.h"
#include "support/game_test.h"
#include "support/replaced_service.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// A store that answers a restore only when the test does.
struct SilentMarket final : Object, IMarketManager {
    IOfferProvider* OfferProvider() override { return nullptr; }
    bool IsStoreInitialized() const override { return isInitialized; }
    bool IsPurchaseProcessing() const override { return false; }
    const MarketSettings& Settings() const override { return settings; }
    const qv::MarketStatistic& MarketStatistic() const override { return statistic; }
    std::vector<MarketItem> GetCatalog(bool) const override { return {}; }
    void Buy(const std::string&, PurchasePlacement) override {}
    void SetPurchasePending() override {}
    // Counts the request and leaves it open. The test answers by invoking OnRestoreResult itself.
    void RestorePurchases() override { ++restores; }
    void StoreUnavailableMessage() override { ++complaints; }
    void SetGoldenPassReceiver(Handle<IGoldenPassReceiver>) override {}

    bool isInitialized = true;
    int restores = 0;
    int complaints = 0;
    MarketSettings settings;
    qv::MarketStatistic statistic;
};

class SmallDialogsTest : public GameTest {
protected:
    void GoHome() { DoAll({"settle", "goto 1 4", "restart", "settle"}); }
    void Tap(const std::string& path) { DoAll({"tap " + path, "wait 0.4", "settle"}); }
    // Tapping the field first gives it the input. Nothing is applied until the test taps the
    // button that belongs to the field.
    void Type(const std::string& path, const std::string& text) { DoAll({"tap " + path, "type " + text}); }
    std::vector<std::string> Dialogs() { return Do("state")["dialogs"]; }

    Service<IDialogFactory> dialogs;
    Service<IGlobalSettings> settings;
};

TEST_F(SmallDialogsTest, SwitchesTakeEffectAtOnceAndSurviveARestart) {
    GoHome();
    Tap("Settings");
    Tap("Sounds/Toggle/Off");
    const AudioMixer& mixer = Engine::Current().Audio();
    // Switching sounds off must lower the effects group alone, so it is compared with the music,
    // which is still on here.
    EXPECT_LT(mixer.GroupVolume(AudioGroup::Effects), mixer.GroupVolume(AudioGroup::Music));
    Tap("Music/Toggle/Off");
    Tap("Vibration/Toggle/Off");

    // A kill gives the game no orderly exit, so the switches must have been saved when they were
    // tapped.
    DoAll({"kill", "settle"});
    EXPECT_FALSE(settings->SoundSettings().isMusicOn);
    EXPECT_FALSE(settings->GameSettings().isVibrationEnable);
    Tap("Settings");
    Tap("Sounds/Toggle/On");
    EXPECT_TRUE(settings->SoundSettings().isSoundsOn);
}

TEST_F(SmallDialogsTest, EachLinkOpensAPageThatShipsWithTheGame) {
    GoHome();
    for (const char* control : {"Settings", "Privacy", "Terms", "PurchaseTerms"}) Tap(control);
    // The log keeps the order of the taps, and opening the settings adds no entry of its own.
    EXPECT_THAT(LogNames("urls"), ElementsAre("page:privacy", "page:terms", "page:purchases"));
}

TEST_F(SmallDialogsTest, ARestoreIsAnsweredOnceHoweverLateItsResultComes) {
    GoHome();
    SilentMarket market;
    // The replacement must be in place before the settings dialog is opened, and it lasts until
    // the end of the test.
    const ReplacedService<IMarketManager> replaced(market);
    Tap("Settings");
    // While the store is not ready, a tap brings the complaint and no restore request, which is
    // why the later total is 3 and not 4.
    market.isInitialized = false;
    Tap("Restore");
    EXPECT_EQ(market.complaints, 1);

    market.isInitialized = true;
    DoAll({"tap Restore", "wait 2"});
    market.OnRestoreResult.Invoke(true);
    Do("settle");
    EXPECT_THAT(Dialogs(), ElementsAre("IMessageDialog"));
    EXPECT_THAT(TextOf("Body/Message"), HasSubstr("have been restored"));

    // Two requests are made and the dialog is closed before any answer, so the result arrives with
    // its asker gone.
    for (const char* control : {"Ok", "Settings", "Restore", "Restore", "Window/Close"}) Tap(control);
    EXPECT_EQ(market.restores, 3);
    market.OnRestoreResult.Invoke(false);
    Do("settle");
    EXPECT_THAT(TextOf("Body/Message"), HasSubstr("try again"));
    // One answer must release the listeners of both requests, or a later result would be announced
    // again.
    EXPECT_TRUE(market.OnRestoreResult.IsEmpty());

    Do("set network off");
    for (const char* control : {"Ok", "Settings", "Restore"}) Tap(control);
    EXPECT_THAT(Dialogs(), ElementsAre("INoInternetDialog"));
}

TEST_F(SmallDialogsTest, AMessagesActionIsForOneShowing) {
    GoHome();
    int runs = 0;
    auto* message = dialogs->GetDialog<IMessageDialog>();
    // Set is called once for two showings. The text lasts for both, but the action is dropped
    // after the first, so the count stays at 1.
    message->Set("misc/level", [&runs] { ++runs; }, {{"VALUE", "7"}});
    for (int showing = 0; showing < 2; ++showing) {
        message->Show();
        Do("settle");
        EXPECT_EQ(TextOf("Body/Message"), "Level 7");
        Tap("Ok");
    }
    EXPECT_EQ(runs, 1);
}

TEST_F(SmallDialogsTest, TheUpdateOfferHoldsStartUpUntilItIsDeclined) {
    // The version is far above the game's own, which brings up the offer during start-up.
    SetRemoteConfig(R"({"app_meta_setup": {"storeVersion": "99.0.0"}})");
    DoAll({"wait 10", "tap Body/Update", "wait 2"});
    EXPECT_THAT(LogNames("urls"), SizeIs(1));
    // Following the link does not dismiss the offer; start-up goes on to the tutorial only after
    // Later.
    EXPECT_THAT(Dialogs(), ElementsAre("IVersionUpdateDialog"));
    Tap("Later");
    EXPECT_EQ(Do("state")["screen"], "tutorial");
}

TEST_F(SmallDialogsTest, CheatsAreForTestModeAndTheirNumbersSaturate) {
    GoHome();
    dialogs->GetDialog<ICheatsDialog>()->Show();
    // Outside the test mode, Show leaves the screen without a dialog.
    EXPECT_THAT(Dialogs(), IsEmpty());

    options.isTestMode = true;
    // The option takes effect with a new launch, so the running game is replaced.
    Relaunch();
    Do("settle");
    Tap("Skin");
    const int coins = Do("state")["coins"];
    // The cases share one wallet, so their order matters. The three inputs that are negative or
    // not a number change nothing, 40 is added, and the last one exceeds an int and stops at
    // INT_MAX instead of wrapping round.
    const std::pair<const char*, int> cases[] = {
        {"-5", coins}, {"7x", coins}, {"-99999999999", coins}, {"40", coins + 40}, {"99999999999", INT_MAX}};
    for (const auto& [typed, expected] : cases) {
        Type("Gold/Input", typed);
        Tap("Gold/Add");
        EXPECT_EQ(Do("state")["coins"], expected) << typed;
    }

    const auto* happiness = Service<IFeatureProvider>()->HappinessPointsController();
    const int points = happiness->Happiness().points;
    Type("Happiness/Input", "30");
    Tap("Happiness/Add");
    EXPECT_EQ(happiness->Happiness().points, points + 30);

    Type("ChapterInput", "3");
    Tap("Go");
    Type("LevelInput", "2");
    Tap("Go");
    EXPECT_EQ(Do("state")["chapter"], 3);
}

TEST_F(SmallDialogsTest, TheCheatsEraseTheDownloadsAndTheProgress) {
    options.isTestMode = true;
    GoHome();
    const Service<IResourceManager> resources;
    // The chapter has to be in the cache first, or its absence at the end would prove nothing.
    RunUntil([&resources] { return resources->IsAssetCached("chapter_56"); });
    for (const char* control : {"Skin", "ClearCache", "Reset"}) Tap(control);
    // Without a network the restarted game cannot download the chapter again, so the check sees
    // what the erasing did.
    DoAll({"set network off", "restart", "settle"});
    EXPECT_FALSE(resources->IsAssetCached("chapter_56"));
    EXPECT_EQ(Do("state")["screen"], "tutorial");
}

}  // namespace
}  // namespace qv::test
