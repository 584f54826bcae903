#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qv {

// A value that is already written as JSON, such as an object of parameters.
struct JsonText {
    std::string text;
    bool operator==(const JsonText&) const = default;
};

using JournalValue = std::variant<std::string, std::int64_t, double, bool, JsonText>;
using JournalFields = std::map<std::string, JournalValue>;

struct JournalEntry {
    std::string name;
    JournalFields fields;
};

// What the app has done to the outside world, by channel, for a driver or a test to read. In an
// ordinary run nothing is kept; ask IsKept before working out fields that are costly.
class Journal {
public:
    static constexpr std::string_view kAds = "ads";
    static constexpr std::string_view kAlerts = "alerts";
    static constexpr std::string_view kAnalytics = "analytics";
    static constexpr std::string_view kEvents = "events";
    static constexpr std::string_view kHaptics = "haptics";
    static constexpr std::string_view kHttp = "http";
    static constexpr std::string_view kNotifications = "notifications";
    static constexpr std::string_view kSounds = "sounds";
    static constexpr std::string_view kUrls = "urls";
    static constexpr std::string_view kChannels[] = {kAds,  kAlerts,        kAnalytics, kEvents, kHaptics,
                                                     kHttp, kNotifications, kSounds,    kUrls};

    explicit Journal(bool isKept) : _isKept(isKept) {}

    bool IsKept() const { return _isKept; }
    void Add(std::string_view channel, std::string_view name, JournalFields fields = {});

    // The entries since the last call, oldest first.
    std::vector<JournalEntry> Take(std::string_view channel);
    std::vector<std::string> TakeNames(std::string_view channel);

private:
    bool _isKept;
    std::map<std::string, std::vector<JournalEntry>> _channels;
};

}  // namespace qv
