/*
 * Declares the controller that picks due tooltips, queues them and remembers which were shown.
 * Checks with a callback share one queue and report when it has drained, while those that return a
 * dialog leave the showing to the caller. Both paths rely on the stored record that Initialize
 * completes.
 */
#pragma once

#include <deque>

#include "core/components/base_behaviour.h"
#include "core/features/i_feature_provider.h"
#include "core/records/archive.h"
#include "core/records/storage_data_provider.h"
#include "core/registry/services.h"
#include "core/tooltips/i_tooltip_controller.h"

namespace qv {

class IGameData;
class IPlayerDataController;

class TooltipController final : public BaseBehaviour, public IInitializable, public ITooltipController {
public:
    struct TipData {
        TooltipType tooltipType = TooltipType::Shuffle;
        bool isShown = false;
        QV_FIELDS(tooltipType, isShown)
    };

    struct Data {
        static constexpr std::string_view kKey = "modules.ui.tooltips.controllers.TooltipController+Data";

        // Looked up by type, not by position, so the order of entries does not matter.
        std::vector<TipData> tooltips;
        QV_FIELDS(tooltips)
    };

    void Initialize() override;

    // True also for a type that the record lacks.
    bool IsTooltipShown(TooltipType tooltipType) const override;

    void CheckHomeTooltips(Action callback) override;
    void CheckLevelTooltips(Action callback) override;
    void CheckLevelGamePlayTooltips(Action callback) override;
    void CheckLevelCompleteTooltips(Action callback) override;
    void CheckVocabularyTooltip(Action callback) override;

    // These three return a dialog that is not yet shown, or null. They neither read nor change the
    // queue.
    ISeasonInfoTooltipDialog* CheckSeasonsInfoTooltip() override;
    IFeatureTooltipComponent* CheckWonderWheelInfoTooltip() override;
    IFeatureTooltipComponent* CheckQuestsIntroTooltip() override;

private:
    // Adds the types that are due and not yet queued, and keeps the callback even when there are
    // none.
    void Check(std::initializer_list<TooltipType> types, int level, Action callback);
    void ShowNextTooltip();
    bool IsDue(TooltipType type, int level) const;
    bool MeetsCondition(TooltipType type, int level) const;
    int CurrentLevel() const;
    int NextLevel() const;
    int LevelOfScreen() const;

    // Its dialog, which will mark it as shown; null when there is none.
    IFeatureTooltipComponent* Prepare(TooltipType type);
    // Null has two causes that the caller cannot tell apart: the type is not due, or it has no
    // dialog.
    IFeatureTooltipComponent* PrepareIfDue(TooltipType type);
    void MarkShown(TooltipType type);

    StorageDataProvider<Data> _data;
    std::deque<TooltipType> _tooltipsQueue;  // the first is showing, and leaves when it has finished
    // Gathers the callbacks of all checks made while the queue is busy, so they run together at
    // its end.
    Signal<> _onCheckComplete;

    Service<IGameData> _gameData;
    Service<IPlayerDataController> _playerDataController;
    Service<IFeatureProvider> _featureProvider;
};

}  // namespace qv
