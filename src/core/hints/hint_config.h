#pragma once

#include "core/config/base_config.h"
#include "core/hints/hint.h"

namespace qv {

struct HintsSettingsModel {
    std::vector<HintDataModel> hints;
    QV_FIELDS(hints)
};
using HintsSettings = HintsSettingsModel;

// A remote list replaces the shipped one whole; a remote value without a list changes nothing.
class HintConfig : public SettingsConfig<HintsSettingsModel> {
public:
    HintConfig();
};

}  // namespace qv
