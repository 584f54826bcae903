/*
 * Records the events of one analytics service in the journal and in a log file. LogEvent passes
 * through the fault switch, which decides whether and when the record is made, while Note writes
 * to the file directly.
 */
#include "platform/analytics/analytics_sink.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/journal.h"
#include "platform/platform.h"

namespace qv {

namespace {

std::string ToJson(const AnalyticsParams& params) {
    auto object = nlohmann::ordered_json::object();
    // The ordered object keeps the order of the parameters. A repeated name keeps its first place
    // and takes the last value.
    for (const auto& [name, value] : params) object[name] = value;
    // Invalid UTF-8 is replaced instead of raising, and an indent of -1 keeps the JSON on one
    // line.
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

AnalyticsSink::AnalyticsSink(Platform& platform, std::string name)
    : _name(std::move(name)),
      _journal(platform.GetJournal()),
      _file(platform.GetDataFiles(), fmt::format("logs/analytics_{}.log", _name)) {}

void AnalyticsSink::LogEvent(std::string_view eventName, const AnalyticsParams& params) {
    // Owns its name and finished JSON, as it may run after the caller's arguments are gone.
    const auto record = [this, name = std::string(eventName), json = ToJson(params)](bool isWorking) {
        if (!isWorking) return;
        _journal.Add(Journal::kAnalytics, name, {{"sink", _name}, {"params", JsonText{json}}});
        _file.Append(fmt::format("event {} {}", name, json));
    };
    // At once, so that an event sent while the app quits is not lost.
    fault.IsWorking() ? record(true) : fault.Complete(record);
}

void AnalyticsSink::Note(std::string_view what, const AnalyticsParams& params) {
    _file.Append(params.empty() ? std::string(what) : fmt::format("{} {}", what, ToJson(params)));
}

}  // namespace qv
