/*
 * Offers the shared Terms as a service and sets the device's language on init.
 */
#include "ui/localization/localization_controller.h"

#include "ui/localization/terms.h"

namespace qv {

void LocalizationController::OnInit(IBootstrapController&) {
    SetLanguage(Terms::DeviceLanguage());
}

SystemLanguage LocalizationController::Language() const {
    return Terms::Current().Language();
}

void LocalizationController::SetLanguage(SystemLanguage language) {
    Terms::Current().SetLanguage(Terms::Supported(language));
    // Fires even if the language stays the same, and passes the one in use: a request for
    // Ukrainian reports Russian.
    OnLanguageChanged.Invoke(Language());
}

std::string LocalizationController::GetTranslation(std::string_view term) const {
    return Terms::Current().Translate(std::string(term));
}

}  // namespace qv
