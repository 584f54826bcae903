/*
 * Drives the net manager through the fixture's server and checks its network change events, the
 * remote time and purchase reports. The two helpers start an asynchronous call, run two frames and
 * return what the callbacks appended to one string, so a callback that runs twice or not at all
 * spoils the comparison. Tests that need odd answers, or want to see the request itself, point the
 * manager's netConfig at a ScriptedServer after Launch.
 */
#include "online/net/net_manager.h"

#include "online/api_fixture.h"
#include "online/scripted_server.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class NetManagerTest : public ApiTest {
protected:
    NetManagerTest() { config.initItems.pop_back(); }

    std::string RemoteTime() {
        std::string outcome;
        net->GetRemoteTimeAsync([&](DateTime time) { outcome += time.ToString(); },
                                [&] { outcome += "fail"; });
        RunFrames(2);
        return outcome;
    }
    std::string SendPurchase() {
        std::string outcome;
        net->SendPurchase(
            "paid", [&] { outcome += "success"; }, [&] { outcome += "fail"; });
        RunFrames(2);
        return outcome;
    }
};

TEST_F(NetManagerTest, AChangeIsRaisedOnceByWhateverNoticesIt) {
    Launch();
    std::vector<bool> changes;
    net->OnNetworkStateChanged.Add([&](bool isOn) { changes.push_back(isOn); });
    EXPECT_TRUE(net->IsNetworkEnable());
    SetNetwork(false);
    // A second of running frames does not notice the change; the event comes with Away.
    RunSeconds(1);
    EXPECT_THAT(changes, ElementsAre());
    Away(1);
    EXPECT_THAT(changes, ElementsAre(false));
    SetNetwork(true);
    // Whichever of this query and the Away after it raises the change, the other must not, so the
    // list gains a single true.
    EXPECT_TRUE(net->IsNetworkEnable());
    Away(1);
    EXPECT_THAT(changes, ElementsAre(false, true));
}

TEST_F(NetManagerTest, TheRemoteTimeIsLocalAndEveryFailureIsReported) {
    // POSIX zones count hours west of Greenwich, so MSK-3 is three hours ahead of UTC: 10:00:00
    // UTC plus 5000 ms reads 13:00:05.
    const TimeZone moscow("MSK-3");
    serverOptions.clock = [] { return kStartMillis + 5000; };
    Launch();
    EXPECT_EQ(RemoteTime(), "2026-12-17 13:00:05");
    for (const char* fault : {"500", "down"}) {
        SetServer(fault);
        EXPECT_EQ(RemoteTime(), "fail");
    }

    ScriptedServer peer;
    online::NetManager::Instance()->netConfig.remoteDateUrl = peer.Url();
    for (const HttpHeaders& headers : {HttpHeaders{}, HttpHeaders{{"Date", "teatime"}}}) {
        peer.Set("", {.headers = headers});
        EXPECT_EQ(RemoteTime(), "fail");
    }
    SetNetwork(false);
    EXPECT_EQ(RemoteTime(), "fail");
    // One request for each header set; the call with the network off failed without sending
    // anything.
    EXPECT_EQ(peer.Take().size(), 2u);
}

TEST_F(NetManagerTest, AReportGoesToItsEnvironmentsAddressWithItsKey) {
    ScriptedServer peer;
    peer.Set("dev/purchase", {200});
    peer.Set("prod/purchase", {503});
    for (const bool isTestMode : {true, false}) {
        options.isTestMode = isTestMode;
        Launch();
        // Both addresses are filled in on both passes, so the test mode alone picks one: dev
        // answers 200 and succeeds, prod answers 503 and fails.
        online::NetManager::Instance()->netConfig = {
            peer.Url() + "/dev", "d", peer.Url() + "/prod", "p", "", "", "purchase"};
        EXPECT_EQ(SendPurchase(), isTestMode ? "success" : "fail");
    }
    SetNetwork(false);
    EXPECT_EQ(SendPurchase(), "fail");

    const char* body = R"({"receipt":"paid","device_id":"NULL","attribution_id":"","idfa":"NULL"})";
    EXPECT_THAT(peer.Take(),
                ElementsAre(FieldsAre("POST /dev/purchase", "", "d", "application/json", body),
                            FieldsAre("POST /prod/purchase", "", "p", "application/json", body)));
}

}  // namespace
}  // namespace qv::test
