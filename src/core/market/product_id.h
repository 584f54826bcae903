#pragma once

#include <string_view>

namespace qv {

// The numbers are stored and come in remote settings; the names are the ids in the platform's store.
enum class ProductId {
    none = -1,
    no_ads = 0,
    coins_240 = 1,
    coins_760 = 2,
    coins_1340 = 3,
    coins_2940 = 4,
    coins_6240 = 5,
    coins_13440 = 6,
    small_pack = 7,
    medium_pack = 8,
    light_pack = 9,
    large_pack = 10,
    huge_pack = 11,
    mega_pack = 12,
    ultimate_pack = 13,
    golden_pass = 15,
    small_bag = 16,
    medium_bag = 17,
    large_bag = 18,
    supreme_bag = 19,
    welcome_pack = 20,
};

// "coins_240"; "none" for a number that is no product.
std::string_view ProductName(ProductId id);

// ProductId::none for a text that names no product.
ProductId ProductIdOf(std::string_view name);

}  // namespace qv
