/*
 * Keeps the app's registry in AppLocal under a type that no other function can name, and reports
 * failed lookups as logic_error.
 */
#include "core/registry/services.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/loop/app_local.h"

namespace qv {

Registry& Services::Instance() {
    struct AppRegistry : Registry {};
    return AppLocal<AppRegistry>();
}

void detail::ThrowMissing(TypeId type) {
    throw std::logic_error(fmt::format("nothing provides {}", type.Name()));
}

}  // namespace qv
