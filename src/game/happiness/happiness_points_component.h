/*
 * Declares the stored progress record and the controller that reads and changes it. Every query
 * and update goes through Data::Progress, so all of them act on the entry of the active language
 * and none takes a language argument.
 */
#pragma once

#include <vector>

#include "core/components/base_behaviour.h"
#include "core/happiness/i_happiness_points_controller.h"
#include "core/localization/i_localization_controller.h"
#include "core/records/storage_data_provider.h"
#include "core/registry/services.h"

namespace qv::game {

// The level being played in one language.
struct ComboProgressModel {
    SystemLanguage language = SystemLanguage::English;
    int chapterId = 0;
    int taskId = 0;
    int streak = 0;  // words found in a row during this visit to the level
    Happiness happiness;
    QV_FIELDS(language, chapterId, taskId, streak, happiness)

    bool IsValid(int chapter, int task) const { return chapterId == chapter && taskId == task; }
};

class HappinessPointsComponent final : public BaseBehaviour,
                                       public IInitializable,
                                       public IHappinessPointsController {
public:
    struct Data {
        static constexpr std::string_view kKey =
            "modules.game.features.happiness.controllers.HappinessPointsComponent+Data";

        SystemLanguage activeLanguage = SystemLanguage::English;
        // At most one entry per language, since Progress searches before it adds. Switching the
        // language leaves the other entries alone, so coming back finds the points and streak as
        // they were.
        std::vector<ComboProgressModel> progress;
        QV_FIELDS(activeLanguage, progress)

        // The active language's entry, added if there is none.
        ComboProgressModel& Progress();
    };

    void Initialize() override;
    // Serves both as the first setup and as the listener for later changes. It saves only when the
    // language differs from the stored one.
    void SetLanguage(SystemLanguage language);

    bool IsComboReady() const override;
    // Returns a copy, so changes to it do not reach the storage. The type is qualified because the
    // method has the same name.
    qv::Happiness Happiness() const override { return _storage->Progress().happiness; }
    int ExtraPoints() const override;
    void InitOnLevelStart(int chapterId, int taskId, int happiness) override;
    void IncreasePoints(int value) override;
    void WordCompleted(int letterCount) override;
    void WordFailed() override;

private:
    StorageDataProvider<Data> _storage;
    Service<ILocalizationController> _localization;
};

}  // namespace qv::game
