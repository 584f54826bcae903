#pragma once

#include "core/config/base_config.h"
#include "core/market/product_id.h"

namespace qv {

struct SmartOfferProductModel {
    ProductId productId = ProductId::none;
    int duration = 0;  // hours on offer
    int delay = 0;     // hours until the next offer
    QV_FIELDS(productId, duration, delay)
};
using SmartOfferProduct = SmartOfferProductModel;

struct SmartOfferModel {
    int levelRequired = 0;
    int restartDelay = 0;  // hours before a flow that ran out begins again
    std::vector<SmartOfferProductModel> products;
    int welcomeOfferLevel = 0;
    QV_FIELDS(levelRequired, restartDelay, products, welcomeOfferLevel)
};
using SmartOffer = SmartOfferModel;

struct SmartOfferSettingsConfig : SettingsConfig<SmartOfferModel> {
    SmartOfferSettingsConfig() : SettingsConfig("smart_offer_settings") {}
};

}  // namespace qv
