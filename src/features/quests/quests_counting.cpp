/*
 * Turns what the player does into progress on today's quests. ListenToPlayer passes game events
 * and changed amounts on to _counters. InitQuests puts a listener there for each unfinished quest,
 * and what it hears ends in Count, which changes the stored record, reports a completion and
 * saves. The debug commands take the same path with made-up actions.
 */
#include <fmt/format.h>

#include "core/ads/i_ads_manager.h"
#include "core/debug/i_debug_controller.h"
#include "core/events/event_names.h"
#include "core/events/i_event_dispatcher.h"
#include "core/events/level_events.h"
#include "core/features/butterfly/i_butterfly_controller.h"
#include "core/features/wonder_wheel/i_wonder_wheel_controller.h"
#include "core/util/collection_util.h"
#include "features/quests/quests_component.h"

namespace qv::quests {

namespace {

// Expects the ids to run from 0 to Quest22 without gaps; a kind added behind Quest22 gets no
// command until this line names it.
constexpr int kKindCount = static_cast<int>(QuestId::Quest22) + 1;

std::string CommandName(int number) {
    return fmt::format("cmd:cq{}", number);
}

}  // namespace

// The lambdas reach _counters when an event comes, so its listeners can be cleared and replaced
// without subscribing here again.
void QuestsComponent::ListenToPlayer() {
    const Service<IEventDispatcher> dispatcher;
    dispatcher->AddListener(events::kGameLevelFinishBegin, this, [this](const LevelCompleteEvent& event) {
        _counters.OnLevelComplete.Invoke(event.result.isCleanWin, event.shuffleUsed);
    });
    dispatcher->AddListener(events::kGameWordComplete, this, [this](const WordCompleteEvent& event) {
        _counters.OnGuessWord.Invoke(event.wordProgress.word);
    });
    dispatcher->AddListener(events::kGameAdditionalWordCompleted, this,
                            [this](const AdditionalWordCompleteEvent& event) {
                                _counters.OnGuessAdditionalWord.Invoke(event.word);
                            });

    _playerDataController->OnHappinessChanged.Add(
        this, [this](int current, int previous) { _counters.OnEarnPoints.Invoke(current, previous); });
    _playerDataController->OnHintsChanged.Add(
        this, [this](const Hint& hint, int previous) { _counters.OnUseHint.Invoke(hint, previous); });

    // A feature may be absent; its quests then get no increments from play.
    if (IButterflyController* butterfly = _featureProvider->ButterflyController())
        butterfly->OnButterflyCatched.Add(this, [this] { _counters.OnCatchButterfly.Invoke(); });
    if (IWonderWheelController* wheel = _featureProvider->WonderWheelController())
        wheel->OnSpinCountChanged.Add(this, [this] { _counters.OnWonderWheelSpin.Invoke(); });
    if (IAdsManager* ads = Services::Get<IAdsManager>())
        ads->OnRewardedVideoWatched.Add(this, [this] { _counters.OnRewardedVideoWatched.Invoke(); });
}

// Counting goes on below the required level, so that quests open with the day's play already in them.
void QuestsComponent::InitQuests() {
    // Without this a second call would give a quest two listeners, and one action would count
    // twice.
    _counters.Clear();
    for (const QuestProgress& quest : _data->currentProgress->quests) {
        if (quest.IsCompleted()) continue;
        // Only the id is captured, as the quest records may be replaced before the listener runs.
        _counters.Listen(quest.questId, [this, id = quest.questId](int increment) { Count(id, increment); });
    }
}

// While _activeProgress is null an action is dropped: a rollover may be working on a copy, and its
// result would overwrite the count.
QuestProgress* QuestsComponent::FindToday(QuestId id) const {
    if (!_activeProgress) return nullptr;
    return CollectionUtil::FindBy(_data->currentProgress->quests, &QuestProgress::questId, id);
}

void QuestsComponent::Count(QuestId id, int increment) {
    QuestProgress* quest = FindToday(id);
    if (!quest || quest->IsCompleted()) return;

    quest->IncreaseAmount(increment);
    // Reporting comes before saving, so that the isReadyAnalyticsSend marks it sets are stored
    // too.
    if (quest->IsCompleted()) SendAnalyticsOnQuestComplete(id);
    SaveWithEvent();
}

void QuestsComponent::SendAnalyticsOnQuestComplete(QuestId id) {
    if (!_analyticsManager) return;
    _analyticsManager->DailyQuestComplete(id);

    // A pack is reported by the stars of the earlier days alone.
    int stars = 0;
    for (const DailyQuestsProgress& day : _data->questsProgress) stars += day.GetStarsCount();
    for (const MonthlyQuestReward& pack : _content.monthlyRewards) {
        auto* state = CollectionUtil::FindBy(_data->rewardsProgress, &QuestRewardProgress::id, pack.id);
        // The mark keeps a pack from being reported twice. With 9 archived stars and 3 today, a
        // pack of 10 waits for the first quest completed after today's stars are archived.
        if (!state || stars < pack.starsToUnlock || state->isClaimed || state->isReadyAnalyticsSend) continue;
        _analyticsManager->MonthlyQuestComplete(pack.id);
        state->isReadyAnalyticsSend = true;
    }
}

// --- The debug console

void QuestsComponent::AddDebugCommand() {
    IDebugController* debug = Services::Get<IDebugController>();
    for (int number = 1; debug && number <= kKindCount; ++number) {
        debug->AddCommand(this, CommandName(number), fmt::format("complete quest {}", number),
                          [this, number] { CompleteForTesters(static_cast<QuestId>(number - 1)); });
    }
}

void QuestsComponent::RemoveDebugCommand() {
    IDebugController* debug = Services::Get<IDebugController>();
    for (int number = 1; debug && number <= kKindCount; ++number) debug->RemoveCommand(CommandName(number));
}

// Count changes the very record that quest points to, which ends the loop. A new trigger therefore
// needs a case in Simulate that its own listener accepts.
void QuestsComponent::CompleteForTesters(QuestId id) {
    const QuestProgress* quest = FindToday(id);
    while (quest && !quest->IsCompleted()) _counters.Simulate(id);
}

}  // namespace qv::quests
