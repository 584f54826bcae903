// A season's life: it runs, pauses, and comes round again on a fixed grid of days.

#include "core/events/event_names.h"
#include "core/events/level_events.h"
#include "core/util/math_util.h"
#include "features/seasons/seasons_component.h"

namespace qv::seasons {

namespace {

// The first playable one, of that id if one is given.
const Season* FindSeason(const SeasonsSettings& settings, std::optional<int> id = std::nullopt) {
    for (const Season& season : settings.seasons) {
        if (IsPlayable(season) && (!id || season.id == *id)) return &season;
    }
    return nullptr;
}

}  // namespace

// Runs once for a saved record and notes where the player stood at that moment. Points are kept
// only for a level from 2 to just below levelRequired; StartSeason later takes them as the first
// season's starting point.
void SeasonsComponent::SetUpOnce() {
    if (_storage->isSetupComplete) return;
    const int level = _playerData->LocalizedLevel();
    _storage->setupLevel = level;
    _storage->setupPoints = level >= 2 && level < Settings().levelRequired ? Happiness() : 0;
    _storage->isSetupComplete = true;
    _storage.Save();
}

// Brings the record in line with the date, at start-up and at each change of day. Without a
// season, or with a completed one, it waits for the unlock; a season that is no longer in the
// settings or has unreadable dates is replaced from today; the rest are run, finished or restarted
// by their dates.
void SeasonsComponent::TryValidateProgress(DateTime now) {
    const DateTime today = now.Date();
    const std::optional<SeasonProgress>& progress = _storage->progress;
    if (!progress || progress->isCompleted) return StartWhenUnlocked(today);

    const Season* season = FindSeason(Settings(), progress->seasonId);
    std::optional<SeasonDates> dates = SeasonDates::Parse(*progress);
    if (!season || !dates) return StartNewSeason(today);
    // The clock can be behind the start, for instance after being set back. Listening stops, but
    // the record is kept for when the day comes.
    if (today < dates->start) return SetListening(false);

    if (today >= dates->restart) {
        CompleteSeason();
        if (!Settings().isEnable) return;
        // The new dates must replace the old ones, since the choice below compares with them:
        // after a long absence, today may fall into the new season's pause.
        dates = RestartSeason(*season, dates->restart, today);
    }
    today >= dates->finish ? FinishSeason(*season) : RunSeason(*season);
}

void SeasonsComponent::StartWhenUnlocked(DateTime today) {
    if (!Settings().isEnable) return;
    // Removed before it is added again, because this runs at each change of day while the player
    // is still below the level.
    _eventDispatcher->RemoveListener(events::kGameLevelFinishComplete, this,
                                     &SeasonsComponent::OnLevelFinished);
    if (_playerData->LocalizedLevel() >= Settings().levelRequired) return StartNewSeason(today);
    _eventDispatcher->AddListener(events::kGameLevelFinishComplete, this, &SeasonsComponent::OnLevelFinished);
}

void SeasonsComponent::OnLevelFinished() {
    // The stored level does not count the one just finished yet: with levelRequired at 10, a
    // stored 9 is enough.
    if (MathUtil::SaturatingAdd(_playerData->LocalizedLevel(), 1) < Settings().levelRequired) return;
    _eventDispatcher->RemoveListener(events::kGameLevelFinishComplete, this,
                                     &SeasonsComponent::OnLevelFinished);
    StartNewSeason(_timeController->ActualTime().Date());
}

void SeasonsComponent::StartNewSeason(DateTime day) {
    const Season* season = FindSeason(Settings());
    if (!season) return;
    // Must be empty by the time RunSeason is called, which returns early for an active season and
    // would not build the new one.
    _activeSeason.reset();
    _storage->StartSeason(*season, MathUtil::SaturatingAdd(SeasonNumber(), 1), Happiness(),
                          SeasonDates::Starting(day, *season));
    _storage.Save();
    RunSeason(*season);
}

void SeasonsComponent::CompleteSeason() {
    _storage->progress->isCompleted = true;
    SaveAndAnnounce();
    _activeSeason.reset();
}

// The seasons that passed unplayed keep their numbers.
SeasonDates SeasonsComponent::RestartSeason(const Season& season, DateTime restartDay, DateTime today) {
    // With 7 days of play and 3 of pause, a restart due on day 10 and a return on day 34 give 24 /
    // 10 = 2 missed seasons: the new one starts on day 30, and the number grows by 3. The divisor
    // is at least 1, as FindSeason passes only playable seasons.
    const int missed = (today - restartDay).Days() / CycleDays(season);
    const SeasonDates dates = SeasonDates::Starting(restartDay.AddDays(missed * CycleDays(season)), season);
    _storage->StartSeason(season, MathUtil::SaturatingAdd(SeasonNumber(), missed + 1), Happiness(), dates);
    _storage.Save();
    return dates;
}

void SeasonsComponent::FinishSeason(const Season& season) {
    // After a start-up during the pause nothing is active yet, so the season is built here for
    // ActiveSeason to return.
    if (!_activeSeason) SetActiveSeason(season);
    SetListening(false);
    // The old value tells whether this is the first call. Later days of the pause find it set and
    // neither save nor notify again.
    if (std::exchange(_storage->progress->isFinished, true)) return;
    _storage.Save();
    OnSeasonFinished.Invoke();
}

void SeasonsComponent::RunSeason(const Season& season) {
    // Also for a season that is already active: the date may have left it and come back.
    SetListening(true);
    if (_activeSeason) return;
    SetActiveSeason(season);
    UpdateReachProgressStage();
    if (_market) _market->SetGoldenPassReceiver(this);
    OnUpdateProgress.Invoke();
}

TimeSpan SeasonsComponent::SeasonLeftTime() const {
    const std::optional<SeasonProgress>& progress = _storage->progress;
    const auto dates = progress && progress->IsRunning() ? SeasonDates::Parse(*progress) : std::nullopt;
    // Clamped, because the clock passes `finish` before the change of day has been handled.
    return dates ? std::max(dates->finish - _timeController->ActualTime(), TimeSpan::Zero())
                 : TimeSpan::Zero();
}

}  // namespace qv::seasons
