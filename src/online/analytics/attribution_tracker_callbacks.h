#pragma once

#include "core/components/base_behaviour.h"
#include "core/records/archive.h"

namespace qv::online {

// Where the installation came from, in the attribution service's own field names.
struct ConversionData {
    std::string campaign;
    bool is_first_launch = false;
    std::string af_status;
    std::string media_source;
    std::string adgroup;
    std::string af_message;
    QV_FIELDS(campaign, is_first_launch, af_status, media_source, adgroup, af_message)

    // Its lines in the diagnostics.
    std::string ToString() const;
};

// Starts the attribution service and hears its answer.
class AttributionTrackerCallbacks final : public BaseBehaviour {
public:
    void InitIOS(const std::string& appId, bool getConversionData);
    void InitAndroid(bool getConversionData) { InitIOS("", getConversionData); }

    // A text that is empty or does not parse is ignored, and the listeners stay.
    void onConversionDataSuccess(const std::string& conversionData);

    // A one-shot list.
    Signal<const ConversionData&> OnConversionDataReceived;

    std::string attributionDevKey;
};

}  // namespace qv::online
