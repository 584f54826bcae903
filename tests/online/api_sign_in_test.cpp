/*
 * Checks how the client registers, signs in, keeps its account, follows the server's time and
 * renews its token. Faults and the network state are set before or between launches, and Timeline
 * shows the attempts with their seconds. A login answered with 404 leads to registration, and the
 * account is written to secure storage only once that has succeeded. The last test leaves the
 * repeatable mode and polls real threads against a deadline.
 */
#include <thread>

#include "core/online/i_net_manager.h"
#include "core/time/time_util.h"
#include "online/api_fixture.h"
#include "platform/secure_storage.h"

namespace qv::test {
namespace {

using namespace online;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kAccountFile = "secure/ApiServiceComponent";

class ApiSignInTest : public ApiTest {
protected:
    SecureStorage::Account Account() {
        return platform->Get<SecureStorage>().Load("ApiServiceComponent").value();
    }
    // Positive when the client's idea of the server's time lags behind the clock.
    double SecondsBehindTheServer() { return (TimeUtil::UtcNow() - api->GetServerTimeUtc()).TotalSeconds(); }
};

TEST_F(ApiSignInTest, ThePasswordIsInAnOwnerOnlyFileAndNowhereElse) {
    std::string logged;
    // The tap writes into logged by reference, so logged is declared first and the tap is removed
    // before the text is examined.
    std::optional<log::Tap> tap(std::in_place, [&](log::Level, std::string_view line) { logged += line; });
    SignIn();
    tap.reset();

    const std::string password = Account().password;
    EXPECT_THAT(password, testing::MatchesRegex("[A-Za-z0-9]{8}"));
    namespace fs = std::filesystem;
    EXPECT_EQ(fs::status(platform->GetDataFiles().PathOf(kAccountFile)).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    // Shows that the registration was really logged; without this the check for the password would
    // also pass on an empty log.
    EXPECT_THAT(logged, HasSubstr("auth/register | statusCode: 200 (OK)"));
    EXPECT_THAT(logged, testing::Not(HasSubstr(password)));
    const std::string record = LocalStorage::GetText(ApiServiceComponent::Data::kKey);
    // The whole record is compared, so a username or password left in it would fail the test.
    EXPECT_EQ(codec::CborToJson(base64::Decode(record)),
              fmt::format(R"({{"env":3,"nickname":"{}"}})", NameOnServer()));
}

TEST_F(ApiSignInTest, AnAccountInAnOldRecordMovesToTheSecureStorage) {
    SignIn();
    const SecureStorage::Account account = Account();
    // Recreates the old state: no secure file, and the credentials in the plain record. A login
    // without a registration then shows that they were found there.
    platform->GetDataFiles().Delete(kAccountFile);
    LocalStorage::Save(ApiServiceComponent::Data{EnvType::Prod, "Ann", account.username, account.password});

    Launch();
    EXPECT_THAT(Timeline(1), ElementsAre("0 auth/login 200"));
    EXPECT_EQ(Account().password, account.password);
    const auto record = LocalStorage::Load<ApiServiceComponent::Data>().value();
    EXPECT_FALSE(record.username || record.password);
}

TEST_F(ApiSignInTest, ThreeAttemptsAreAllThatARunGets) {
    // The waits between attempts are 30 and 60 seconds. A stalled request also takes 15 seconds to
    // give up: it ends at 15, starts again at 45 and ends at 60, then starts at 120 and ends at
    // 135. In the last case only the registration is repeated, not the login.
    const std::tuple<const char*, const char*, Names> cases[] = {
        {"404", "auth/login", {"0 auth/login 404", "30 auth/login 404", "90 auth/login 404"}},
        {"200", "auth/login", {"0 auth/login 200", "30 auth/login 200", "90 auth/login 200"}},
        {"stall", "auth/login", {"15 auth/login 0", "60 auth/login 0", "135 auth/login 0"}},
        {"down",
         "auth/register",
         {"0 auth/login 404", "0 auth/register 0", "30 auth/register 0", "90 auth/register 0"}},
    };
    for (const auto& [fault, path, timeline] : cases) {
        SCOPED_TRACE(fault);
        // Faults last over launches, so an "ok" without a path first clears the one from the
        // previous case.
        SetServer("ok");
        SetServer(fault, path);
        Launch();
        EXPECT_EQ(Timeline(300), timeline);
        EXPECT_FALSE(api->IsInitialized());
        EXPECT_FALSE(platform->GetDataFiles().Exists(kAccountFile));
    }
}

TEST_F(ApiSignInTest, TheClockIsSetByTheAttemptThatSucceededAndTicksOnlyInTheForeground) {
    SetServer("500");
    Launch();
    RunSeconds(60);
    EXPECT_EQ(api->GetServerTimeUtc(), DateTime::MinValue());
    SetServer("ok");
    // The attempts at 0 and 30 seconds have failed. This runs to second 91, just past the third
    // and last one at 90.
    RunSeconds(31);
    EXPECT_NEAR(SecondsBehindTheServer(), 1.5, 0.55);

    int ticks = 0;
    api->OnServerTimeChanged.Add([&] { ++ticks; });
    engine->SetFocused(false);
    RunSeconds(3);
    EXPECT_EQ(ticks, 0);
    engine->SetFocused(true);
    Away(0.2);
    Away(3600);
    RunSeconds(5.5);
    // The hour away brings no burst of ticks: only the 5.5 seconds in the foreground count. The
    // lag is still the same, so the missed hour was made up in one go.
    EXPECT_EQ(ticks, 5);
    EXPECT_NEAR(SecondsBehindTheServer(), 1.5, 0.55);
}

TEST_F(ApiSignInTest, OfflineItDoesNothingUntilTheNetworkReturnsAndThenSignsInOnce) {
    SetNetwork(false);
    Launch();
    std::string order;
    api->DoOnInitialized([&] { order += 'a'; });
    // An exception from one callback must not keep the later ones from running; it ends up in the
    // error log instead.
    api->DoOnInitialized([] { throw std::runtime_error("a careless caller"); });
    api->DoOnInitialized([&] { order += 'b'; });
    // Calls made before signing in are dropped, not queued: none of these writes appears among the
    // requests below.
    api->UpdatePlayer(1, 2);
    api->UpdateNickname("Lost");
    api->CompleteLeaderboardResultAsync(1);
    EXPECT_FALSE(Await(api->FetchMonthlyLeaderboardAsync()));
    EXPECT_FALSE(Await(api->FetchLeaderboardResultsAsync()));
    EXPECT_THAT(Timeline(40), IsEmpty());

    for (const bool isOn : {true, false, true}) {
        SetNetwork(isOn);
        Away(1);
        RunSeconds(1);
        EXPECT_EQ(api->IsAvailableNow(), isOn);
    }
    EXPECT_THAT(Requests(), ElementsAre("auth/login 404", "auth/register 200", "player 200"));
    // Once the client is initialized a callback runs at once, so 'c' is there without another
    // frame.
    api->DoOnInitialized([&] { order += 'c'; });
    EXPECT_EQ(order, "abc");
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("a careless caller")));
}

TEST_F(ApiSignInTest, TheTokenIsRenewedWhenItRunsOutButNotWhenItIsRefused) {
    SignIn();
    SetServer("401", "player");
    api->UpdatePlayer(1, 2);
    // In 65 seconds the write is sent once. A 401 leads neither to a new login nor to another
    // attempt.
    EXPECT_THAT(Timeline(65), ElementsAre("0 player/update 401"));
    EXPECT_TRUE(api->IsAvailableNow());

    SetServer("500");
    Away(8 * 24 * 3600);
    // Renewing an expired token is tried again every second here, not after the 30 and 60 seconds
    // of the first sign-in.
    EXPECT_THAT(Timeline(3), ElementsAre("1 auth/login 500", "2 auth/login 500"));
    EXPECT_FALSE(api->IsAvailableNow());
    SetServer("ok");
    EXPECT_THAT(Timeline(5), ElementsAre("0 auth/login 200"));
    EXPECT_TRUE(api->IsAvailableNow());
    EXPECT_TRUE(Await(api->FetchMonthlyLeaderboardAsync()));
}

TEST_F(ApiSignInTest, WithoutAnEnabledConfigurationItStaysOff) {
    // The first list turns the production entry off; the second enables only another environment,
    // which must not be used instead.
    for (const std::vector<ApiConfig>& configs :
         {std::vector<ApiConfig>{{EnvType::Prod, {.isEnable = false}}},
          {{EnvType::Dev, {.isEnable = true}}}}) {
        configure = [&](ApiSetupModel& setup) { setup.configs = configs; };
        Launch();
        api->CompleteLeaderboardResultAsync(1);
        EXPECT_THAT(Timeline(2), IsEmpty());
    }
}

// Here the threads run free of the frames, as they do for a player.
TEST_F(ApiSignInTest, InAPlayersRunASilentServerHoldsUpNeitherFramesNorQuitting) {
    // Launch copies this into the engine's options, so it has to be set first.
    isRepeatable = false;
    const auto runUntil = [this](const std::function<bool()>& isDone) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        for (; !isDone(); std::this_thread::yield()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            engine->RunFrame();
        }
    };
    SetServer("stall", "profile");
    Launch();
    runUntil([this] { return api->IsInitialized(); });
    api->UpdateNickname("Ann");
    for (int score = 1; score <= 20; ++score) api->UpdatePlayer(0, score);
    std::ptrdiff_t answered = 0;
    // Requests empties the journal each time, so the counts are added up over the frames. All 20
    // updates get through while the rename is still unanswered.
    runUntil([&] { return (answered += std::ranges::count(Requests(), "player/update 200")) == 20; });

    Quit();
    server.reset();
    isRepeatable = true;
    SetServer("ok");
    SignIn();
    // The rename had no answer when the client quit, yet it reaches the server after the next
    // launch, so quitting did not lose it.
    EXPECT_EQ(NameOnServer(), "Ann");
}

}  // namespace
}  // namespace qv::test
