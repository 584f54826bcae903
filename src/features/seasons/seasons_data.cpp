/*
 * Works out a season's dates and fills the saved record for a new one. Starting lays the dates on
 * the grid, StartSeason writes them out as text, and Parse reads them back.
 */
#include "features/seasons/seasons_data.h"

#include "core/time/time_util.h"
#include "core/util/math_util.h"

namespace qv::seasons {

SeasonDates SeasonDates::Starting(DateTime day, const Season& season) {
    // With 7 days of play and 3 of pause, a start on 1 March gives a finish on 8 March, the first
    // day without play, and a restart on 11 March.
    return {day, day.AddDays(season.daysDuration), day.AddDays(CycleDays(season))};
}

std::optional<SeasonDates> SeasonDates::Parse(const SeasonProgress& progress) {
    const auto start = TimeUtil::TryParseSerializedDate(progress.startDay);
    const auto finish = TimeUtil::TryParseSerializedDate(progress.finishDay);
    const auto restart = TimeUtil::TryParseSerializedDate(progress.restartDay);
    // One unreadable date discards all three, and the calendar then starts a new season.
    if (!start || !finish || !restart) return std::nullopt;
    return SeasonDates{*start, *finish, *restart};
}

int CycleDays(const Season& season) {
    // Saturating, so that huge settings end up above the limit in IsPlayable instead of wrapping
    // round to a small number.
    return MathUtil::SaturatingAdd(season.daysDuration, season.daysDelay);
}

bool IsPlayable(const Season& season) {
    constexpr int kLongestCycle = 20 * 365;
    return CycleDays(season) >= 1 && CycleDays(season) <= kLongestCycle;
}

void SeasonsData::StartSeason(const Season& season, int number, int startPoints, const SeasonDates& dates) {
    // Set up at level 5 with 40 happiness and started with 100, the first season begins from 40,
    // so the 60 earned in between count at once. Below level 2 it begins from 0. Without noted
    // points, the given startPoints stand.
    if (number == 1 && isSetupComplete) {
        if (setupLevel < 2) {
            startPoints = 0;
        } else if (setupPoints > 0) {
            startPoints = setupPoints;
        }
        setupPoints = 0;
    }
    seasonNumber = number;
    // Replaces the whole record, so reached stages, claims and the golden pass do not carry over.
    progress = SeasonProgressModel{
        .seasonId = season.id,
        .startPoints = startPoints,
        .startDay = TimeUtil::ToSerializedDateFormat(dates.start),
        .finishDay = TimeUtil::ToSerializedDateFormat(dates.finish),
        .restartDay = TimeUtil::ToSerializedDateFormat(dates.restart),
        .isStarted = true,
    };
    for (const SeasonsStage& stage : season.stages) progress->stageProgress.push_back({stage.stageId});
}

}  // namespace qv::seasons
