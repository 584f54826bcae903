#pragma once

#include <optional>
#include <string_view>

#include "core/features/seasons/season_progress.h"
#include "core/time/date_time.h"

namespace qv::seasons {

// Local midnights. The season runs until `finish`, and the next one begins at `restart`.
struct SeasonDates {
    static SeasonDates Starting(DateTime day, const Season& season);
    static std::optional<SeasonDates> Parse(const SeasonProgress& progress);

    DateTime start;
    DateTime finish;
    DateTime restart;
};

// From one season's start to the next.
int CycleDays(const Season& season);
// A season must last a day to come round, and must end within the years that the record can hold.
bool IsPlayable(const Season& season);

struct SeasonsData {
    static constexpr std::string_view kKey =
        "modules.game.features.seasons.controllers.SeasonsComponent+Data";

    bool isSetupComplete = false;
    int setupPoints = 0;  // happiness from before there were seasons, which the first one leaves out
    int setupLevel = 0;
    bool isIntroduced = false;
    int seasonNumber = 0;
    std::optional<SeasonProgressModel> progress;
    QV_FIELDS(isSetupComplete, setupPoints, setupLevel, isIntroduced, seasonNumber, progress)

    // The first season also counts what was earned on the way to it, whatever `startPoints` says.
    void StartSeason(const Season& season, int number, int startPoints, const SeasonDates& dates);
};

}  // namespace qv::seasons
