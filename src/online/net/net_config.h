#pragma once

#include "core/records/archive.h"

namespace qv::online {

// config/net.json. The "dev" pair serves test mode. Addresses go through ServerAddress.
struct NetModel {
    std::string devApiUrl;
    std::string devApiKey;
    std::string prodApiUrl;
    std::string prodApiKey;
    std::string feedbackEndpoint;
    std::string feedbackWordsEndpoint;
    std::string purchaseEndpoint;
    std::string remoteDateUrl;  // anything that answers HEAD with a Date header
    QV_FIELDS(devApiUrl, devApiKey, prodApiUrl, prodApiKey, feedbackEndpoint, feedbackWordsEndpoint,
              purchaseEndpoint, remoteDateUrl)
};

}  // namespace qv::online
