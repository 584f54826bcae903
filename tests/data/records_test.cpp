/*
 * Covers the two ways records are kept: StorageDataProvider over the key-value store, and
 * FileStorage over encrypted files. Both put off their writes, so a test runs frames, pauses or
 * relaunches before it looks at what was stored, and a kill shows that a write had already
 * happened. They differ in the moment they capture: the provider writes the state at the time of
 * writing, the file storage the state at the time of the call. Bad input is written directly under
 * the same key or path to see what a load makes of it.
 */
#include "core/records/aes_operation.h"
#include "core/records/file_storage.h"
#include "core/records/key_value.h"
#include "core/records/storage_data_provider.h"
#include "platform/key_value_store.h"
#include "support/platform_test.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Diary {
    static constexpr std::string_view kKey = "tests.Diary+Data";

    int day = 1;
    std::string note;
    std::vector<KeyValueCounter> counters;
    // The listed order is also the order of the fields in the JSON the tests compare.
    QV_FIELDS(day, note, counters)
};

// The same record as another build knew it.
struct OtherDiary {
    // The shared key makes one type load what the other saved. This one lacks day and counters and
    // adds isLocked.
    static constexpr std::string_view kKey = Diary::kKey;

    std::string note;
    bool isLocked = true;
    QV_FIELDS(note, isLocked)
};

class RecordsTest : public PlatformTest {
protected:
    int StoredDay() { return LocalStorage::Load<Diary>().value().day; }
};

TEST_F(RecordsTest, TheDefaultShapesOnlyTheFirstRecord) {
    StorageDataProvider<Diary> first([] { return Diary{.day = 5, .counters = {{"ёж", -2}}}; });
    EXPECT_EQ(first->day, 5);
    // A new record is queued for saving on its own, but reaches the store when a frame runs.
    EXPECT_FALSE(LocalStorage::Load<Diary>());
    RunFrames();
    KillAndRelaunch();

    // A record exists now, so the default with day 9 is not used.
    StorageDataProvider<Diary> second([] { return Diary{.day = 9}; });
    EXPECT_EQ(JsonWrapper::ToJson(second.Data()),
              R"({"day":5,"note":"","counters":[{"key":"ёж","value":-2}]})");

    second.Clear();
    RunFrames();
    EXPECT_FALSE(LocalStorage::Load<Diary>());
    // Clearing removes the stored entry and leaves the object in memory, so saving again brings
    // day 5 back.
    second.Save();
    RunFrames();
    EXPECT_EQ(StoredDay(), 5);
}

TEST_F(RecordsTest, APauseAndAQuitWriteWhatIsPendingInItsLatestState) {
    StorageDataProvider<Diary> paused;
    paused.Save();
    // Changed after Save, yet the pause must write 2: the record is turned into text when it is
    // written.
    paused->day = 2;
    engine->SetPaused(true);
    KillAndRelaunch();
    EXPECT_EQ(StoredDay(), 2);

    StorageDataProvider<Diary> quit;
    quit->day = 3;
    quit.Save();
    Relaunch();
    EXPECT_EQ(StoredDay(), 3);
}

TEST_F(RecordsTest, AFailedWriteIsLoggedAndLeavesTheOldEntry) {
    StorageDataProvider<Diary> diary;
    diary->day = 2;
    // This frame writes the new record with day 2, which the failing write below must leave
    // untouched.
    RunFrames();
    platform->GetKeyValueStore().SetFailing(true);
    diary->day = 3;
    diary.Save();
    RunFrames();
    Relaunch();
    EXPECT_THAT(errors.Take(), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(StoredDay(), 2);
}

TEST_F(RecordsTest, ARecordWithMissingAndExtraFieldsLoads) {
    LocalStorage::Save(OtherDiary{.note = "kept"});
    const Diary diary = LocalStorage::Load<Diary>().value();
    EXPECT_EQ(diary.note, "kept");
    EXPECT_EQ(diary.day, 1);
}

TEST_F(RecordsTest, AnUnreadableRecordIsSetAsideAndTheDefaultTakesItsPlace) {
    const std::string whole = BinaryWrapper::GetBytes(Diary{.note = "a note"});
    // Three kinds of damage: text that cannot be decoded or has the wrong length, nesting or sizes
    // that would exhaust a reader without limits, and well-formed data of the wrong shape, such as
    // 1 << 40 for an int.
    const std::string garbage[] = {
        "not Base64!",
        base64::Encode(whole.substr(0, whole.size() - 3)),
        base64::Encode(whole + "more"),
        base64::Encode(std::string(100'000, '\x81')),            // lists within lists
        base64::Encode(std::string(100'000, '\x7F')),            // texts within texts
        base64::Encode(std::string(100'000, '\xC6')),            // tags upon tags
        base64::Encode("\x9B\x7F\xFF\xFF\xFF\xFF\xFF\xFF\xFF"),  // a list that claims to be endless
        BinaryWrapper::GetString(std::vector<int>{1}),
        BinaryWrapper::GetString(std::map<std::string, std::string>{{"day", "Monday"}}),
        BinaryWrapper::GetString(std::map<std::string, std::int64_t>{{"day", std::int64_t{1} << 40}}),
    };
    for (const std::string& text : garbage) {
        // Some of these texts are over 100,000 characters long, so the trace shows just the start.
        SCOPED_TRACE(text.substr(0, 40));
        LocalStorage::SetText(Diary::kKey, text);
        EXPECT_THROW(LocalStorage::Load<Diary>(), RecordError);

        StorageDataProvider<Diary> diary([] { return Diary{.day = 7}; });
        EXPECT_EQ(diary->day, 7);
        RunFrames();
        EXPECT_EQ(StoredDay(), 7);
        // The bad text is kept under a second key before the default overwrites the original, so
        // nothing is lost.
        EXPECT_EQ(LocalStorage::GetText("tests.Diary+Data.unreadable"), text);
        EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("tests.Diary+Data")));
    }
}

class FileStorageTest : public PlatformTest {
protected:
    // Has to equal the key FileStorage itself uses, because the tests encrypt and decrypt its
    // files with it.
    static constexpr std::string_view kKey = "7e0d93c1f5a8264b0c7e91d5a3f68b20";
    static constexpr std::string_view kFile = "var/06ccc2b33e47ebf242f975f2d34d1ba0f94ac8cc";
    static constexpr std::string_view kName = "uncompleted_requests";

    DataFiles& Files() { return platform->GetDataFiles(); }

    // What a storage that holds day 4 has after a load; 0 for no record.
    int LoadedDay() {
        FileStorage<Diary> storage(kName);
        // Day 4 marks a record the load left alone. A loaded record without a day gives 1, the
        // field's default.
        storage.Update(Diary{.day = 4});
        const RoutineHandle load = storage.LoadAsync();
        RunFrames();
        EXPECT_FALSE(load.IsRunning());
        return storage.Data() ? storage.Data()->day : 0;
    }
};

TEST_F(FileStorageTest, FilesHaveTheirFixedNamesAndForm) {
    FileStorage<Diary> storage(kName);
    storage.SaveAsync();
    // No record was set, and a file is written all the same. The exact text is compared, so the
    // encryption must give the same output for the same input.
    RunFrames();
    EXPECT_EQ(Files().Read(kFile), "zzn9NyhKH8q9tiz5jZeQXg==");

    storage.Update(Diary{.day = 2, .note = "день"});
    storage.SaveAsync();
    RunFrames();
    EXPECT_EQ(AesOperation::Decrypt(kKey, Files().Read(kFile).value()),
              R"({"day":2,"note":"день","counters":[]})");

    EXPECT_THAT(CacheFileStorage<Diary>("leaderboard/results").FilePath(),
                testing::MatchesRegex("var/cache/[0-9a-f]{40}"));
    // The key has 32 characters, and the 16 left here are refused.
    EXPECT_THROW(AesOperation::Encrypt(kKey.substr(16), "text"), std::invalid_argument);
}

TEST_F(FileStorageTest, OnlyAFileThatDecryptsReplacesTheRecord) {
    EXPECT_EQ(LoadedDay(), 4);
    // Text that does not decode or was encrypted with another key leaves day 4. Once decryption
    // succeeds the record is replaced, by none if the text is empty or broken JSON.
    const std::pair<std::string, int> cases[] = {
        {"not Base64!", 4},
        {AesOperation::Encrypt(std::string(32, 'k'), R"({"day":9})"), 4},
        {AesOperation::Encrypt(kKey, ""), 0},
        {AesOperation::Encrypt(kKey, R"({"note":"","unknown":1})"), 1},
        {AesOperation::Encrypt(kKey, R"({"day":)"), 0},
    };
    for (const auto& [text, day] : cases) {
        Files().Write(kFile, text);
        EXPECT_EQ(LoadedDay(), day) << text;
    }
    // Just the broken JSON is logged; a missing file and the two that do not decrypt pass
    // silently.
    EXPECT_THAT(errors.Take(), ElementsAre("JsonWrapper | PARSE_ERROR"));
}

TEST_F(FileStorageTest, OperationsKeepTheirOrderAndOutlastTheirStorageAndAQuit) {
    for (int day = 1; day <= 20; ++day) {
        FileStorage<Diary> storage(kName);
        storage.DeleteAsync();
        storage.Update(Diary{.day = day});
        storage.SaveAsync();
        // Made after SaveAsync, so the save must have captured the record at the call. No frame
        // runs in the loop, and the relaunch has to finish all 40 operations in order.
        storage.Data()->day = -1;
    }
    Relaunch();
    EXPECT_EQ(LoadedDay(), 20);

    FileStorage<Diary>(kName).DeleteAsync();
    RunFrames();
    EXPECT_FALSE(Files().Exists(kFile));
}

TEST_F(FileStorageTest, AFailedSaveIsLoggedAndLeavesTheOldFile) {
    Files().Write(kFile, AesOperation::Encrypt(kKey, R"({"day":9})"));
    Files().SetMode(DataFiles::Mode::Failing);
    FileStorage<Diary>(kName).SaveAsync();
    // The frames inside LoadedDay carry out the failed save and then the load. Reading still works
    // in this mode and finds the old file.
    EXPECT_EQ(LoadedDay(), 9);
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("FileStorage.Save")));
}

}  // namespace
}  // namespace qv::test
