/*
 * Checks when the cloud service registers at start-up and what it offers then: remote values, the
 * signed-in user and crash reports. The fixture writes a remote configuration file and relaunches,
 * so that the platform takes up the changed options. Tests set the backend's fault switches after
 * a relaunch and before starting, since each relaunch builds a new platform. Time is measured on
 * the test clock.
 */
#include "online/cloud/cloud_controller.h"

#include <thread>

#include "platform/cloud/cloud_backend.h"
#include "platform/files.h"
#include "platform/journal.h"
#include "platform/reachability.h"
#include "support/start_up_test.h"

namespace qv::test {
namespace {

using Mode = FaultSwitch::Mode;

class CloudControllerTest : public StartUpTest {
protected:
    CloudControllerTest() {
        config.majorItems.push_back(StartUpItem(online::BuildCloudController));
        options.remoteConfigFile = folder.Path() / "remote.json";
        WriteFileAtomically(options.remoteConfigFile, R"({"coins": 7})");
        Relaunch();
    }

    CloudBackend& Backend() { return platform->Get<CloudBackend>(); }

    double SecondsUntilRegistered() {
        const double start = clock.Monotonic();
        Begin();
        // Gives up after 600 frames, so a service that never registers fails the caller's time
        // limit instead of hanging the test.
        for (int frames = 0; frames < 600 && !cloud; ++frames) RunFrames();
        return clock.Monotonic() - start;
    }

    Service<ICloudComponent> cloud;
};

TEST_F(CloudControllerTest, TheValuesAndTheUserAreThereWhenItRegistersAndTheUserIsKept) {
    EXPECT_LT(SecondsUntilRegistered(), 0.5);
    EXPECT_TRUE(cloud->IsRemoteConfigFetched());
    EXPECT_EQ(cloud->GetRemoteConfigValue("coins"), "7");
    EXPECT_EQ(cloud->GetRemoteConfigValue("other"), "");
    ASSERT_TRUE(cloud->CloudAuth()->SingedIn());
    const std::string key = cloud->CloudAuth()->User()->Key();

    Relaunch();
    platform->GetReachability().SetEnabled(false);
    Start();
    ASSERT_TRUE(cloud->CloudAuth()->SingedIn());
    EXPECT_EQ(cloud->CloudAuth()->User()->Key(), key);
    cloud->CloudAuth()->OnAuthStateChanged.Add([] { ADD_FAILURE() << "the user is the same"; });
    // Announcing the user who is already known must not count as a change.
    Backend().AnnounceUser();
    RunFrames(2);
}

TEST_F(CloudControllerTest, WithoutItsFileAFetchIsAnsweredFromTheCacheForAnHourButNeverInTestMode) {
    Start();
    std::filesystem::remove(options.remoteConfigFile);
    const auto isFetched = [this](double secondsLater, bool isTestMode) {
        clock.Advance(secondsLater);
        options.isTestMode = isTestMode;
        Relaunch();
        Start();
        EXPECT_EQ(cloud->GetRemoteConfigValue("coins"), "7");
        return cloud->IsRemoteConfigFetched();
    };
    // The cached value is served in all three rounds; only the fetched flag differs. Test mode
    // does not accept the cache as a fetch. Otherwise 3500 seconds are within the hour, and 200
    // more make 3700, which is past it.
    EXPECT_FALSE(isFetched(0, true));
    EXPECT_TRUE(isFetched(3500, false));
    EXPECT_FALSE(isFetched(200, false));
}

TEST_F(CloudControllerTest, AnUnavailableBackendGivesNothingAndTakesNothing) {
    // This first run fetches the values, so the empty answer below shows that an unavailable
    // backend does not fall back on them.
    Start();
    Relaunch();
    Backend().availability.SetMode(Mode::Failing);
    EXPECT_LT(SecondsUntilRegistered(), 0.5);
    EXPECT_FALSE(cloud->IsInitialized());
    EXPECT_EQ(cloud->GetRemoteConfigValue("coins"), "");
    EXPECT_EQ(cloud->CloudAuth()->User(), nullptr);
    cloud->LogEvent("lost", {});
    EXPECT_THAT(platform->GetJournal().TakeNames(Journal::kAnalytics), testing::IsEmpty());
}

TEST_F(CloudControllerTest, AStalledFetchHoldsStartUpForFiveSecondsAndStillCountsLater) {
    Backend().fetch.SetMode(Mode::Stalled);
    // Start-up waits five seconds for the fetch and then registers without values. The fetch is
    // not abandoned: once it ends, its values appear in the running service.
    EXPECT_NEAR(SecondsUntilRegistered(), 5.25, 0.25);
    EXPECT_EQ(cloud->GetRemoteConfigValue("coins"), "");
    Backend().fetch.SetMode(Mode::Working);
    RunFrames(3);
    EXPECT_EQ(cloud->GetRemoteConfigValue("coins"), "7");
}

TEST_F(CloudControllerTest, ErrorsOfAnyThreadReachTheCrashReporterOnPhonesOnly) {
    const auto reported = [this](PlatformKind kind) {
        options.kind = kind;
        Relaunch();
        Start();
        std::thread worker([] { log::Error("from a worker"); });
        log::Warning("a warning");
        // The worker must be done before the log is read, or its error might not be there yet.
        worker.join();
        errors.Take();
        return platform->GetDataFiles().Read("logs/crash_reporter.log").value_or("");
    };
    EXPECT_EQ(reported(PlatformKind::Desktop), "");
    // The pattern allows a single line, so the warning logged beside the error was not reported.
    EXPECT_THAT(reported(PlatformKind::Android), testing::MatchesRegex("[-0-9T:]+ from a worker\n"));
}

}  // namespace
}  // namespace qv::test
