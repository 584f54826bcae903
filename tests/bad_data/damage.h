#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <span>

// Ways to spoil data, which know nothing of what it means.
namespace qv::test {

using Json = nlohmann::ordered_json;

// Leaves a document well formed, with a value that nobody meant.
struct ValueDamage {
    std::string_view name;

    // Nothing for a kind of value that it leaves alone.
    std::function<std::optional<Json>(const Json&)> apply;
};

// Spoils the bytes, whatever they hold.
struct ByteDamage {
    std::string_view name;
    std::string (*apply)(std::string bytes);
};

std::span<const ValueDamage> ValueDamages();
std::span<const ByteDamage> ByteDamages();

// The place of every value, a list after its elements. Of a list's elements only the first two and the
// last are named, since the others are treated alike.
std::vector<Json::json_pointer> PlacesIn(const Json& document);

// These give nothing if the document comes out as it was.
std::optional<Json> DamageAt(Json document, const Json::json_pointer& place, const ValueDamage& damage);
std::optional<Json> DamageAll(const Json& document, const ValueDamage& damage);

// Gives about one value in eight a damage of its own.
Json DamageSome(Json document, std::mt19937& dice);

}  // namespace qv::test
