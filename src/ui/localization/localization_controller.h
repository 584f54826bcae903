#pragma once

#include "core/bootstrap/bootstrap_item.h"
#include "core/localization/i_localization_controller.h"

namespace qv {

// Picks the language from the device's, once, at start-up.
class LocalizationController final : public BootstrapItem<LocalizationController, ILocalizationController> {
public:
    SystemLanguage Language() const override;
    void SetLanguage(SystemLanguage language) override;
    std::string GetTranslation(std::string_view term) const override;

private:
    void OnInit(IBootstrapController& controller) override;
};

}  // namespace qv
