// A well-advanced game is launched on spoilt data, and must stay playable. It may log what it likes, but
// may not crash, hang, leave the player stuck or let an error go unhandled.
// docs/data.md tells how to find what is to blame, and how to look harder.

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <regex>

#include "bad_data/damage.h"
#include "bad_data/tour.h"
#include "core/player/player_data.h"
#include "core/player/player_progress.h"
#include "core/records/base64.h"
#include "drive/script.h"
#include "online/scripted_server.h"
#include "platform/files.h"
#include "platform/key_value_database.h"
#include "platform/key_value_store.h"
#include "platform/platform.h"
#include "support/game_test.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

// The kind decides how Play hands the bytes over: files and remote values are written to disk
// before the launch, answers are set on a scripted server, and records go into the key-value store
// once the driver exists.
enum class Kind { Record, Remote, Answer, File };

// Something that the game reads.
struct Subject {
    Kind kind;
    std::string name;
    std::string bytes;  // a record's without their Base64

    bool operator==(const Subject&) const = default;

    // Records are CBOR and the rest is tried as JSON. Neither parser may throw here, so unreadable
    // bytes give nothing, and such a subject takes byte damage alone.
    std::optional<Json> Document() const {
        Json document =
            kind == Kind::Record ? Json::from_cbor(bytes, true, false) : Json::parse(bytes, nullptr, false);
        return document.is_discarded() ? std::nullopt : std::optional(document);
    }
    Subject With(std::string otherBytes) const { return {kind, name, std::move(otherBytes)}; }
    // The inverse of Document. Damaged text can hold bytes that are not UTF-8, on which dump would
    // throw by default, so they are replaced; CBOR takes them as they are.
    Subject Holding(const Json& document) const {
        if (kind != Kind::Record) return With(document.dump(-1, ' ', false, Json::error_handler_t::replace));
        const std::vector<std::uint8_t> cbor = Json::to_cbor(document);
        return With({cbor.begin(), cbor.end()});
    }
};
using Subjects = std::vector<Subject>;

struct Trial {
    std::string name;
    Subjects spoilt;
    int hoursLater = 0;
};

std::string Setting(const char* variable, const char* otherwise = "") {
    const char* value = std::getenv(variable);
    return value ? value : otherwise;
}

// --- Trials

// Each damage done to all of them together.
std::vector<Trial> TrialsOfAll(const std::string& name, const Subjects& subjects) {
    std::vector<Trial> trials;
    // A subject that is no document, or that the damage leaves as it was, is not listed in the
    // trial. A damage that changes none of them makes no trial.
    for (const ValueDamage& damage : ValueDamages()) {
        Trial trial{fmt::format("{}: {}", name, damage.name)};
        for (const Subject& subject : subjects) {
            const std::optional<Json> document = subject.Document();
            if (const auto changed = document ? DamageAll(*document, damage) : std::nullopt)
                trial.spoilt.push_back(subject.Holding(*changed));
        }
        if (!trial.spoilt.empty()) trials.push_back(std::move(trial));
    }
    for (const ByteDamage& damage : ByteDamages()) {
        Trial& trial = trials.emplace_back(Trial{fmt::format("{}: {}", name, damage.name)});
        for (const Subject& subject : subjects)
            trial.spoilt.push_back(subject.With(damage.apply(subject.bytes)));
    }
    return trials;
}

std::vector<Trial> TrialsOfEachField(const Subject& subject) {
    std::vector<Trial> trials;
    const std::optional<Json> document = subject.Document();
    if (!document) return trials;
    for (const Json::json_pointer& place : PlacesIn(*document)) {
        for (const ValueDamage& damage : ValueDamages()) {
            if (const std::optional<Json> changed = DamageAt(*document, place, damage)) {
                trials.push_back({fmt::format("{} {}: {}", subject.name, place.to_string(), damage.name),
                                  {subject.Holding(*changed)}});
            }
        }
    }
    return trials;
}

std::vector<Trial> TrialsOf(const Subjects& subjects) {
    // Unset, each damage strikes all subjects at once, which keeps the trials few: at most 15 for
    // values and 5 for bytes. With "field" each place is damaged alone, and with any other text
    // each subject is.
    const std::string grain = Setting("QUILLVANE_DAMAGE");
    if (grain.empty()) return TrialsOfAll("all", subjects);
    std::vector<Trial> trials;
    for (const Subject& subject : subjects) {
        std::ranges::move(
            grain == "field" ? TrialsOfEachField(subject) : TrialsOfAll(subject.name, {subject}),
            std::back_inserter(trials));
    }
    return trials;
}

// --- The game

constexpr std::int64_t kSavedAt = 1'797'501'600'000;  // 2026-12-17 10:00 UTC

// The shipped files have the shape of their remote values, except where that is a bare number.
Subjects RemoteValues() {
    Subjects values{{Kind::Remote, "sound_vibro_setup",
                     R"({"isMusicEnable": true, "isSoundsEnable": true, "isVibroEnable": true})"}};
    for (const char* key : {"rewarded_ad_coins", "feedback_start_level", "starting_coins_number"})
        values.push_back({Kind::Remote, key, "25"});
    // A directory is listed in no particular order, so the set sorts it to keep the trials in the
    // same order.
    for (const fs::path& file :
         std::set<fs::path>(fs::directory_iterator(DefaultAssetFolder() / "config"), {})) {
        const std::string key = file.stem();
        if (key.ends_with("_setup") || key == "smart_offer_settings" || key == "word_guessed")
            values.push_back({Kind::Remote, key, ReadFile(file).value()});
    }
    return values;
}

Subjects RemoteValuesUnlockingAt(int level) {
    const std::regex gate(R"re(("(levelRequired|startLevel|welcomeOfferLevel)": *)\d+)re");
    Subjects values = RemoteValues();
    // The space after $1 keeps the level's digits out of the group number: for level 7, "$17"
    // could be read as group 17. The value merely gains a space before it, which JSON allows.
    for (Subject& value : values)
        value.bytes = std::regex_replace(value.bytes, gate, fmt::format("$1 {}", level));
    return values;
}

Subjects ServerAnswers() {
    const auto answer = [](std::string path, const char* data) {
        return Subject{Kind::Answer, std::move(path),
                       fmt::format(R"({{"timestamp": {}, "data": {}}})", kSavedAt + 20 * 86'400'000LL, data)};
    };
    const char* player = R"({"nickname": "Quill", "coins": 250, "score": 900})";
    const char* board = R"({"entries": [{"isPlayer": false, "nickname": "Ann", "place": 1, "score": 4000},
                                        {"isPlayer": true, "nickname": "Quill", "place": 2, "score": 900}]})";
    return {answer("auth/login", R"({"token": "abc", "expiredAt": 1900000000000})"),
            answer("player", player),
            answer("player/update", player),
            answer("profile/update-nickname", player),
            answer("leaderboard/global", board),
            answer("leaderboard/monthly", board),
            answer("leaderboard/complete-result", "{}"),
            answer("leaderboard/results", R"({"results": [{"isRewarded": true, "isCollected": false,
                "resultId": 5, "place": 2, "eventStartAt": 1796083200000}]})")};
}

// While it exists, the system itself refuses to write to any file.
class FullDisk {
public:
    FullDisk() {
        // By default this signal would kill the process at the first write past the limit; when it
        // is ignored, the write fails with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_usual);
        // The hard limit stays as it was, since without it the destructor could not raise the soft
        // one again unless privileged.
        const rlimit nothing{0, _usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_usual); }

private:
    rlimit _usual{};
};

// SetUp leaves a played game in options.dataFolder. The tests make trials from its records and
// files, or from remote values and server answers. Expect runs each trial in a child process,
// where Survives judges what Play does on a copy of that folder, so no trial sees the damage of
// another.
class BadDataTest : public GameTest {
protected:
    // Leaves every feature with something in its record, and a level half played.
    void SetUp() override {
        hasDailyGift = true;
        now = "2026-12-16T09:00:00";
        DoAll({"set store ok", "set ads ok", "settle", "goto 6 1", "restart", "play 1", "restart 86400"});
        TourTheGame(GetDriver(), 0);
        // The tour ends by going on to a new level, so this word is what makes that level half
        // played.
        Do("draw " + Do("state")["words"][0]["word"].get<std::string>());
        Do("wait 3");
        level = Do("state")["level"];
        // The game quits before its records are read, since StoredRecords opens the database file
        // itself instead of asking the game.
        GetDriver().Quit();
        _records = StoredRecords();
    }

    Subjects StoredRecords() const {
        Subjects records;
        for (const auto& [key, text] :
             KeyValueDatabase(options.dataFolder / KeyValueStore::kFileName).ReadAll()) {
            if (key.starts_with("modules.")) records.push_back({Kind::Record, key, base64::Decode(text)});
        }
        return records;
    }

    // A damaged progress takes the player out of the features' reach, so it is tried apart from them.
    Subjects Records(bool isProgress) const {
        Subjects records = _records;
        std::erase_if(records,
                      [=](auto& record) { return (record.name == PlayerProgressModel::kKey) != isProgress; });
        return records;
    }

    Subjects Files(bool isDatabase) const {
        Subjects files;
        for (const fs::path& file :
             std::set<fs::path>(fs::recursive_directory_iterator(options.dataFolder), {})) {
            // The name is relative, so that Play finds the same file in its copy. A file whose
            // name merely continues that of the database counts as the database too.
            const std::string name = file.lexically_relative(options.dataFolder);
            if (fs::is_regular_file(file) && name.starts_with(KeyValueStore::kFileName) == isDatabase)
                files.push_back({Kind::File, name, ReadFile(file).value()});
        }
        return files;
    }

    // Each has a process of its own, so that a crash names its trial and the others still run.
    void Expect(const std::vector<Trial>& trials) {
        // An empty pattern is found in any name, so every trial runs unless the variable narrows
        // them.
        const std::regex wanted(Setting("QUILLVANE_DAMAGE_ONLY"));
        for (const Trial& trial : trials) {
            if (!std::regex_search(trial.name, wanted)) continue;
            // The folder belongs to the parent, because _Exit ends the child without running
            // destructors.
            const TemporaryFolder place;
            // The child exits with 1 if it was stuck or left an error unhandled. A crash or the
            // alarm ends it by a signal, which is not an exit with code 0 and so fails the trial
            // too.
            EXPECT_EXIT(std::_Exit(Survives(trial, place.Path()) ? 0 : 1), testing::ExitedWithCode(0), "")
                << trial.name;
        }
    }

    int level = 0;

private:
    bool Survives(const Trial& trial, const fs::path& place) {
        constexpr unsigned kSecondsOfAHang = 300;
        // Unless it is handled, SIGALRM kills the child after 300 seconds, which turns a hang into
        // a failed trial.
        alarm(kSecondsOfAHang);
        try {
            Play(trial, place);
        } catch (const std::exception& error) {
            log::Error("stuck: {}", error.what());
            return false;
        }
        return std::ranges::none_of(errors.Take(),
                                    [](auto& line) { return line.find("unhandled error") != line.npos; });
    }

    void Play(const Trial& trial, const fs::path& place) {
        AppOptions launch = options;
        launch.dataFolder = place / "data";
        launch.remoteConfigFile = place / "remote.json";
        fs::copy(options.dataFolder, launch.dataFolder, fs::copy_options::recursive);

        // Each remote value is stored as a string and not as nested JSON, so that even bytes that
        // do not parse have a place here. A name given twice keeps its last value, on which the
        // trials of unlocking features rely.
        Json remote = Json::object();
        std::optional<ScriptedServer> server;
        for (const Subject& subject : trial.spoilt) {
            if (subject.kind == Kind::File)
                WriteFileAtomically(launch.dataFolder / subject.name, subject.bytes);
            if (subject.kind == Kind::Remote) remote[subject.name] = subject.bytes;
            if (subject.kind != Kind::Answer) continue;
            // The first spoilt answer starts the server with all the sound ones, so that a trial
            // spoils just the answers it lists.
            if (!server) {
                launch.serverUrl = server.emplace().Url();
                for (const Subject& sound : ServerAnswers()) server->Set(sound.name, {.body = sound.bytes});
            }
            server->Set(subject.name, {.body = subject.bytes});
        }
        // Random bytes are seldom UTF-8, and dump would throw on them without the replacement.
        WriteFileAtomically(launch.remoteConfigFile,
                            remote.dump(-1, ' ', false, Json::error_handler_t::replace));

        drive::Driver driver(launch, kSavedAt + trial.hoursLater * 3'600'000LL);
        // Records have to wait for the driver, whose store they go into, but must be there before
        // the tour.
        for (const Subject& subject : trial.spoilt) {
            if (subject.kind == Kind::Record)
                driver.GetPlatform().GetKeyValueStore().Set(subject.name, base64::Encode(subject.bytes));
        }
        for (const char* command : {"set store ok", "set ads ok"}) drive::Execute(driver, command);
        // The seed comes from the name, so a trial picked out by QUILLVANE_DAMAGE_ONLY gets the
        // same seed as among the others.
        TourTheGame(driver, static_cast<unsigned>(std::hash<std::string>()(trial.name)));
    }

    Subjects _records;
};

TEST_F(BadDataTest, Progress) {
    std::vector<Trial> trials = TrialsOf(Records(true));
    const Subject progress = Records(true).at(0);
    Json hopeless = progress.Document().value();
    // Unlike operator[], at() raises if the field is missing, so a renamed field fails the test
    // instead of being quietly added.
    for (Json& word : hopeless["localizedProgress"][0]["progress"]["taskProgress"].at("wordsProgress"))
        word["isComplete"] = true;
    trials.push_back({"unfinished, with no word left", {progress.Holding(hopeless)}});
    Json endless = progress.Document().value();
    endless["localizedProgress"][0].at("tasksCount") = std::numeric_limits<int>::max();
    trials.push_back({"the last level that can be counted", {progress.Holding(endless)}});
    Expect(trials);
}

TEST_F(BadDataTest, OtherRecordsAndServerAnswers) {
    Subjects subjects = Records(false);
    std::ranges::move(ServerAnswers(), std::back_inserter(subjects));
    Expect(TrialsOf(subjects));
}

// On the next day, since much of what they set is read only when a day begins.
TEST_F(BadDataTest, RemoteValues) {
    std::vector<Trial> trials = TrialsOf(RemoteValues());
    for (Trial& trial : trials) trial.hoursLater = 24;
    Expect(trials);
}

// With every feature new to the player and due after this level, when it introduces itself.
TEST_F(BadDataTest, RemoteValuesOfFeaturesThatUnlock) {
    const Subjects values = RemoteValuesUnlockingAt(level + 1);
    std::vector<Trial> trials = TrialsOf(values);
    for (Trial& trial : trials) {
        // The sound values go in first, so that Play overwrites them by name with the spoilt ones.
        // Without them, a value that the damage passes over would keep its shipped unlocking
        // level.
        trial.spoilt.insert(trial.spoilt.begin(), values.begin(), values.end());
        // The progress is not among these records, so the player stays at the level that the
        // values were set for.
        for (const Subject& record : Records(false)) trial.spoilt.push_back(record.With(""));
    }
    Expect(trials);
}

TEST_F(BadDataTest, FilesAndBundles) {
    Expect(TrialsOf(Files(false)));
}

TEST_F(BadDataTest, TheDatabase) {
    Expect(TrialsOf(Files(true)));
}

TEST_F(BadDataTest, AFullDiskCanBePlayedOnAndLosesNothingSaved) {
    const Subjects records = StoredRecords(), files = Files(false);
    {
        // Declared before the driver, so it outlives it: launch, tour and destruction all happen
        // on the full disk, and writing is possible again before the checks below.
        const FullDisk full;
        drive::Driver driver(options, kSavedAt + 86'400'000);
        drive::Execute(driver, "set store ok");
        TourTheGame(driver, 1);
    }
    // Shows that a write was really refused; otherwise the checks below could pass without having
    // tested anything.
    EXPECT_THAT(errors.Take(), testing::Contains(testing::HasSubstr("commit failed")));
    EXPECT_TRUE(StoredRecords() == records);
    for (const Subject& file : files) {
        const bool isScratch = file.name.ends_with("-shm");
        EXPECT_TRUE(isScratch || ReadFile(options.dataFolder / file.name) == file.bytes) << file.name;
    }
}

// Values that are wrong together can agree with each other, as a start and an end that are both zero do.
TEST_F(BadDataTest, ScatteredDamage) {
    std::vector<Trial> trials;
    for (int round = 0; round < std::stoi(Setting("QUILLVANE_DAMAGE_ROUNDS", "8")); ++round) {
        std::mt19937 dice(round);
        // The full stop lets a pattern such as round 1\. pick round 1 without round 10.
        Trial& trial = trials.emplace_back(Trial{fmt::format("round {}.", round)});
        // Times repeat every four rounds and unlocking levels every three, so twelve rounds pair
        // them in every way. Round 5 plays 24 hours later with features that unlock at level + 1,
        // since 5 % 4 is 1 and 5 % 3 is 2.
        trial.hoursLater = std::array{0, 24, 0, 24 * 20}[round % 4];
        const Subjects values =
            round % 3 == 0 ? RemoteValues() : RemoteValuesUnlockingAt(level + round % 3 - 1);
        for (const Subjects& subjects : {Records(false), values, ServerAnswers()}) {
            for (const Subject& subject : subjects)
                trial.spoilt.push_back(subject.Holding(DamageSome(subject.Document().value(), dice)));
        }
    }
    Expect(trials);
}

}  // namespace
}  // namespace qv::test
