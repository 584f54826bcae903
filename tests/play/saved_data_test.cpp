/*
 * Checks what survives in the saved data and the asset cache when something is broken or out of
 * reach. One test spoils the stored records one at a time and compares the outcome with a launch
 * that lacks the record. The others count the requests for asset bundles over two launches, and
 * jump to a level while the content server is down.
 */
#include "core/player/player_data.h"
#include "core/registry/services.h"
#include "core/resources/i_resource_manager.h"
#include "drive/game_view.h"
#include "platform/key_value_store.h"
#include "platform/platform.h"
#include "platform/reachability.h"
#include "support/game_test.h"

namespace qv::test {
namespace {

class SavedDataTest : public GameTest {
protected:
    using Records = std::map<std::string, std::string>;

    KeyValueStore& Store() { return GetDriver().GetPlatform().GetKeyValueStore(); }

    static Records RecordsIn(const KeyValueStore& store) {
        Records records;
        for (const std::string& key : store.Keys()) {
            // Such keys are left out so that they cannot make two runs differ.
            if (!key.ends_with(".unreadable")) records[key] = store.Get(key).value();
        }
        return records;
    }

    // The records after an offline launch with these, always at the same time and with the same seed.
    Records PlayFrom(const Records& records) {
        // The running game is stopped first, because the new driver is given the same options.
        GetDriver().Quit();
        drive::Driver driver(options, 1'797'501'600'000);
        driver.GetPlatform().GetReachability().SetEnabled(false);
        KeyValueStore& store = driver.GetPlatform().GetKeyValueStore();
        // The store is filled before the start, so the game finds exactly these records when it
        // loads.
        store.DeleteAll();
        for (const auto& [key, text] : records) store.Set(key, text);
        driver.Start();
        drive::Settle(driver);
        return RecordsIn(store);
    }

    std::vector<std::string> BundleRequests() {
        std::vector<std::string> requests;
        for (const Json& entry : Log("http")) {
            const std::string path = entry["name"];
            if (!path.starts_with("prod/android/")) continue;
            // Manifests are told apart before the method is looked at; otherwise fetching one
            // would count as fetching a bundle.
            requests.push_back(path.ends_with(".manifest") ? "manifest" : entry["method"]);
        }
        return requests;
    }
};

TEST_F(SavedDataTest, AnyOneGarbledRecordCountsAsAbsent) {
    DoAll({"set network off", "settle", "goto 2 3"});
    const Records saved = RecordsIn(Store());
    ASSERT_TRUE(saved.contains(std::string(PlayerDataModel::kKey)));

    for (const auto& [key, text] : saved) {
        if (!key.starts_with("modules.")) continue;
        SCOPED_TRACE(key);
        Records changed = saved;
        changed.erase(key);
        // The launch without the record sets the standard that the garbled one has to match.
        Records withoutIt = PlayFrom(changed);
        changed[key] = "garbage";
        Records garbled = PlayFrom(changed);
        // Covers the errors of both launches, and whatever was reported must name the spoiled
        // record.
        EXPECT_THAT(errors.Take(), testing::Each(testing::HasSubstr(key)));

        // The record itself is taken out of both results, so the comparison is about the effect on
        // the others.
        withoutIt.erase(key);
        garbled.erase(key);
        EXPECT_EQ(garbled, withoutIt);
    }
}

TEST_F(SavedDataTest, TheBundlesAreFetchedOnceAndThenOnlyChecked) {
    DoAll({"settle", "wait 1"});
    const std::vector<std::string> first = BundleRequests();
    const auto bundleCount = std::ranges::count(first, "HEAD");
    // Without this, a launch that requested nothing would pass the next check with 0 equal to 0.
    EXPECT_GT(bundleCount, 0);
    EXPECT_EQ(std::ranges::count(first, "GET"), bundleCount);
    EXPECT_TRUE(Services::Get<IResourceManager>()->IsAssetCached("chapter_56"));

    DoAll({"restart", "settle", "wait 1"});
    const std::vector<std::string> second = BundleRequests();
    // The second launch asks for one manifest per bundle and downloads none of the bundles again.
    EXPECT_EQ(std::ranges::count(second, "manifest"), bundleCount);
    EXPECT_EQ(std::ranges::count(second, "GET"), 0);
}

TEST_F(SavedDataTest, AJumpLandsOnAListedLevelEvenWithTheContentServerDown) {
    DoAll({"set server down prod", "settle", "goto 5 2"});
    EXPECT_THAT(ErrorOf("goto 5 99"), testing::HasSubstr("no level"));
    DoAll({"restart", "settle"});
    const Json state = Do("state");
    EXPECT_EQ(state["chapter"], 5);
    // Chapters and levels count from 1 in the jump but from 0 in the list, so 5 2 is found at 4
    // and 1.
    EXPECT_EQ(state["words"][0]["word"], Do("levels")["chapters"][4]["tasks"][1]["words"][0]["word"]);
}

}  // namespace
}  // namespace qv::test
