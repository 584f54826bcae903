/*
 * Checks that the store's entries survive launches, kills, failing commits and a damaged database
 * file. Changes wait in memory until a frame, an explicit Commit or an orderly shutdown saves
 * them, so Relaunch keeps the latest values while KillAndRelaunch goes back to the last commit.
 * Tests reach past the store to its SQLite file where they need a fault that its own methods
 * cannot cause.
 */
#include "platform/key_value_store.h"

#include <sqlite3.h>

#include "platform/files.h"
#include "support/platform_test.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class KeyValueStoreTest : public test::PlatformTest {
protected:
    KeyValueStore& Store() { return platform->GetKeyValueStore(); }
    std::filesystem::path File() const { return options.dataFolder / KeyValueStore::kFileName; }

    // Opens a second connection to the store's file, so the change is made behind the back of the
    // running store.
    void RunSql(const char* sql) {
        sqlite3* other = nullptr;
        sqlite3_open(File().c_str(), &other);
        EXPECT_EQ(sqlite3_exec(other, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(other);
        sqlite3_close(other);
    }
};

TEST_F(KeyValueStoreTest, KeepsAnyKeyAndValueAcrossLaunches) {
    const std::string binary("a\0\xff", 3);
    Store().Set("gone", "1");
    // Commits "gone", so DeleteAll has to remove a saved entry and not merely a pending one.
    RunFrames();
    Store().DeleteAll();
    Store().Set("'; DROP TABLE entries; --", binary);
    Store().Set("empty", "");
    Store().Set("deleted", "2");
    Store().Delete("deleted");
    Relaunch();
    EXPECT_THAT(Store().Keys(), ElementsAre("'; DROP TABLE entries; --", "empty"));
    EXPECT_EQ(Store().Get("'; DROP TABLE entries; --"), binary);
    EXPECT_EQ(Store().Get("empty"), "");
    EXPECT_EQ(Store().Get("gone"), std::nullopt);
}

TEST_F(KeyValueStoreTest, AKillLosesOnlyWhatCameAfterTheLastCheckpoint) {
    // A value set by this hook joins the commit that is about to happen, so "flushed" is saved
    // together with the coins it copies.
    Store().BeforeCommit.Add([this] { Store().Set("flushed", Store().Get("coins").value()); });
    Store().Set("coins", "100");
    RunFrames();
    // No frame follows before the kill, so 75 is lost, and the hook does not get to copy it
    // either.
    Store().Set("coins", "75");
    KillAndRelaunch();
    EXPECT_EQ(Store().Get("coins"), "100");
    EXPECT_EQ(Store().Get("flushed"), "100");
}

TEST_F(KeyValueStoreTest, SavesWhatTheScenesLastHooksWrite) {
    // The scene is destroyed during Relaunch, so the store's last commit has to come after the
    // hooks of its components.
    struct Saver : Component {
        void OnDestroy() override { Platform::Current().GetKeyValueStore().Set("last", "words"); }
    };
    SceneRoot().AddChild("Saver").Add<Saver>();
    Relaunch();
    EXPECT_EQ(Store().Get("last"), "words");
}

TEST_F(KeyValueStoreTest, ACommitThatFailsHalfWayChangesNothing) {
    Store().Set("coins", "100");
    RunFrames();
    // RAISE(FAIL) stops the statement but keeps the changes made before it, so the 75 would stay
    // unless the store rolled back the whole commit.
    RunSql(
        "CREATE TRIGGER refuse BEFORE INSERT ON entries WHEN NEW.key = 'hints' BEGIN SELECT RAISE(FAIL, "
        "'refused'); END");
    Store().Set("coins", "75");
    Store().Set("hints", "1");
    RunFrames(3);
    EXPECT_FALSE(Store().DidLastCommitSucceed());
    Relaunch();
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("refused")));
    EXPECT_EQ(Store().Get("coins"), "100");
}

TEST_F(KeyValueStoreTest, AFailedCommitIsTriedAgain) {
    int commits = 0;
    Store().OnCommitted.Add([&] { ++commits; });
    Store().SetFailing(true);
    Store().Set("coins", "75");
    EXPECT_FALSE(Store().Commit());
    EXPECT_EQ(errors.Take().size(), 1u);

    Store().SetFailing(false);
    // Nobody calls Commit again: the frames retry by themselves. One success leaves nothing to
    // save, hence a single OnCommitted.
    RunFrames(3);
    EXPECT_TRUE(Store().DidLastCommitSucceed());
    EXPECT_EQ(commits, 1);
    // A kill skips the save at shutdown, so the 75 can only come from the retried commit.
    KillAndRelaunch();
    EXPECT_EQ(Store().Get("coins"), "75");
}

TEST_F(KeyValueStoreTest, SetsACorruptDatabaseAside) {
    constexpr size_t kPage = 4096;
    // The first pass overwrites the file from its first byte; the second keeps one page, so the
    // header is sound and the damage lies behind it. Since .corrupt is taken by then, the second
    // file is set aside as .corrupt2.
    for (const auto& [intactBytes, aside] : {std::pair{size_t{0}, ".corrupt"}, {kPage, ".corrupt2"}}) {
        Store().Set("coins", "100");
        Quit();
        const std::string damaged = ReadFile(File())->substr(0, intactBytes) + std::string(2 * kPage, 'x');
        WriteFileAtomically(File(), damaged);
        Relaunch();
        EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("corrupt")));
        EXPECT_EQ(ReadFile(File().string() + aside), damaged);
        EXPECT_EQ(Store().Get("coins"), std::nullopt);
    }
}

}  // namespace
}  // namespace qv
