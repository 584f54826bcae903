#pragma once

#include "core/components/base_behaviour.h"
#include "core/dialogs/i_dialog_factory.h"
#include "core/events/i_event_dispatcher.h"
#include "core/features/rate_us/i_rate_us_controller.h"
#include "core/player/i_player_data_controller.h"
#include "core/records/storage_data_provider.h"
#include "core/registry/services.h"

namespace qv::prompts {

// Asks for a rating before chosen levels. A high one leads on to the store's review, a low one to feedback.
class RateUsComponent final : public BaseBehaviour, public IInitializable, public IRateUsController {
public:
    struct Data {
        static constexpr std::string_view kKey =
            "modules.game.features.rateus.controllers.RateUsComponent+Data";

        bool isRated = false;              // only kept: a player who has rated is asked all the same
        bool isDefaultPopupShown = false;  // silences the feature for good; only old saves have it
        int lastCustomRate = 0;
        int lastRequestLevel = 0;
        int attemptCount = 0;
        QV_FIELDS(isRated, isDefaultPopupShown, lastCustomRate, lastRequestLevel, attemptCount)
    };

    void Initialize() override;
    const qv::RateUsSettings& RateUsSettings() const override;
    void RateUsRequest() override { RateUsRequest(nullptr); }

    static bool IsSupportedPlatform();

private:
    bool HasAttemptsLeft() const { return _data->attemptCount < RateUsSettings().rateRequestAttempts; }
    void OnShowLevelRequest();
    bool CheckConditions() const;
    void Schedule(void (RateUsComponent::*step)(Action onComplete), bool force);

    void ShowCustomRateUsDialog(Action onComplete);
    void OnHighRate(int rate);
    void OnLowRate(int rate);
    void ShowFeedbackDialog(Action onComplete);
    void RateUsRequest(Action onComplete);
    Routine RunReview(Action onComplete);

    void SetRated();
    void SetCustomRate(int rate);

    StorageDataProvider<Data> _data;
    Service<IEventDispatcher> _eventDispatcher;
    Service<IPlayerDataController> _playerDataController;
    Service<IDialogFactory> _dialogFactory;
};

}  // namespace qv::prompts
