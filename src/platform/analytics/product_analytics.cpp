/*
 * Holds the player's properties and logs only those that a call really changes. _properties has
 * all that are known in this run; _setOnce has the ones that are saved, and fills both maps at the
 * start.
 */
#include "platform/analytics/product_analytics.h"

#include "platform/platform.h"
#include "platform/state_file.h"

namespace qv {

namespace {

constexpr std::string_view kFile = "analytics/properties_set_once.json";

}  // namespace

ProductAnalytics::ProductAnalytics(Platform& platform)
    : AnalyticsSink(platform, "product"),
      _files(platform.GetDataFiles()),
      _setOnce(TextsOf(ReadStateFile(_files, kFile))),
      _properties(_setOnce) {}

void ProductAnalytics::Start(std::string_view apiKey) {
    Note(apiKey.empty() ? "session started without a key" : "session started");
}

void ProductAnalytics::SetUserProperties(const AnalyticsParams& properties) {
    AnalyticsParams changed;
    for (const auto& [name, value] : properties) {
        // Stores the new value and compares the old one: sending "5" twice is noted once. A new
        // name starts out empty, so an empty first value is stored but not noted.
        if (std::exchange(_properties[name], value) != value) changed.emplace_back(name, value);
    }
    if (!changed.empty()) Note("set", changed);
}

void ProductAnalytics::SetUserPropertiesOnce(const AnalyticsParams& properties) {
    AnalyticsParams added;
    for (const auto& property : properties) {
        // An insert leaves an existing name alone, whichever method set it.
        if (_properties.insert(property).second) added.push_back(property);
    }
    if (added.empty()) return;
    _setOnce.insert(added.begin(), added.end());
    WriteStateFile(_files, kFile, _setOnce);
    Note("set once", added);
}

}  // namespace qv
