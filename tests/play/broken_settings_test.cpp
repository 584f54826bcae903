// Each shipped settings file in turn is replaced with text that is not JSON, and a well-advanced player
// comes back to the game. It must refuse to start and name the file, or play on with that one feature off
// and name the file in the log; it may never leave the player in front of a screen that takes no input.

#include "platform/files.h"
#include "support/game_test.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// A feature's own settings, without which the game plays on. The game needs every other file.
bool SwitchesItsFeatureOff(std::string_view file) {
    constexpr std::string_view kFeatures[] = {
        "butterfly_setup.json",    "daily_gift_setup.json",     "dictionary_setup.json",
        "free_gift_setup.json",    "leaderboards_setup.json",   "minigames_setup.json",
        "quests_setup.json",       "rate_us_setup.json",        "season_setup.json",
        "wonder_wheel_setup.json", "word_with_coins_setup.json"};
    return file.starts_with("wallpapers/") || std::ranges::find(kFeatures, file) != std::end(kFeatures);
}

// Below config/, so that a new file is tried too.
std::vector<std::string> ShippedSettingsFiles() {
    const fs::path config = DefaultAssetFolder() / "config";
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(config)) {
        if (entry.is_regular_file())
            files.push_back(entry.path().lexically_relative(config).generic_string());
    }
    std::ranges::sort(files);
    return files;
}

class BrokenSettingTest : public test::GameTest, public testing::WithParamInterface<std::string> {
protected:
    // The driver would switch the gift off by reading its settings before the game does.
    BrokenSettingTest() { hasDailyGift = true; }

    // A copy of the settings with that file spoilt, beside links to the other assets.
    fs::path SpoiltAssets() {
        const fs::path shipped = DefaultAssetFolder(), assets = folder.Path() / "assets";
        fs::create_directory(assets);
        for (const fs::path& entry : fs::directory_iterator(shipped)) {
            if (entry.filename() != "config") fs::create_symlink(entry, assets / entry.filename());
        }
        fs::copy(shipped / "config", assets / "config", fs::copy_options::recursive);
        WriteFileAtomically(assets / "config" / GetParam(), "this is not json {");
        return assets;
    }

    // A wallpaper's own chapter, where it is shown, or one by which every feature has come.
    int Chapter() const {
        const std::string_view prefix = "wallpapers/live-wallpaper-";
        return GetParam().starts_with(prefix) ? std::stoi(GetParam().substr(prefix.size())) : 6;
    }
};

TEST_P(BrokenSettingTest, IsRefusedByNameOrSwitchesItsFeatureOff) {
    const std::string file = "config/" + GetParam();
    DoAll({"settle", fmt::format("goto {} 1", Chapter())});
    options.assetFolder = SpoiltAssets();
    options.isTestMode = GetParam() == "ignore_remote.json";  // which no other build reads
    Relaunch();

    if (!SwitchesItsFeatureOff(GetParam())) {
        EXPECT_THAT(ErrorOf("settle"), HasSubstr("start-up failed: " + file));
        EXPECT_EQ(Do("state")["screen"], "splash");
        EXPECT_THAT(TextOf("Error/Reason"), HasSubstr(file));
        EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("start-up failed | error: " + file)));
        return;
    }
    DoAll({"settle", "play 2", "check"});
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr(file)));
}

INSTANTIATE_TEST_SUITE_P(Shipped, BrokenSettingTest, testing::ValuesIn(ShippedSettingsFiles()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param.substr(0, info.param.rfind('.'));
                             std::ranges::replace_if(
                                 name, [](unsigned char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

}  // namespace
}  // namespace qv
