/*
 * Turns the arguments of a program into a CommandLine and runs the program's body with it. The
 * options are bound by reference to the fields of one CommandLine, which already holds the
 * defaults, so parsing writes straight into it. Options with a format of their own go through
 * small parse functions that return none for bad text, and AddParsed turns that none into an error
 * naming the expected form. RunProgram catches whatever parsing or the body throws as a standard
 * exception and gives back an exit status.
 */
#include "app/command_line.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <csignal>

#include "platform/app_version.h"
#include "platform/device.h"
#include "platform/local_time.h"

namespace qv {

namespace {

constexpr int kShortestSide = 100;
constexpr int kLongestSide = 8192;
// Differs from EXIT_FAILURE, so a script can tell a mistyped option from a run that failed.
constexpr int kUsageError = 2;

std::optional<float> ParseSide(std::string_view text) {
    int pixels = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), pixels);
    // This also covers text that is no number: from_chars leaves pixels at 0 for "", "abc" or a
    // number too large for an int, and 0 is below the shortest side. "540px" fails because the end
    // stops at the "p".
    if (end != text.end() || pixels < kShortestSide || pixels > kLongestSide) return {};
    return static_cast<float>(pixels);
}

std::filesystem::path DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // Only an absolute path counts, as the XDG convention asks; an unset, empty or relative value
    // falls through to HOME.
    if (dataHome && *dataHome == '/') return std::filesystem::path(dataHome) / "quillvane";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local/share/quillvane";
    throw std::runtime_error("there is no home folder to save in; name one with --data-dir");
}

std::optional<PlatformKind> ParsePlatform(std::string_view text) {
    if (text == "android") return PlatformKind::Android;
    if (text == "ios") return PlatformKind::Ios;
    if (text == "desktop") return PlatformKind::Desktop;
    return {};
}

std::optional<std::string> ParseServerUrl(std::string_view text) {
    while (text.ends_with('/')) text.remove_suffix(1);
    if (!text.starts_with("http://") && !text.starts_with("https://")) return {};
    return std::string(text);
}

std::optional<std::int64_t> ParseStart(std::string_view text) {
    const auto local = ParseCivilTime(text);
    if (!local || UnixFromLocal(*local) < 0) return {};
    return UnixFromLocal(*local);
}

// An option whose text goes through `parse`, which gives none for a bad one.
template <class T, class Parse>
void AddParsed(CLI::App& cli, const char* name, const char* form, T& target, Parse parse, const char* help) {
    // Runs during cli.parse and writes through the reference, so the target must live until then.
    // For "--size 50x960" the parser gives none, as 50 is under 100, and the user reads "--size
    // takes WxH, not '50x960'".
    const auto assign = [=, &target](const std::string& text) {
        const auto value = parse(text);
        if (!value) throw CLI::ValidationError(fmt::format("{} takes {}, not '{}'", name, form, text));
        target = *value;
    };
    cli.add_option_function<std::string>(name, assign, help)->type_name(form);
}

void AddAppOptions(CLI::App& cli, AppOptions& options) {
    cli.add_option("--data-dir", options.dataFolder, "Saved state; by default $XDG_DATA_HOME/quillvane")
        ->type_name("DIR");
    cli.add_option("--language", options.language, "The device language; by default the locale's")
        ->type_name("CODE");
    AddParsed(cli, "--size", "WxH", options.windowSize, ParseWindowSize,
              "The window, 100 to 8192 pixels a side");
    AddParsed(cli, "--platform", "android|ios|desktop", options.platform, ParsePlatform,
              "What the device reports; by default android");
    cli.add_flag("--test-mode", options.isTestMode, "Test environment, debug console and cheats");
    AddParsed(cli, "--server", "URL", options.serverUrl, ParseServerUrl,
              "The remote ends; by default an embedded server");
    cli.add_option("--remote-config", options.remoteConfigFile, "A JSON object of remote key to value")
        ->type_name("FILE");
}

void AddDriverOptions(CLI::App& cli, CommandLine& line) {
    cli.add_option("--seed", line.options.seed, "Seeds every random choice; by default 1")->type_name("N");
    AddParsed(cli, "--now", "YYYY-MM-DDThh:mm:ss", line.startUnixSeconds, ParseStart,
              "The local time at launch; by default the present");
}

}  // namespace

int RunProgram(const Program& program, int argc, char** argv, const std::function<int(CommandLine)>& run) {
    // A peer that hangs up is an error to handle, not a reason to die.
    std::signal(SIGPIPE, SIG_IGN);

    // The device's language replaces the "en" of AppOptions before parsing, so --language still
    // overrides it.
    CommandLine line{.options = {.language = UserLanguageCode()}};
    CLI::App cli(program.description, program.name);
    cli.set_version_flag("--version", fmt::format("{} {}", program.name, kAppVersion));
    cli.footer(program.helpFooter);
    AddAppOptions(cli, line.options);
    if (program.isDriver) AddDriverOptions(cli, line);
    try {
        cli.parse(argc, argv);
        // Looked up only after parsing, so --help and --data-dir work even where there is no home
        // folder.
        if (line.options.dataFolder.empty()) line.options.dataFolder = DefaultDataFolder();
        return run(std::move(line));
    } catch (const CLI::Success& answered) {
        // Help and version requests arrive as exceptions. Success is itself a ParseError, so its
        // handler has to come first.
        return cli.exit(answered);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", program.name, error.what());
        return kUsageError;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program.name, error.what());
        return EXIT_FAILURE;
    }
}

std::optional<Vec2> ParseWindowSize(std::string_view text) {
    const size_t cross = text.find('x');
    if (cross == std::string_view::npos) return {};
    // "540x960" splits into "540" and "960". In "540x960x2" the second part is "960x2", which
    // ParseSide refuses, as it does the empty part of "x960".
    const auto width = ParseSide(text.substr(0, cross));
    const auto height = ParseSide(text.substr(cross + 1));
    if (!width || !height) return {};
    return Vec2{*width, *height};
}

}  // namespace qv
