#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace qv {

// Slides the store's review up over everything else. `onAnswer` gets the stars, or nothing for "not now".
void ShowReviewSheet(std::string_view languageCode, std::function<void(std::optional<int> stars)> onAnswer);

}  // namespace qv
