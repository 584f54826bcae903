/*
 * Checks the smaller platform services: data files and resources, the device id, log files,
 * haptics, addresses to open, alerts, added facilities and remote values. Most tests work on a
 * launched platform that keeps its data in the test's folder, and relaunch it to tell what is
 * saved from what lasts for one launch. The journal stands in for effects that a test cannot
 * observe, such as a vibration or an opened page.
 */
#include "platform/device.h"
#include "platform/files.h"
#include "platform/haptics.h"
#include "platform/journal.h"
#include "platform/key_value_store.h"
#include "platform/native_alert.h"
#include "platform/remote_config_file.h"
#include "platform/resources.h"
#include "platform/url_opener.h"
#include "support/platform_test.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

using FacilitiesTest = test::PlatformTest;

TEST_F(FacilitiesTest, NoNameLeadsOutOfItsFolder) {
    const fs::path outside = folder.Path() / "outside";
    WriteFileAtomically(outside, "private");
    DataFiles& files = platform->GetDataFiles();
    files.Write("var/b", "inside");
    files.Write("var/a", "");
    const Resources resources(options.dataFolder);
    EXPECT_EQ(resources.Read("var/b"), "inside");
    // var/b was written first, so this order shows that the list is sorted; its names start from
    // the data folder, ready to be passed to Read.
    EXPECT_THAT(resources.List("var"), ElementsAre("var/a", "var/b"));
    EXPECT_THAT([&] { resources.Read("var/c"); }, ThrowsMessage<std::runtime_error>(HasSubstr("var/c")));

    // The names climb out directly or by way of var, are absolute, or mean the folder itself. The
    // file outside does exist, so a read that got out would return "private" instead of nullopt.
    for (const char* name : {"../outside", "var/../../outside", outside.c_str(), "", ".", "./"}) {
        EXPECT_EQ(resources.TryRead(name), std::nullopt) << name;
        EXPECT_THROW(files.Write(name, "x"), std::invalid_argument) << name;
        EXPECT_THROW(files.Delete(name), std::invalid_argument) << name;
    }
}

TEST_F(FacilitiesTest, SavedFilesArePrivateAndAFailedWriteLeavesNothingBehind) {
    DataFiles& files = platform->GetDataFiles();
    files.Write("var/record", "old");
    for (const char* name : {"var/record", KeyValueStore::kFileName}) {
        EXPECT_EQ(fs::status(files.PathOf(name)).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write);
    }
    // The file inside makes var/folder a directory, which a file of the same name cannot replace.
    files.Write("var/folder/file", "");
    EXPECT_THROW(files.Write("var/folder", "new"), std::system_error);
    files.SetMode(DataFiles::Mode::Failing);
    EXPECT_THROW(files.Write("var/record", "new"), std::system_error);
    EXPECT_EQ(files.Read("var/record"), "old");
    // Folders are not listed, so var/folder is absent, but a partial file left in var by either
    // failed write would show up here.
    EXPECT_THAT(Resources(options.dataFolder).List("var"), ElementsAre("var/record"));
}

TEST_F(FacilitiesTest, TheDeviceIdBelongsToTheDataFolder) {
    const std::string id = platform->GetDevice().Id();
    Relaunch();
    EXPECT_EQ(platform->GetDevice().Id(), id);
    options.dataFolder = folder.Path() / "other";
    Relaunch();
    EXPECT_NE(platform->GetDevice().Id(), id);
}

TEST(DeviceTest, FindsTheLanguageInALocale) {
    // Case does not matter, and a locale that names no language, such as C or an empty one, falls
    // back to English.
    for (const auto& [locale, code] :
         {std::pair{"ru_RU.UTF-8", "ru"}, {"UK-ua", "uk"}, {"C.UTF-8", "en"}, {"", "en"}}) {
        EXPECT_EQ(LanguageOfLocale(locale), code);
    }
}

TEST_F(FacilitiesTest, ALogFileKeepsItsNewestLinesWithinItsLimit) {
    DataFiles& files = platform->GetDataFiles();
    LogFile file(files, "logs/test.log", 50);
    for (const char* line : {"1", "2", "3", "4", "5\n5"}) file.Append(line);
    EXPECT_EQ(files.Read("logs/test.log.1"), "2026-12-17T10:00:00 3\n2026-12-17T10:00:00 4\n");
    EXPECT_EQ(files.Read("logs/test.log"), "2026-12-17T10:00:00 5 5\n");
}

TEST_F(FacilitiesTest, HapticsReachTheJournalOnlyWhenItIsKept) {
    platform->GetHaptics().Play(HapticTypes::None);
    platform->GetHaptics().Play(HapticTypes::TripleBeep);
    EXPECT_THAT(platform->GetJournal().TakeNames(Journal::kHaptics), ElementsAre("TripleBeep"));
    // Without a journal the haptics are still written to their log file.
    options.keepsJournal = false;
    Relaunch();
    platform->GetHaptics().Play(HapticTypes::Success);
    EXPECT_THAT(platform->GetJournal().TakeNames(Journal::kHaptics), ElementsAre());
    EXPECT_THAT(platform->GetDataFiles().Read("logs/haptics.log").value(), HasSubstr("Success"));
}

TEST_F(FacilitiesTest, OpensOnlyWebMailAndStoreAddresses) {
    // A good scheme is not enough: the https address is refused for its line break. The "--help"
    // case would read as an option if it reached a command line.
    for (const char* url : {"file:///etc/passwd", "--help", "/bin/sh", "javascript:go()",
                            "https://a.test/\nb", "", "page:nowhere", "page:../pages/terms"}) {
        EXPECT_FALSE(platform->GetUrlOpener().Open(url)) << url;
    }
    EXPECT_TRUE(platform->GetUrlOpener().Open("market://details?id=a"));
    EXPECT_THAT(platform->GetJournal().TakeNames(Journal::kUrls), ElementsAre("market://details?id=a"));
}

TEST_F(FacilitiesTest, EachAlertIsAnsweredOnce) {
    std::vector<bool> answers;
    const auto note = [&](bool isOk) { answers.push_back(isOk); };
    NativeAlert& alerts = platform->GetNativeAlert();
    alerts.Show({"Question", "", "Yes", "No"}, note);
    alerts.Show({"Message", "", "OK"}, note);
    RunFrames();
    EXPECT_THAT(answers, ElementsAre());
    // Three answers for two alerts. The first refuses the question; the second closes the message,
    // which has a single button and so reports true even for false; the third finds nothing
    // waiting.
    for (int i = 0; i < 3; ++i) alerts.Answer(false);
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(FacilitiesTest, AnAddedFacilityLastsForOneLaunch) {
    struct Counter {
        explicit Counter(Platform&) {}
        int count = 0;
    };
    // Get builds the Counter from the platform on first use and returns the same one afterwards,
    // so the count of 1 is still there on the next line.
    ++platform->Get<Counter>().count;
    EXPECT_EQ(platform->Get<Counter>().count, 1);
    Relaunch();
    EXPECT_EQ(platform->Get<Counter>().count, 0);
}

TEST_F(FacilitiesTest, RemoteValuesAreTexts) {
    // A string is passed on without its quotes, while other values become compact JSON text: 25
    // turns into "25", and the object keeps z before y.
    WriteFileAtomically(folder.Path() / "remote.json", R"({"a": "{}", "b": 25, "c": {"z": 1, "y": [true]}})");
    EXPECT_THAT(ReadRemoteConfigFile(folder.Path() / "remote.json"),
                ElementsAre(Pair("a", "{}"), Pair("b", "25"), Pair("c", R"({"z":1,"y":[true]})")));
}

}  // namespace
}  // namespace qv
