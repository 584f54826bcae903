/*
 * Starts the built quillvane and quillvane-drive programs through a shell and judges them from
 * outside, by exit status, output and error text. Each test has a temporary folder that serves as
 * working directory, data home and place for the captured output, so tests share no state.
 * RunShell can be called repeatedly within a test; each call overwrites the captured files but
 * keeps the data written before.
 */
#include <sys/wait.h>

#include "platform/data_files.h"
#include "platform/files.h"
#include "support/game_test.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Runs the real programs, with no display, in a folder of their own.
class ProgramsTest : public testing::Test {
protected:
    struct Outcome {
        int status;
        std::string output;
        std::string errors;
    };

    // The parentheses make the redirections cover a whole pipeline, whose status is that of its
    // last program: the driver's in "echo settle | ./drive". Without a pipe the input is empty, so
    // a driver reading commands reaches the end at once.
    Outcome RunShell(const std::string& command) {
        const int status = std::system(
            fmt::format(
                "cd '{0}' && unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER && export PATH='{1}':\"$PATH\" "
                "XDG_DATA_HOME='{0}' && ({2}) </dev/null >out 2>err",
                folder.Path().string(), programs.string(), command)
                .c_str());
        // The shell creates both files even for a silent command, so there is something to read.
        return {WEXITSTATUS(status), ReadFile(folder.Path() / "out").value(),
                ReadFile(folder.Path() / "err").value()};
    }

    test::TemporaryFolder folder;
    fs::path programs = DefaultAssetFolder().parent_path();
};

TEST_F(ProgramsTest, BadInputGetsOneClearLine) {
    // Holds the folder "taken" for the whole test, so programs started on it meet another
    // instance.
    const DataFiles otherInstance(folder.Path() / "taken");
    WriteFileAtomically(folder.Path() / "list.json", "[]");
    fs::create_directory(folder.Path() / "alone");
    fs::copy_file(programs / "quillvane", folder.Path() / "alone/quillvane");

    // The first case has valid arguments and gets as far as the display, so a time limit guards
    // it; a timeout exits with 124, which the check for 1 or 2 rejects. The last date is well
    // formed but does not exist.
    const std::pair<const char*, const char*> cases[] = {
        {"timeout 20 quillvane", "display"},
        {"quillvane --frobnicate", "--frobnicate"},
        {"quillvane --seed 1", "--seed"},
        {"quillvane --size 540", "WxH"},
        {"quillvane --platform toaster", "android|ios|desktop"},
        {"quillvane --server ftp://host", "--server"},
        {"quillvane --remote-config absent.json", "absent.json"},
        {"quillvane --remote-config list.json", "not a JSON object"},
        {"quillvane --data-dir list.json/below", "cannot write to the data folder"},
        {"quillvane --data-dir taken", "another instance"},
        {"alone/quillvane", "assets are missing"},
        {"quillvane-drive --data-dir taken", "another instance"},
        {"quillvane-drive --now 2026-02-30T10:00:00", "--now"},
    };
    for (const auto& [command, complaint] : cases) {
        SCOPED_TRACE(command);
        const Outcome outcome = RunShell(command);
        EXPECT_THAT(outcome.status, testing::AnyOf(1, 2));
        EXPECT_THAT(outcome.errors, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
    }
}

// The chapter settings are first read by an item that is still getting ready, not by a stage of start-up.
TEST_F(ProgramsTest, AMalformedAssetEndsStartUpWithItsName) {
    fs::copy_file(programs / "quillvane-drive", folder.Path() / "drive");
    const fs::path assets = folder.Path() / "assets";
    fs::create_directory(assets);
    for (const fs::path& shipped : fs::directory_iterator(programs / "assets")) {
        // The config folder is copied instead of linked because a file in it is overwritten below,
        // and a link would lead that write into the shipped assets.
        if (shipped.filename() != "config") fs::create_symlink(shipped, assets / shipped.filename());
    }
    fs::copy(programs / "assets/config", assets / "config", fs::copy_options::recursive);
    WriteFileAtomically(assets / "config/chapter_settings.json", "[]");

    EXPECT_THAT(RunShell("echo settle | ./drive").output,
                HasSubstr("start-up failed: config/chapter_settings.json"));

    // Removes only the link, not the shipped folder behind it.
    fs::remove(assets / "locale");
    EXPECT_THAT(RunShell("./drive").errors, HasSubstr("assets are missing"));
}

TEST_F(ProgramsTest, TheDriversStatusTellsWhetherEveryCommandWorked) {
    const Outcome good = RunShell("echo 'wait 1' | quillvane-drive");
    EXPECT_EQ(good.status, 0) << good.errors;
    EXPECT_EQ(good.output, "{\"ok\":true}\n");
    EXPECT_TRUE(fs::exists(folder.Path() / "quillvane/preferences.db"));

    // The valid command after the unknown one must not hide the failure, so the status stays 1.
    EXPECT_EQ(RunShell("printf 'fly\\nwait 1\\n' | quillvane-drive").status, 1);
    EXPECT_THAT(RunShell("quillvane-drive --help").output, HasSubstr("set network on|off"));
}

}  // namespace
}  // namespace qv
