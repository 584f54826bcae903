/*
 * Translates between product numbers and their store names in both directions, by a linear search
 * of one constant table. A miss in either direction ends in none, so callers get a usable value
 * and no error.
 */
#include "core/market/product_id.h"

#include <algorithm>

namespace qv {
namespace {

struct NamedProduct {
    ProductId id;
    std::string_view name;
};

// A product left out of this table still compiles, but reads as none both ways. ProductId::none
// has no row: the fallbacks supply it.
constexpr NamedProduct kProducts[] = {
    {ProductId::no_ads, "no_ads"},           {ProductId::coins_240, "coins_240"},
    {ProductId::coins_760, "coins_760"},     {ProductId::coins_1340, "coins_1340"},
    {ProductId::coins_2940, "coins_2940"},   {ProductId::coins_6240, "coins_6240"},
    {ProductId::coins_13440, "coins_13440"}, {ProductId::small_pack, "small_pack"},
    {ProductId::medium_pack, "medium_pack"}, {ProductId::light_pack, "light_pack"},
    {ProductId::large_pack, "large_pack"},   {ProductId::huge_pack, "huge_pack"},
    {ProductId::mega_pack, "mega_pack"},     {ProductId::ultimate_pack, "ultimate_pack"},
    {ProductId::golden_pass, "golden_pass"}, {ProductId::small_bag, "small_bag"},
    {ProductId::medium_bag, "medium_bag"},   {ProductId::large_bag, "large_bag"},
    {ProductId::supreme_bag, "supreme_bag"}, {ProductId::welcome_pack, "welcome_pack"},
};

}  // namespace

std::string_view ProductName(ProductId id) {
    // A stored number may match no row: 14, for one, gives "none".
    const auto found = std::ranges::find(kProducts, id, &NamedProduct::id);
    return found == std::end(kProducts) ? "none" : found->name;
}

ProductId ProductIdOf(std::string_view name) {
    const auto found = std::ranges::find(kProducts, name, &NamedProduct::name);
    return found == std::end(kProducts) ? ProductId::none : found->id;
}

}  // namespace qv
