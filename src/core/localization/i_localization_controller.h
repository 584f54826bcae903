#pragma once

#include <string>
#include <string_view>

#include "core/localization/system_language.h"
#include "engine/base/signal.h"

namespace qv {

// The language of the game, chosen at start-up from the device's.
class ILocalizationController {
public:
    virtual ~ILocalizationController() = default;

    // English or Russian.
    virtual SystemLanguage Language() const = 0;

    // Belarusian, Russian and Ukrainian give Russian; anything else gives English.
    virtual void SetLanguage(SystemLanguage language) = 0;

    // With its placeholders unfilled; empty when the term has none.
    virtual std::string GetTranslation(std::string_view term) const = 0;

    // Raised by every SetLanguage, also one that changes nothing.
    Signal<SystemLanguage> OnLanguageChanged;
};

}  // namespace qv
