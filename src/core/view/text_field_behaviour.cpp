/*
 * Wraps one value as text parameters, turning numbers into decimal text first.
 */
#include "core/view/text_field_behaviour.h"

namespace qv {

TextParams ValueParam(std::string value) {
    return {{"VALUE", std::move(value)}};
}

TextParams ValueParam(long long value) {
    return ValueParam(std::to_string(value));
}

}  // namespace qv
