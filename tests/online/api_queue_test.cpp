/*
 * Checks the queue that keeps failed writes in a file and sends them again, and the monthly cache
 * of leaderboard results. Most tests sign in, plant entries with WriteQueueFile and launch again,
 * so that the client loads them at start-up; the others fail a live write or move the clock over a
 * month's end. Timeline and Requests then show what was sent and when, while QueueFile and
 * NameOnServer show what was kept and what arrived.
 */
#include "online/api_fixture.h"
#include "online/scripted_server.h"

namespace qv::test {
namespace {

using namespace online;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr double kThirtyDays = 30 * 24 * 3600;

class ApiQueueTest : public ApiTest {
protected:
    // The host does not exist, so a rename that arrives shows that the stored host was not used.
    // The name goes into the JSON unescaped and must not need escaping.
    static CachedApiRequestArgs Rename(std::string_view name) {
        return {.args = {Method::PATCH, "http://gone/profile/update-nickname",
                         fmt::format(R"({{"nickname":"{}"}})", name)}};
    }
    std::vector<LeaderboardResultsDTO> Results() {
        return Await(api->FetchLeaderboardResultsAsync()).value().results;
    }
    std::vector<bool> Collected() {
        std::vector<bool> marks;
        for (const LeaderboardResultsDTO& result : Results()) marks.push_back(result.isCollected);
        return marks;
    }
};

TEST_F(ApiQueueTest, AFailedWriteIsSentAgainWithinHalfAMinuteAndWaitsOutAnOutage) {
    SignIn();
    api->UpdateNickname("Ann");
    RunSeconds(1);
    EXPECT_EQ(StoredNickname(), "Ann");

    SetServer("down");
    api->UpdateNickname("Бэла");
    RunSeconds(1);
    EXPECT_FALSE(api->IsAvailableNow());
    // The failed write is in the file within a second, without waiting for the client to quit.
    EXPECT_EQ(QueueFile().at(0).args.data, R"({"nickname":"Бэла"})");
    Requests();
    RunSeconds(30);
    EXPECT_THAT(Requests(), ElementsAre("profile/update-nickname 0"));

    SetServer("ok");
    SetNetwork(false);
    // No attempts are made without a network, so 400 seconds of waiting use none up and the write
    // still goes out afterwards.
    EXPECT_THAT(Timeline(400), IsEmpty());
    SetNetwork(true);
    RunSeconds(60);
    EXPECT_THAT(Requests(), ElementsAre("profile/update-nickname 200"));
    EXPECT_TRUE(api->IsAvailableNow());
    EXPECT_THAT(QueueFile(), IsEmpty());
    EXPECT_EQ(NameOnServer(), "Бэла");
    // The resend changed the name on the server, but the local record keeps the name of the last
    // write that succeeded directly.
    EXPECT_EQ(StoredNickname(), "Ann");
}

TEST_F(ApiQueueTest, ARefusedWriteHoldsUpTheRestUntilTheThirdPassDropsIt) {
    SignIn();
    WriteQueueFile({Rename("First"), Rename(""), Rename("Last")});
    Launch();
    // Passes run at 0, 60 and 150 seconds. Each stops at the refused entry, so "Last" waits behind
    // it; the third refusal drops that entry, and "Last" goes out in the same pass.
    EXPECT_THAT(Timeline(200),
                ElementsAre("0 auth/login 200", "0 profile/update-nickname 200",
                            "0 profile/update-nickname 400", "60 profile/update-nickname 400",
                            "150 profile/update-nickname 400", "150 profile/update-nickname 200"));
    EXPECT_TRUE(api->IsAvailableNow());
    EXPECT_EQ(NameOnServer(), "Last");
}

TEST_F(ApiQueueTest, AFailureThatMayPassStaysQueuedAndKeepsTheClientOutOfService) {
    SignIn();
    WriteQueueFile({Rename("Ann")});
    for (const char* fault : {"401", "408", "429", "500", "down"}) {
        SCOPED_TRACE(fault);
        // The fault covers only the profile path, so the login succeeds and only the queued rename
        // fails. The entry survives each round and serves the next one.
        SetServer(fault, "profile");
        Launch();
        // One login and three attempts at the rename; after the third the entry stays, unlike one
        // refused with 400.
        EXPECT_THAT(Timeline(200), SizeIs(1 + 3));
        EXPECT_FALSE(api->IsInitialized());
        EXPECT_THAT(QueueFile(), SizeIs(1));
    }
}

TEST_F(ApiQueueTest, TheFileChoosesNeitherTheAddressNorTheOperation) {
    ScriptedServer thief;
    SignIn();
    CachedApiRequestArgs redirected = Rename("Ann"), done = Rename("Stale");
    redirected.args.endpoint = thief.Url() + "/profile/update-nickname";
    redirected.args.method = static_cast<Method>(77);
    redirected.callbackMethodName = "SignInAsync";
    done.isCompleted = true;
    // Of these four only the redirected rename is sent. It goes to the configured server in spite
    // of its address, method and callback name; the finished entry and the two for other
    // operations are passed over.
    WriteQueueFile({{.args = {Method::GET, thief.Url() + "/steal"}},
                    {.args = {Method::PATCH, "http://gone/player/update", "{}"}},
                    redirected,
                    done});
    Launch();
    EXPECT_THAT(Timeline(2), ElementsAre("0 auth/login 200", "0 profile/update-nickname 200"));
    EXPECT_THAT(thief.Take(), IsEmpty());
    EXPECT_EQ(NameOnServer(), "Ann");
}

TEST_F(ApiQueueTest, AnUnreadableFileOrAnotherEnvironmentEmptiesTheQueue) {
    SignIn();
    platform->GetDataFiles().Write(FileStorage<UncompletedRequests>("uncompleted_requests").FilePath(),
                                   "junk");
    SignIn();
    EXPECT_THAT(QueueFile(), IsEmpty());

    // Fills the results cache in the first environment, so that the request expected at the end
    // shows the cache was not carried over.
    Results();
    WriteQueueFile({Rename("Ann")});
    options.isTestMode = true;
    SignIn();
    EXPECT_NE(NameOnServer(), "Ann");
    Requests();
    Results();
    EXPECT_THAT(Requests(), ElementsAre("leaderboard/results 200"));
}

TEST_F(ApiQueueTest, TheResultsAreFetchedOnceAMonth) {
    SignIn();
    EXPECT_THAT(Results(), IsEmpty());
    // Moves the clock to ten seconds before the new year, still in the month of the first fetch,
    // so the cached answer serves.
    SignIn((DateTime(2026, 12, 31, 23, 59, 50) - DateTime::FromUnixMilliseconds(clock.UnixMillis()))
               .TotalSeconds());
    EXPECT_THAT(Results(), IsEmpty());
    EXPECT_THAT(Requests(), IsEmpty());

    // Half a second of signing in and these 12 seconds bring the clock to about 00:00:02 on 1
    // January, where the cache no longer counts.
    RunSeconds(12);
    // A bare 200 carries no usable data. The fetch fails and is not cached, so the next one asks
    // again: two requests in all for three calls.
    SetServer("200");
    EXPECT_FALSE(Await(api->FetchLeaderboardResultsAsync()));
    SetServer("ok");
    EXPECT_EQ(Results().at(0).EventStartAtUtc({}), DateTime(2026, 12, 1));
    EXPECT_THAT(Results(), SizeIs(1));
    EXPECT_THAT(Requests(), SizeIs(2));
}

TEST_F(ApiQueueTest, ACollectedPrizeStaysCollectedThoughTheServerNeverHeard) {
    SignIn();
    SignIn(kThirtyDays);
    SignIn(kThirtyDays);
    SetServer("400", "leaderboard/complete-result");
    for (const LeaderboardResultsDTO& result : Results())
        api->CompleteLeaderboardResultAsync(result.resultId);
    EXPECT_THAT(Collected(), ElementsAre(true, true));

    Launch(kThirtyDays);
    // The refused writes are dropped in the pass at 150 seconds. The marks must outlast that, and
    // also the new list that brings the third result.
    RunSeconds(151);
    EXPECT_THAT(Collected(), ElementsAre(true, true, false));
    SignIn();
    EXPECT_THAT(Collected(), ElementsAre(true, true, false));
}

TEST_F(ApiQueueTest, ANewAccountDoesNotInheritTheOldOnesResults) {
    SignIn();
    SignIn(kThirtyDays);
    EXPECT_THAT(Results(), SizeIs(1));
    // An empty data folder makes the server forget the account, so the client has to register
    // anew.
    serverOptions.dataFolder = folder.Path() / "wiped";
    SignIn();
    EXPECT_THAT(Results(), IsEmpty());
}

}  // namespace
}  // namespace qv::test
