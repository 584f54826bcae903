/*
 * Settings that switch the word definitions on, which they are not by default, set the level they
 * need and list their sources, under the name "dictionary_setup".
 */
#pragma once

#include "core/config/base_config.h"
#include "core/records/key_value.h"

namespace qv {

struct DictionarySettingsModel {
    bool isEnable = false;
    int levelRequired = 0;
    std::vector<KeyValueString> dictionaryPaths;  // "English" and the name of a built-in resource
    QV_FIELDS(isEnable, levelRequired, dictionaryPaths)
};
using DictionarySettings = DictionarySettingsModel;

struct DictionaryConfig : FeatureSettingsConfig<DictionarySettingsModel> {
    DictionaryConfig() : FeatureSettingsConfig("dictionary_setup") {}
};

}  // namespace qv
