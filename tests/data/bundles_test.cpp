/*
 * Runs the real ResourceManager through whole launches against a local server, after checking the
 * bundle format and the manifest hash by themselves. Publish puts a packed bundle and its manifest
 * into the server's content folder, Launch goes through the start-up and one second of fetching,
 * and Requests and Load then show what went over HTTP and what the cache gives back. The options,
 * the network switch and the data files outlive a launch, so the order of publishing, launching
 * and damaging files decides what a test sees.
 */
#include "core/online/i_net_manager.h"
#include "data/data_fixture.h"
#include "platform/disk_space.h"
#include "platform/files.h"
#include "platform/journal.h"
#include "ui/resources/resource_manager.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Keeps an asset's bytes unchanged, so a load can be compared with the text that was packed.
struct Note {
    static Note Read(std::string_view, std::string_view text) { return {std::string(text)}; }
    std::string text;
};

// Four bytes, lowest first: 258 gives 02 01 00 00. Higher bits are dropped.
std::string Number(std::size_t value) {
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
    return bytes;
}

// Pack("note", "text") takes 8 + 4 + 4 + 4 + 4 + 4 = 28 bytes: the mark, the asset count, then the
// name and the text, each after its length.
std::string Pack(const std::string& assetName, const std::string& text) {
    return "QVBUNDL1" + Number(1) + Number(assetName.size()) + assetName + Number(text.size()) + text;
}

std::string ManifestFor(const std::string& hash) {
    return "1\n2\n3\n4\n5\nHash: " + hash + "\n";
}

TEST(BundleFormatTest, OnlyAWholeBundleOpens) {
    const std::string whole = Pack("note", "text");
    EXPECT_EQ(AssetBundle::Open({.view = whole}).value().Find("note").value().view, "text");
    // All 28 shorter prefixes are tried, the empty one included, so cuts inside a length are
    // covered too.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_FALSE(AssetBundle::Open({.view = std::string_view(whole).substr(0, size)})) << size;
    }
    // The largest four-byte value stands in turn for the asset count, the name length and the text
    // length, so each has to be checked against the bytes left.
    const std::string huge = Number(0xFFFF'FFFF);
    for (const std::string& bytes :
         {whole + "x", "X" + whole.substr(1), "QVBUNDL1" + huge, "QVBUNDL1" + Number(1) + huge,
          "QVBUNDL1" + Number(1) + Number(0) + huge}) {
        EXPECT_FALSE(AssetBundle::Open({.view = bytes}));
    }
}

TEST(BundleFormatTest, OnlyAStrictHashOnTheSixthLineCounts) {
    const std::string hash = "0123456789abcdef0123456789abcdef";
    EXPECT_EQ(GetHashFromManifest(ManifestFor("0123456789ABCDEF0123456789abcdef \r")).value().Text(), hash);
    // In order: the first line instead of the sixth, no prefix, 33 digits, no digits, and 32
    // characters with a path among them. The hash becomes a file name in the cache, so the right
    // length alone must not be enough.
    for (const std::string& manifest : {"Hash: " + hash, "\n\n\n\n\n" + hash, ManifestFor(hash + "0"),
                                        ManifestFor(""), ManifestFor("../../" + hash.substr(6))}) {
        EXPECT_FALSE(GetHashFromManifest(manifest)) << manifest;
    }
}

// A test steers the network through isOn and the inherited state event; the other calls do nothing
// and do not call back.
struct FakeNet : Object, INetManager {
    bool IsNetworkEnable() override { return isOn; }
    void GetRemoteTimeAsync(std::function<void(DateTime)>, Action) override {}
    void SendFeedback(const std::string&, Action, Action) override {}
    void SendWordsFeedback(const std::string&, Action, Action) override {}
    void SendPurchase(const std::string&, Action, Action) override {}
    void CheckVersionUpdateAsync(std::function<void(const std::string&)>, Action, float) override {}
    void OpenStorePage() override {}

    bool isOn = true;
};

// The bundles "a" and "b" on a real server; each holds one asset of its own name.
class BundlesTest : public PlatformTest {
protected:
    static constexpr std::uint64_t kMegabyte = 1024 * 1024;

    BundlesTest() {
        Publish("a", "first");
        Publish("b", "second");
        options.serverUrl = server.Url();
    }

    void Publish(const std::string& name, const std::string& text) {
        const std::string bundle = Pack(name, text);
        WriteFileAtomically(content / name, bundle);
        // The hash covers the whole packed bundle, so a test that overwrites just the bundle file
        // makes the two disagree.
        WriteFileAtomically(content / (name + ".manifest"), ManifestFor(ContentHash::Of(bundle).Text()));
    }

    // Runs a second of a new launch.
    void Launch(std::uint64_t freeBytes = 1000 * kMegabyte) {
        Relaunch();
        platform->GetDiskSpace().SetFreeBytes(freeBytes);
        Services::Add<INetManager>(&net);
        BareBootstrap bootstrap;
        bootstrap.Start<ResourceManager>([](ResourceManager& manager) {
            manager.resourceConfig.bundlesManifests = {{"a", {{"a"}}}, {"b", {{"b"}}}};
        });
        bootstrap.OnInitializationCompleted.Invoke();
        bootstrap.OnBootstrapCompleted.Invoke();
        RunSeconds(1);
    }

    void LaunchOffline() {
        net.isOn = false;
        Launch();
        // Changes the flag without raising the event, so the running launch is not told that the
        // network is back.
        net.isOn = true;
    }

    // Since the last call, as "HEAD a".
    std::vector<std::string> Requests() {
        std::vector<std::string> requests;
        for (const JournalEntry& entry : platform->GetJournal().Take(Journal::kHttp)) {
            requests.push_back(std::get<std::string>(entry.fields.at("method")) + " " +
                               entry.name.substr(entry.name.rfind('/') + 1));
            lastAddress = entry.name;
        }
        return requests;
    }

    std::string Load(const std::string& name) {
        // This text remains if no callback comes, which tells silence from an empty answer.
        std::string outcome = "no answer";
        bool isComplete = false;
        resources->LoadAsset<Note>(
            name, [&](std::optional<Note> note) { outcome = note ? note->text : "nothing"; },
            [&] { isComplete = true; });
        RunFrames(2);
        EXPECT_TRUE(isComplete);
        return outcome;
    }

    BundleCache CacheOf(const std::string& name) { return {platform->GetDataFiles(), name}; }

    std::filesystem::path content = folder.Path() / "content";
    backend::Server server{{.dataFolder = folder.Path() / "server", .contentFolder = content}};
    FakeNet net;
    Service<IResourceManager> resources;
    std::string lastAddress;
};

TEST_F(BundlesTest, AFirstLaunchFetchesEachBundleAndASecondOnlyChecksThem) {
    Launch();
    // Goes past the 30 seconds after which a failed pass is repeated, so a needless second pass
    // would show in the list.
    RunSeconds(40);
    EXPECT_THAT(Requests(),
                ElementsAre("HEAD a", "GET a.manifest", "GET a", "HEAD b", "GET b.manifest", "GET b"));
    EXPECT_THAT(lastAddress, testing::EndsWith("prod/android/1/b"));
    EXPECT_EQ(Load("b"), "second");
    EXPECT_EQ(Load("unlisted"), "nothing");

    options.kind = PlatformKind::Ios;
    options.isTestMode = true;
    Launch();
    // The manifest's hash matches the cached bundle, so the bundle is not fetched again even
    // though its address has changed.
    EXPECT_THAT(Requests(), ElementsAre("HEAD a", "GET a.manifest", "HEAD b", "GET b.manifest"));
    EXPECT_THAT(lastAddress, testing::EndsWith("dev/ios/1/b.manifest"));
    EXPECT_EQ(Load("a"), "first");
}

TEST_F(BundlesTest, AFailingServerGetsFivePassesWithGrowingWaits) {
    server.SetFault(backend::Fault::Parse("500").value());
    Launch();
    std::vector<int> passSeconds;
    // Waits of 30, 60, 90 and 120 seconds put the passes at 0, 30, 90, 180 and 300. A sixth pass
    // after 150 more would come at 450, inside the 600 seconds watched.
    for (int second = 0; second < 600; ++second) {
        if (!Requests().empty()) passSeconds.push_back(second);
        RunSeconds(1);
    }
    EXPECT_THAT(passSeconds, ElementsAre(0, 30, 90, 180, 300));
    EXPECT_FALSE(resources->IsAssetCached("a"));
}

TEST_F(BundlesTest, APartialOrAlteredDownloadIsNotCachedAndIsTriedAgain) {
    // The first 20 of 26 bytes end inside the text length. The other bundle keeps its length and
    // differs in one letter, so it takes the hash to notice. Both manifests stay as they were.
    WriteFileAtomically(content / "a", Pack("a", "first").substr(0, 20));
    WriteFileAtomically(content / "b", Pack("b", "Second"));
    Launch();
    EXPECT_THAT(CacheOf("a").Versions(), IsEmpty());
    EXPECT_FALSE(resources->IsAssetCached("b"));

    Publish("b", "second");
    RunSeconds(31);
    EXPECT_EQ(Load("b"), "second");
}

TEST_F(BundlesTest, ThePassWaitsForTheNetwork) {
    LaunchOffline();
    net.OnNetworkStateChanged.Invoke(false);
    RunSeconds(1);
    EXPECT_THAT(Requests(), IsEmpty());
    net.OnNetworkStateChanged.Invoke(true);
    // The repeated event must not start a second pass: two bundles with three requests each make
    // 6, not 12.
    net.OnNetworkStateChanged.Invoke(true);
    RunSeconds(1);
    EXPECT_THAT(Requests(), SizeIs(6));
}

TEST_F(BundlesTest, LackOfSpaceStopsForThisLaunchAndKeepsWhatWasFetched) {
    Publish("a", std::string(kMegabyte * 6 / 10, 'a'));
    Publish("b", std::string(kMegabyte * 6 / 10, 'b'));
    // With 101 MB free, the first bundle of about 0.6 MB leaves 100.4. The second would bring that
    // below 100, so the pass ends after its HEAD.
    Launch(101 * kMegabyte);
    RunSeconds(40);
    EXPECT_THAT(Requests(), ElementsAre("HEAD a", "GET a.manifest", "GET a", "HEAD b"));
    // A kill leaves no chance to save on the way out, so the record of the first bundle must
    // already be written.
    KillAndRelaunch();
    EXPECT_TRUE(LocalStorage::Load<ResourceManager::Data>().value().Find("1")->Find("a"));
}

TEST_F(BundlesTest, FreeSpaceCountsItsPartOfAMegabyte) {
    Publish("a", std::string(kMegabyte * 4 / 10, 'a'));
    Publish("b", std::string(kMegabyte * 4 / 10, 'b'));
    // From 100.5 MB the first bundle of 0.4 leaves 100.1, too little for the second. Counting
    // whole megabytes would see 100 and refuse the first as well.
    Launch(100 * kMegabyte + kMegabyte / 2);
    RunSeconds(40);
    EXPECT_THAT(Requests(), ElementsAre("HEAD a", "GET a.manifest", "GET a", "HEAD b"));
}

TEST_F(BundlesTest, ANewVersionReplacesTheOldAtTheNextLaunch) {
    Launch();
    Publish("a", "revised");
    Launch();
    // The old version stays through the launch that fetched the new one. The next start removes
    // it, even without a network.
    EXPECT_THAT(CacheOf("a").Versions(), SizeIs(2));
    EXPECT_EQ(Load("a"), "revised");
    LaunchOffline();
    EXPECT_THAT(CacheOf("a").Versions(), ElementsAre(ContentHash::Of(Pack("a", "revised"))));
}

TEST_F(BundlesTest, ALoneStaleVersionStaysButABundlePrunedAwayIsNotCached) {
    Launch();
    const auto addStale = [this](const std::string& text) {
        CacheOf("a").Store(ContentHash::Of(Pack("a", text)), Pack("a", text));
    };
    CacheOf("a").RemoveAll();
    addStale("stale");
    LaunchOffline();
    EXPECT_EQ(Load("a"), "stale");
    // Now two versions are cached and neither has the hash recorded at the first launch, so
    // neither survives the start, whereas a single one did.
    addStale("staler");
    LaunchOffline();
    EXPECT_FALSE(resources->IsAssetCached("a"));
}

TEST_F(BundlesTest, ADamagedOrClearedCacheGivesNothingAndIsFetchedAgain) {
    Launch();
    const std::string file = "bundles/a/" + CacheOf("a").Versions().at(0).Text();
    std::string altered = platform->GetDataFiles().Read(file).value();
    // Turns the last letter of "first" into a "u". Format and lengths remain valid, so the load
    // has to check the hash.
    altered.back() ^= 1;
    for (const std::string& damaged : {std::string("garbage"), altered}) {
        platform->GetDataFiles().Write(file, damaged);
        EXPECT_EQ(Load("a"), "nothing");
        Launch();
    }
    EXPECT_EQ(Load("a"), "first");

    resources->ClearCache();
    // The answer does not change when the files are cleared, so true is no promise that a load
    // will find the asset.
    EXPECT_TRUE(resources->IsAssetCached("a"));
    EXPECT_EQ(Load("a"), "nothing");
}

TEST_F(BundlesTest, ACatalogueLoadAnswersOrRunsOutOfTime) {
    LaunchOffline();
    std::vector<std::string> outcomes;
    const auto load = [&](const char* name, float timeout) {
        resources->LoadAssetAsync<Note>(
            name, [&](std::optional<Note> note) { outcomes.emplace_back(note ? "loaded" : "nothing"); },
            [&] { outcomes.emplace_back("failed"); }, timeout);
    };
    // Each request adds one outcome. The asset that loads within a limit of 1 fails with 0.2, and
    // an absent one is answered with an empty note, not with a failure.
    load("VocabularyConfig_EN", 1);
    load("VocabularyConfig_EN", 0.2f);
    load("Absent", 1);
    RunSeconds(1);
    EXPECT_THAT(outcomes, ElementsAre("loaded", "failed", "nothing"));
}

}  // namespace
}  // namespace qv::test
