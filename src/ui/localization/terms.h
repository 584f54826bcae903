#pragma once

#include <map>
#include <string>

#include "core/localization/system_language.h"
#include "core/view/text_field_behaviour.h"

namespace qv {

// The term tables of assets/locale/: one folder a language, one JSON file an area, "area/name" keys.
//
// "{[VALUE]}" in a translation stands for that parameter. "{[VALUE|coin|coins]}" stands for the word form
// that suits the parameter's number; Russian lists three, for 1, 2 and 5.
class Terms {
public:
    using Table = std::map<std::string, std::string>;

    // Starts in the device's language, so that the splash screen can speak before any service exists.
    Terms();
    static Terms& Current();

    // Russian for Belarusian, Russian and Ukrainian; English for all others.
    static SystemLanguage Supported(SystemLanguage language);
    static SystemLanguage DeviceLanguage();
    static Table Load(SystemLanguage language);

    SystemLanguage Language() const { return _language; }
    void SetLanguage(SystemLanguage language);

    char DecimalSeparator() const { return _language == SystemLanguage::Russian ? ',' : '.'; }

    bool Has(const std::string& term) const { return _table.contains(term); }

    // A missing term is logged as an error and reads as empty. A placeholder without a parameter stays.
    std::string Translate(const std::string& term, const TextParams& params = {}) const;
    std::string Fill(const std::string& text, const TextParams& params) const;

    Signal<> OnChanged;

private:
    SystemLanguage _language;
    Table _table;
};

}  // namespace qv
