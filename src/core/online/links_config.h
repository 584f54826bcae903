#pragma once

#include "core/config/base_config.h"
#include "core/records/key_value.h"

namespace qv {

struct HttpLinksModel {
    std::vector<KeyValueString> keyValueLinks;
    QV_FIELDS(keyValueLinks)

    // The address of the first link with that key; empty when there is none.
    std::string Find(std::string_view key) const {
        for (const KeyValueString& link : keyValueLinks) {
            if (link.key == key) return link.value;
        }
        return {};
    }
};
using HttpLinks = HttpLinksModel;

// The addresses behind the settings dialog's buttons and the links inside texts.
struct HttpLinksConfig : SetupConfig<HttpLinksModel> {
    HttpLinksConfig() : SetupConfig("links") {}
};
using LinksConfig = HttpLinksConfig;

}  // namespace qv
