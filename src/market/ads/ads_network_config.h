#pragma once

#include "core/ads/ads_placement_type.h"
#include "core/config/base_config.h"

namespace qv::market {

struct AdsPlacement {
    AdsPlacementType type = AdsPlacementType::RVOnMarket;
    std::string id;  // the name that the ad service knows it by
    QV_FIELDS(type, id)
};

struct ApiSettings {
    std::string devKeyIOS;
    std::string devKeyAndroid;
    std::vector<AdsPlacement> placements;
    QV_FIELDS(devKeyIOS, devKeyAndroid, placements)

    // The default placement for a type that the table lacks.
    AdsPlacement Find(AdsPlacementType type) const {
        const auto found = std::ranges::find(placements, type, &AdsPlacement::type);
        return found != placements.end() ? *found : AdsPlacement{};
    }
};

struct AdsNetworkModel {
    ApiSettings mediation;
    QV_FIELDS(mediation)
};

struct AdsNetworkConfig : SetupConfig<AdsNetworkModel> {
    AdsNetworkConfig() : SetupConfig("ads_network") {}
};

}  // namespace qv::market
