#pragma once

#include <functional>
#include <string_view>

#include "platform/purchases/store_types.h"

namespace qv {

enum class PaymentAnswer { Pay, Cancel, Decline, Defer, Silence };

// Slides the sandbox's sheet up over everything else. It is gone by the time `onAnswer` runs, once.
void ShowPaymentSheet(const StoreProduct& product, std::string_view languageCode,
                      std::function<void(PaymentAnswer)> onAnswer);

}  // namespace qv
