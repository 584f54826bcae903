#pragma once

#include "core/components/base_behaviour.h"
#include "core/features/welcome_gift/i_welcome_gift_controller.h"
#include "core/records/storage_data_provider.h"
#include "core/registry/services.h"

namespace qv {
class IDialogFactory;
class IEventDispatcher;
struct LevelCompleteEvent;
}  // namespace qv

namespace qv::welcome_gift {

// Queues the one-time gift for whichever screen comes before its level. A player who is past that
// level gets none; one who has seen it and left without it is offered it again.
class WelcomeGiftComponent final : public BaseBehaviour,
                                   public IInitializable,
                                   public IWelcomeGiftController {
public:
    struct Data {
        static constexpr std::string_view kKey =
            "modules.game.features.welcomeGift.controllers.WelcomeGiftComponent+Data";

        bool isDialogShown = false;
        bool isUncollected = false;  // shown, but the game may have closed before it was taken
        QV_FIELDS(isDialogShown, isUncollected)
    };

    void Initialize() override;
    const qv::WelcomeGift& WelcomeGift() const override;

private:
    void OnGameFinished(const LevelCompleteEvent& event);
    void StopListening();
    void QueueGift();
    void ScheduleWelcomeGiftDialog(Action onComplete);
    void OnCollected();

    StorageDataProvider<Data> _data;
    Service<IDialogFactory> _dialogFactory;
    Service<IEventDispatcher> _eventDispatcher;
};

}  // namespace qv::welcome_gift
