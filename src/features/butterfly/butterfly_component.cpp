/*
 * Runs a butterfly through a level and pays its gift. A level request schedules one, the level's
 * start begins its delay, and activation puts it on a hidden letter; from then on words, opened
 * letters or a timer decide whether it is caught or leaves. The stored record carries the gift,
 * the day's count and the pause from one level to the next, while the status, the target letter
 * and the running routines belong to the current level. Results are announced through signals.
 */
#include "features/butterfly/butterfly_component.h"

#include <algorithm>

#include "core/events/event_names.h"
#include "core/features/butterfly/butterfly_config.h"
#include "core/features/rewarded_word/i_rewarded_word_controller.h"
#include "core/time/time_util.h"
#include "core/util/math_util.h"
#include "core/util/random_util.h"

namespace qv::butterfly {

namespace {

constexpr double kCancelTime = 60;

// Of a hundred butterflies; the rest leave at a word that misses them.
constexpr int kPatientShare = 40;
constexpr int kTimedShare = 30;

const ButterflySettings& Settings() {
    return Config<ButterflyConfig>().Settings();
}

// By id, or else by position. If the list has lost it, one without a wait or coins.
Butterfly FindButterfly(int id) {
    const std::vector<Butterfly>& list = Settings().butterflies;
    // With the ids 5 and 7 in the list, 7 is found by its id, while 1 matches none and takes the
    // second entry.
    if (const auto found = std::ranges::find(list, id, &Butterfly::id); found != list.end()) return *found;
    return id >= 0 && id < std::ssize(list) ? list[id] : Butterfly{};
}

DateTime LocalTimeOf(std::int64_t unixSeconds) {
    return TimeUtil::ToLocalTime(TimeUtil::ToDateTimeUtc(unixSeconds));
}

}  // namespace

ButterflyComponent& BuildButterflyController(Node& root) {
    auto& controller = root.Add<ButterflyComponent>();
    controller.timerComponent = &root.Add<ActualTimerComponent>();
    return controller;
}

void ButterflyComponent::AddListeners() {
    timerComponent->OnTic.Add(this, &ButterflyComponent::OnTimerTic);
    timerComponent->OnFinished.Add(this, &ButterflyComponent::OnTimerFinished);
}

void ButterflyComponent::RemoveListeners() {
    timerComponent->OnTic.RemoveAll(this);
    timerComponent->OnFinished.RemoveAll(this);
}

void ButterflyComponent::Initialize() {
    // A disabled feature listens to nothing, so no level request can schedule a butterfly.
    if (!IsEnable()) return;
    IEventDispatcher& bus = *_eventDispatcher;
    bus.AddListener(events::kAppStatusChanged, this, &ButterflyComponent::OnAppStatusChanged);
    bus.AddListener(events::kGameShowHomeRequest, this, &ButterflyComponent::OnShowHomeRequest);
    bus.AddListener(events::kGameShowLevelRequest, this, &ButterflyComponent::TryScheduleNextButterfly);
    bus.AddListener(events::kGameLevelStartComplete, this, &ButterflyComponent::OnLevelStartComplete);
    bus.AddListener(events::kGameLevelFinishBegin, this, &ButterflyComponent::OnLevelFinishBegin);
    bus.AddListener(events::kGameLevelFinishComplete, this, &ButterflyComponent::UnsubscribeGameplayEvents);
}

bool ButterflyComponent::IsEnable() const {
    return Settings().isEnable;
}

bool ButterflyComponent::IsLevelCondition() const {
    const int level = _playerDataController->LocalizedLevel();
    // Level 1 never qualifies, even if levelRequired is 0 or 1.
    return level >= Settings().levelRequired && level > 1;
}

// --- Scheduling

void ButterflyComponent::TryScheduleNextButterfly() {
    // What the last level left running is stopped before any of the early returns below, so that
    // an old butterfly cannot appear in a level that gets none.
    ToDefault();
    _isReadyToCatch = false;
    _targetLetter.reset();
    _prevDelayValue = _data->isDelay;
    if (!IsLevelCondition()) return;

    // This comes before the gift test, because a new day drops the gift of the day before.
    StartDayIfNew();
    if (_data->IsGiftWaiting()) return ResumeWaitingGift();

    const int level = _playerDataController->LocalizedLevel();
    // The level is marked when a butterfly is refused, activated or cancelled, and when the player
    // goes home, so opening it again brings no second one.
    if (level == _data->skipLevel) return;
    const std::optional<int> index = ChooseButterfly();
    if (!index) {
        _data->skipLevel = level;
        return _data.Save();
    }
    _status = ButterflyStatus::Scheduled;
    // The delay is read here, but CallAfter runs only when the level has started, so the time in
    // between does not count towards it.
    _activateButterfly = [this, index = *index, delay = Settings().butterflies[*index].GetShowDelay()] {
        _showButterflyProcess = CallAfter(*this, delay, [this, index] { ActivateButterfly(index); });
    };
}

void ButterflyComponent::StartDayIfNew() {
    const std::int64_t midnight = TimeUtil::ToSecondsUts(_timeController->ActualTime().Date());
    // Zero stands for a record that has had no day yet. Any other midnight than the stored one
    // starts a new day, an earlier one included.
    if (_data->utcDate != 0 && _data->utcDate == midnight) return;
    // The reset below drops a waiting gift, so its countdown has to go as well.
    timerComponent->Drop();
    _data->InitNewDay(midnight, static_cast<int>(Settings().butterflies.size()));
    _data.Save();
}

void ButterflyComponent::ResumeWaitingGift() {
    const DateTime due = LocalTimeOf(_data->progress->collectDateUtc);
    const bool isDue = due <= _timeController->ActualTime();
    // A gift that is due needs no countdown. Otherwise the timer is started only if it is not
    // running, since ToDefault leaves it going from level to level.
    if (isDue) {
        timerComponent->Drop();
    } else if (!timerComponent->IsRunning()) {
        timerComponent->Run(due);
    }
    _status = isDue ? ButterflyStatus::Ready : ButterflyStatus::NotReady;
}

std::optional<int> ButterflyComponent::ChooseButterfly() const {
    const ButterflySettings& settings = Settings();
    // With levelsDelay at 2, counts of 0, 1 and 2 are refused and 3 passes. OnLevelFinishBegin
    // also counts the level in which the pause began, if it is finished. A levelsDelay below 1
    // means no pause.
    if (_data->isDelay && settings.levelsDelay >= 1 && _data->delayCount <= settings.levelsDelay)
        return std::nullopt;

    const IRewardedWordController* rewardedWord = _featureProvider->RewardedWordController();
    if (rewardedWord && rewardedWord->IsEnable() && rewardedWord->InProgress()) return std::nullopt;
    // The limit is on gifts collected; butterflies that flew away do not use it up.
    if (_data->todayButterflyCount >= settings.butterflyDayLimit) return std::nullopt;

    const int index = _data->GetNextButterflyIndex();
    // The index comes from the record, which took its count of butterflies at the start of the
    // day, so it is checked against the list as it is now.
    if (index < 0 || index >= std::ssize(settings.butterflies)) return std::nullopt;
    return settings.butterflies[index].CanShow() ? std::optional(index) : std::nullopt;
}

void ButterflyComponent::OnLevelStartComplete() {
    if (_status == ButterflyStatus::Scheduled) Call(std::exchange(_activateButterfly, nullptr));
}

void ButterflyComponent::ActivateButterfly(int index) {
    // The letter is chosen only now because letters may have been opened during the delay. If none
    // is hidden, nothing is recorded and the level is not marked as used.
    _targetLetter = GetNextTargetLetter();
    if (!_targetLetter) return;

    _data->InitButterfly(index);
    _cancelReason = RollCancelReason();
    // Started before the save but stopped by ToDefault, so a catch or a new level request ends the
    // wait.
    if (_cancelReason == CancelReason::Timer)
        _cancelTimer = CallAfter(*this, kCancelTime, [this] { CancelButterfly(); });
    _data->skipLevel = _playerDataController->LocalizedLevel();
    // The roll above writes to the record too, by marking the first butterfly as done, so the save
    // comes after it.
    _data.Save();
    SubscribeGameplayEvents();
    OnButterflyActivated.Invoke(index, *_targetLetter);
}

// The player's very first butterfly always stays.
ButterflyComponent::CancelReason ButterflyComponent::RollCancelReason() {
    if (!std::exchange(_data->isFirstSpawnLogicCompleted, true)) return CancelReason::None;
    const int draw = RandomUtil::NextPercent();
    // A draw of 39 gives None, 40 to 69 give Timer, and 70 or more give Word.
    if (draw < kPatientShare) return CancelReason::None;
    return draw < kPatientShare + kTimedShare ? CancelReason::Timer : CancelReason::Word;
}

// A crossing is listed for both its words, and so is twice as likely.
std::optional<Point> ButterflyComponent::GetNextTargetLetter() const {
    const std::optional<ConcreteCrossword> task = _playerDataController->GetCurrentTask();
    if (!task) return std::nullopt;
    std::vector<Point> hidden;
    for (const Word& word : task->progress->taskProgress.wordsProgress) {
        for (const Letter& letter : word.map) {
            if (!letter.IsRevealed()) hidden.push_back(letter.Point());
        }
    }
    if (hidden.empty()) return std::nullopt;
    return hidden[RandomUtil::Next(static_cast<int>(hidden.size()))];
}

// --- Catching

void ButterflyComponent::SubscribeGameplayEvents() {
    // The flag keeps the two listeners from being added twice, which would handle each word twice.
    if (std::exchange(_gameplayEventsEnable, true)) return;
    _eventDispatcher->AddListener(events::kGameWordComplete, this, &ButterflyComponent::OnWordComplete);
    _eventDispatcher->AddListener(events::kGameLetterOpened, this, &ButterflyComponent::OnLetterOpen);
}

void ButterflyComponent::UnsubscribeGameplayEvents() {
    if (!std::exchange(_gameplayEventsEnable, false)) return;
    _eventDispatcher->RemoveListener(events::kGameWordComplete, this, &ButterflyComponent::OnWordComplete);
    _eventDispatcher->RemoveListener(events::kGameLetterOpened, this, &ButterflyComponent::OnLetterOpen);
}

void ButterflyComponent::OnWordComplete(const WordCompleteEvent& event) {
    if (!_targetLetter) return;
    // The final word catches the butterfly wherever it is. Otherwise a word that holds the target
    // letter counts as a hit, and a miss drives away only a butterfly that has landed and whose
    // reason is Word.
    if (event.isFinalWord) {
        CatchButterfly();
    } else if (std::ranges::count(event.wordProgress.map, *_targetLetter, &Letter::Point) > 0) {
        TryCatchButterfly();
    } else if (_cancelReason == CancelReason::Word && _isReadyToCatch) {
        CancelButterfly();
    }
}

void ButterflyComponent::OnLetterOpen(const LetterOpenEvent& event) {
    // An empty target equals no point, so letters opened without a butterfly are ignored.
    if (_targetLetter == event.letterProgress.Point()) TryCatchButterfly();
}

// One that has not landed yet makes for another letter, if there is any.
void ButterflyComponent::TryCatchButterfly() {
    const std::optional<Point> next = _isReadyToCatch ? std::nullopt : GetNextTargetLetter();
    if (!next) return CatchButterfly();
    _targetLetter = next;
    OnButterflyTargetUpdated.Invoke(*next);
}

void ButterflyComponent::CatchButterfly() {
    if (!_data->progress) return;
    const DateTime now = _timeController->ActualTime();
    const DateTime due = now.AddSeconds(FindButterfly(_data->butterflyIndex).rewardTimer);

    // The next day would drop the gift, so a wait that ends after midnight is waived.
    const bool isCountedDown = due.Date() <= now.Date();
    // At 23:30 a wait of 900 seconds ends at 23:45 and is counted down. At 23:50 it would end at
    // 00:05, so the gift is collectable from now.
    _data->progress->Catch(TimeUtil::ToSecondsUts(isCountedDown ? due : now));
    _data.Save();
    if (isCountedDown) timerComponent->Run(due);

    // This stops the cancel timer, so a caught butterfly cannot leave, and removes the word
    // listeners, so it cannot be caught twice. It also resets the status, so the new one is set
    // after it.
    ToDefault();
    _status = ButterflyStatus::Ready;
    (isCountedDown ? OnButterflyCatched : OnButterflyCatchedImmediately).Invoke();
}

void ButterflyComponent::CancelButterfly() {
    // The progress stays uncollected, so the same butterfly keeps its turn for when the pause is
    // over, unless a new day begins first.
    StartPause();
    ToDefault();
    OnButterflyCanceled.Invoke();
}

// --- The gift

void ButterflyComponent::OnTimerFinished() {
    _status = ButterflyStatus::Ready;
    OnTimeOut.Invoke();
}

void ButterflyComponent::CollectGift() {
    // The gift is marked as collected before the coins are paid, so a second call stops here and
    // pays nothing.
    if (!_data->IsGiftWaiting()) return;
    _data->SetCollected();
    _data->isDelay = true;
    _data.Save();

    // A negative amount in the settings counts as no coins.
    const int coins = std::max(0, FindButterfly(ButterflyId()).coins);
    if (coins > 0) _playerDataController->CollectCoins(coins, true);

    // Raised for an empty gift too, so that its button goes.
    OnButterflyRewardCollected.Invoke(ButterflyId(), {RewardType::Coins, coins});
}

// --- Leaving the level

void ButterflyComponent::OnLevelFinishBegin() {
    if (!IsLevelCondition()) return;
    if (_data->isDelay) {
        _data->delayCount = MathUtil::SaturatingAdd(_data->delayCount, 1);
        _data.Save();
    }
    // The word listeners stay on until the finish is complete, so a word reported before that can
    // still catch the butterfly.
    _showButterflyProcess.Stop();
    _cancelTimer.Stop();
    _status = ButterflyStatus::Unavailable;
}

void ButterflyComponent::OnShowHomeRequest() {
    // Going home costs the level and starts the pause, as a cancelled butterfly does, but raises
    // no signal.
    StartPause();
    ToDefault();
}

void ButterflyComponent::StartPause() {
    _data->skipLevel = _playerDataController->LocalizedLevel();
    _data->isDelay = true;
    _data.Save();
}

// A gift's countdown goes on.
void ButterflyComponent::ToDefault() {
    UnsubscribeGameplayEvents();
    _showButterflyProcess.Stop();
    _cancelTimer.Stop();
    _status = ButterflyStatus::Unavailable;
}

// An app that is closed from the background comes back in the pause.
void ButterflyComponent::OnAppStatusChanged(const AppStatusEvent& event) {
    if (_data->isDelay == _prevDelayValue) return;
    if (event.isActive) {
        _data->isDelay = _prevDelayValue;
    } else {
        _prevDelayValue = std::exchange(_data->isDelay, true);
    }
    _data.Save();
}

}  // namespace qv::butterfly
