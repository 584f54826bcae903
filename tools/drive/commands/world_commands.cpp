/*
 * Arranges the world around the game: network, server, store, ads, disk and daily gift. The set
 * commands turn their words into a closure and give it to Driver::SetCondition, which applies it
 * now and again to each app launched later. The closures therefore capture values and take the app
 * as a parameter, never keeping one. Resize and alert act on the running app instead, and run a
 * frame so that the game can respond.
 */
#include <fmt/format.h>

#include <map>

#include "app/command_line.h"
#include "backend/server.h"
#include "core/features/daily_gift/daily_gift_config.h"
#include "drive/command.h"
#include "engine/canvas/stage.h"
#include "platform/ads/ad_service.h"
#include "platform/data_files.h"
#include "platform/disk_space.h"
#include "platform/http/http_client.h"
#include "platform/native_alert.h"
#include "platform/platform.h"
#include "platform/purchases/purchase_service.h"
#include "platform/reachability.h"

namespace qv::drive {

namespace {

Answer SetNetwork(Driver& driver, Arguments& arguments) {
    const bool isOn = arguments.OneOf({"on", "off"}) == "on";
    arguments.End();
    driver.SetCondition("network",
                        [isOn](App& app) { app.GetPlatform().GetReachability().SetEnabled(isOn); });
    return {};
}

Answer SetServer(Driver& driver, Arguments& arguments) {
    // Parse gives an empty result for a word it does not know, which is reported before anything
    // changes.
    const auto fault = backend::Fault::Parse(arguments.Word());
    if (!fault) throw UsageError("that is no way for the server to answer");
    const std::string path = arguments.IsEmpty() ? "" : arguments.Word();
    arguments.End();
    // The path is part of the condition's name, so faults on two paths are kept side by side,
    // while a second fault on the same path replaces the first.
    driver.SetCondition("server " + path, [fault, path](App& app) {
        backend::Server* server = app.EmbeddedServer();
        // SetCondition applies before it stores, so this throw keeps the condition out of the
        // list.
        if (!server) throw std::runtime_error("there is no embedded server when --server is given");
        server->SetFault(*fault, path);
        // The predicate asks the server about each request's address, so it covers the faults set
        // for other paths too. The server comes from the app being set up, which gives each launch
        // its own.
        app.GetPlatform().GetHttp().SetStalled([server](const HttpRequest& request) {
            return server->FaultFor(request.url).kind == backend::Fault::Kind::Stall;
        });
    });
    return {};
}

Answer SetStore(Driver& driver, Arguments& arguments) {
    using enum PaymentAnswer;
    // No value stands for ask: no answer is fixed. The keys must match the words passed to OneOf
    // below, or at() throws.
    const std::map<std::string, std::optional<PaymentAnswer>> answers{
        {"ok", Pay},      {"cancel", Cancel}, {"fail", Decline},
        {"defer", Defer}, {"stall", Silence}, {"ask", std::nullopt}};
    const auto answer = answers.at(arguments.OneOf({"ok", "cancel", "fail", "defer", "stall", "ask"}));
    arguments.End();
    driver.SetCondition("store",
                        [answer](App& app) { app.GetPlatform().Get<PurchaseService>().SetAnswer(answer); });
    return {};
}

Answer SetAds(Driver& driver, Arguments& arguments) {
    const std::string word(arguments.OneOf({"ok", "skip", "fail", "nofill"}));
    arguments.End();
    // Nofill is what remains after the other three. A word added to OneOf needs its own branch
    // here, or it will count as NoFill.
    const AdOutcome outcome = word == "ok"     ? AdOutcome::Ok
                              : word == "skip" ? AdOutcome::Skip
                              : word == "fail" ? AdOutcome::Fail
                                               : AdOutcome::NoFill;
    driver.SetCondition("ads",
                        [outcome](App& app) { app.GetPlatform().Get<AdService>().SetOutcome(outcome); });
    return {};
}

Answer SetDisk(Driver& driver, Arguments& arguments) {
    const bool isFull = arguments.OneOf({"ok", "full"}) == "full";
    arguments.End();
    driver.SetCondition("disk", [isFull](App& app) {
        Platform& platform = app.GetPlatform();
        // Writes and reported free space change together, so that a full disk looks full from both
        // sides. For ok the fixed figure is cleared, not set to some other number.
        platform.GetDataFiles().SetMode(isFull ? DataFiles::Mode::Failing : DataFiles::Mode::Working);
        platform.GetDiskSpace().SetFreeBytes(isFull ? std::optional<std::uint64_t>(0) : std::nullopt);
    });
    return {};
}

// As if the value had been fetched earlier, so it holds offline too. One that is fetched replaces it.
Answer SetGift(Driver& driver, Arguments& arguments) {
    // Off is the one word on offer, so the call just checks the argument and its result is not
    // needed. No command in this table turns the gift back on.
    arguments.OneOf({"off"});
    arguments.End();
    driver.SetCondition("gift", [](App&) {
        auto& config = Config<DailyGiftConfig>();
        StartRoutineOn(config, config.SetRemoteConfig(R"({"isEnable": false})"));
    });
    return {};
}

Answer Resize(Driver& driver, Arguments& arguments) {
    // The width is read into a variable first. C++ does not fix the order in which function
    // arguments are evaluated, so two Word calls inside format could swap width and height.
    const std::string width = arguments.Word();
    const auto size = ParseWindowSize(fmt::format("{}x{}", width, arguments.Word()));
    if (!size) throw UsageError("no window has that size");
    arguments.End();
    // The options serve the next launch and the stage serves the present one. Without the first, a
    // restart would go back to the old size.
    driver.Options().windowSize = size;
    driver.GetEngine().GetStage().SetWindowSize(*size);
    driver.RunFrames();
    return {};
}

Answer AnswerAlert(Driver& driver, Arguments& arguments) {
    const bool isOk = arguments.OneOf({"ok", "cancel"}) == "ok";
    arguments.End();
    NativeAlert& alerts = driver.GetPlatform().GetNativeAlert();
    // An answer needs an open alert, so a script that expects one fails here when none came.
    if (!alerts.OpenAlert()) throw std::runtime_error("no alert is open");
    alerts.Answer(isOk);
    driver.RunFrames();
    return {};
}

}  // namespace

// The names that begin with "set" are two words long. Those commands are of the Arrange kind, and
// the last two are Act.
Commands WorldCommands() {
    using enum Command::Kind;
    return {
        {"set network", "on|off", "reachability", Arrange, SetNetwork},
        {"set server", "ok|down|stall|STATUS [PATH]", "how the embedded server answers", Arrange, SetServer},
        {"set store", "ok|cancel|fail|defer|stall|ask",
         "answers later payment sheets; ask leaves them to taps", Arrange, SetStore},
        {"set ads", "ok|skip|fail|nofill", "how later ads end", Arrange, SetAds},
        {"set disk", "ok|full", "whether writes to the data folder work", Arrange, SetDisk},
        {"set gift", "off", "keeps the daily gift from greeting the home screen", Arrange, SetGift},
        {"resize", "W H", "changes the window's size", Act, Resize},
        {"alert", "ok|cancel", "answers the system's alert", Act, AnswerAlert},
    };
}

}  // namespace qv::drive
