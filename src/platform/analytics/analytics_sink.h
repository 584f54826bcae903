#pragma once

#include <string>
#include <vector>

#include "platform/fault_switch.h"
#include "platform/log_file.h"

namespace qv {

class Journal;
class Platform;

// Names and values, in the order in which they are sent.
using AnalyticsParams = std::vector<std::pair<std::string, std::string>>;

// One analytics service. Its events go to logs/analytics_NAME.log and to the journal; everything else that
// it is told goes to the file only. While it fails, events are lost; while it stalls, they wait.
class AnalyticsSink {
public:
    void LogEvent(std::string_view eventName, const AnalyticsParams& params);

    FaultSwitch fault;

protected:
    AnalyticsSink(Platform& platform, std::string name);
    ~AnalyticsSink() = default;

    void Note(std::string_view what, const AnalyticsParams& params = {});

private:
    std::string _name;
    Journal& _journal;
    LogFile _file;
};

// The cloud backend's own analytics.
class CloudAnalytics final : public AnalyticsSink {
public:
    explicit CloudAnalytics(Platform& platform) : AnalyticsSink(platform, "cloud") {}
};

}  // namespace qv
