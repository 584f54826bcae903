/*
 * Ties each event's text to its payload type, so that adding a listener and triggering the event
 * agree on the payload at compile time. Queue names are a separate type and cannot be passed where
 * an event is expected. Forward declarations are enough here because EventName stores no payload;
 * code that builds or reads one needs the header that defines it.
 */
#pragma once

#include "core/events/base_event.h"

namespace qv {

// In app_events.h.
struct AppStatusEvent;
struct CommandEvent;
struct DialogEvent;
struct ScreenTriggerEvent;

// In level_events.h.
struct AdditionalWordCompleteEvent;
struct InitLevelEvent;
struct LetterOpenEvent;
struct LevelCompleteEvent;
struct WordCompleteEvent;

// In i_scene_manager.h.
struct SceneEvent;

// In purchase_event.h.
struct PurchaseEvent;

namespace events {

// The dispatcher finds listeners by the text, not by the constant. Two constants with the same
// text would share one list, and with different payloads std::any_cast would throw
// std::bad_any_cast, so each text must stay unique.
inline constexpr EventName<AppStatusEvent> kAppStatusChanged{"APP_STATUS_CHANGED"};
// The dispatcher listens to this one itself and posts the carried action to the main queue.
inline constexpr EventName<CommandEvent> kCmdRunOnMainThread{"CMD_RUN_ON_MAIN_THREAD"};
inline constexpr EventName<AdditionalWordCompleteEvent> kGameAdditionalWordCompleted{
    "GAME_ADDITIONAL_WORD_COMPLETED"};
inline constexpr EventName<LetterOpenEvent> kGameLetterOpened{"GAME_LETTER_OPENED"};
inline constexpr EventName<BaseEvent> kGameLevelCompleteScreenHideBegin{
    "GAME_LEVEL_COMPLETE_SCREEN_HIDE_BEGIN"};
// Begin and complete share a payload that does not say which of them was raised, so a listener
// that must tell them apart needs two handlers.
inline constexpr EventName<LevelCompleteEvent> kGameLevelFinishBegin{"GAME_LEVEL_FINISH_BEGIN"};
inline constexpr EventName<LevelCompleteEvent> kGameLevelFinishComplete{"GAME_LEVEL_FINISH_COMPLETE"};
inline constexpr EventName<InitLevelEvent> kGameLevelInitialized{"GAME_LEVEL_INITIALIZED"};
inline constexpr EventName<BaseEvent> kGameLevelStartBegin{"GAME_LEVEL_START_BEGIN"};
inline constexpr EventName<BaseEvent> kGameLevelStartComplete{"GAME_LEVEL_START_COMPLETE"};
inline constexpr EventName<ScreenTriggerEvent> kGameScreenTriggerChanged{"GAME_SCREEN_TRIGGER_CHANGED"};
inline constexpr EventName<BaseEvent> kGameShowHomeRequest{"GAME_SHOW_HOME_REQUEST"};
inline constexpr EventName<BaseEvent> kGameShowLevelRequest{"GAME_SHOW_LEVEL_REQUEST"};
inline constexpr EventName<WordCompleteEvent> kGameWordComplete{"GAME_WORD_COMPLETE"};
inline constexpr EventName<BaseEvent> kGameWordFailed{"GAME_WORD_FAILED"};
inline constexpr EventName<BaseEvent> kMinigameShowLevelRequest{"MINIGAME_SHOW_LEVEL_REQUEST"};
inline constexpr EventName<SceneEvent> kSceneActivated{"SCENE_ACTIVATED"};
inline constexpr EventName<SceneEvent> kSceneExit{"SCENE_EXIT"};
inline constexpr EventName<SceneEvent> kSceneLoaded{"SCENE_LOADED"};
inline constexpr EventName<PurchaseEvent> kServicesMarketPurchaseResult{"SERVICES_MARKET_PURCHASE_RESULT"};
inline constexpr EventName<DialogEvent> kUiDialogShow{"UI_DIALOG_SHOW"};

// Commands scheduled under these names wait until TriggerEventCommands is called for that name.
// Queues are kept in a map of their own, so a text equal to an event's would not clash.
inline constexpr QueueName kGameLevelReadyToStart{"GAME_LEVEL_READY_TO_START"};
inline constexpr QueueName kServicesMarketOffers{"SERVICES_MARKET_OFFERS"};
inline constexpr QueueName kUiScreenDialogsQueue{"UI_SCREEN_DIALOGS_QUEUE"};

}  // namespace events
}  // namespace qv
