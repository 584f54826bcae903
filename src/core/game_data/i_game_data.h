#pragma once

#include "core/events/app_events.h"
#include "core/hints/hint.h"
#include "core/levels/chapter.h"
#include "core/levels/chapter_settings.h"
#include "core/levels/vocabulary.h"
#include "core/player/players_stats.h"

namespace qv {

struct FeedbackModel;
struct RateUsSettingsModel;
struct RewardedWordModel;

class ISharedData {
public:
    virtual ~ISharedData() = default;

    // The screen that is up; None before the first.
    virtual ScreenTriggerType ScreenTrigger() const = 0;
};

// Levels started and finished since the launch.
class IGameStatistic {
public:
    virtual ~IGameStatistic() = default;

    virtual int GamesStarted() const = 0;
    virtual int GamesFinished() const = 0;
};

// The read side of the game's content. Once it is initialised, every remote value is in force, the level
// set of the start-up language is loaded, and the references that it gives stay valid for the run.
class IGameData {
public:
    virtual ~IGameData() = default;

    virtual bool IsInitialized() const = 0;
    virtual const ISharedData& SharedData() const = 0;
    virtual const IGameStatistic& GameStatistic() const = 0;

    virtual const std::vector<Chapter>& ChaptersData() const = 0;
    virtual const std::vector<qv::ChapterSettings>& ChapterSettings() const = 0;
    virtual const std::vector<qv::HintData>& HintData() const = 0;
    virtual const Vocabulary& VocabularyData() const = 0;
    virtual const PlayersStats& GetPlayersStats() const = 0;

    virtual const FeedbackModel& FeedbackData() const = 0;
    virtual const RateUsSettingsModel& GetRateUsSettingsData() const = 0;
    virtual const RewardedWordModel& GetRewardedWordData() const = 0;

    // The default skin while the chapter's picture has not been downloaded and loaded. An id below 2
    // counts as 1.
    virtual Skin GetChapterSkin(int chapterId) const = 0;

    // Loads the chapter's downloaded picture if it is on the device, then calls back, possibly at once.
    virtual void UpdateSkin(int chapterId, Action callback) = 0;
};

}  // namespace qv
