/*
 * Spoils JSON value by value and raw data byte by byte. A change returns nothing for a kind of
 * value it leaves alone, and Apply then keeps the value, while DamageAt and DamageAll compare the
 * result with the original to find whether anything happened. Visit lists the places of a sound
 * document, children before their parents, so that DamageAll and DamageSome reach a list's
 * elements before the list itself may be emptied or replaced.
 */
#include "bad_data/damage.h"

namespace qv::test {

namespace {

using Change = std::function<std::optional<Json>(const Json&)>;

constexpr std::int64_t kIntMin = std::numeric_limits<int>::min(), kIntMax = std::numeric_limits<int>::max();

Change Numbers(std::int64_t to) {
    return [to](const Json& value) { return value.is_number() ? std::optional<Json>(to) : std::nullopt; };
}

// Only time stamps have room for these; in any other field they would just make the record unreadable.
Change Times(std::int64_t to) {
    // A time such as 1'797'501'600'000 is above the bound, a count such as 250 is not.
    return [to](const Json& value) {
        return value.is_number() && value > 1'000'000'000 ? std::optional<Json>(to) : std::nullopt;
    };
}

Change Texts(std::string to) {
    return [to](const Json& value) { return value.is_string() ? std::optional<Json>(to) : std::nullopt; };
}

Change Lists(void (*edit)(Json::array_t&)) {
    // The value is taken as a copy, so the edit leaves the original as it was. An empty list has
    // nothing to spoil.
    return [edit](Json value) -> std::optional<Json> {
        if (!value.is_array() || value.empty()) return std::nullopt;
        edit(value.get_ref<Json::array_t&>());
        return value;
    };
}

std::optional<Json> Flip(const Json& value) {
    return value.is_boolean() ? std::optional<Json>(value == false) : std::nullopt;
}

void Repeat(Json::array_t& list) {
    // The copy is needed because a vector may not be given a range of its own elements to insert.
    const Json::array_t once = list;
    list.insert(list.end(), once.begin(), once.end());
}

std::string Noise(std::string bytes) {
    // Seeded by the length, so the same bytes get the same noise on every run.
    std::mt19937 dice(bytes.size());
    for (char& byte : bytes) byte = static_cast<char>(dice());
    return bytes;
}

// A header that is still right gets a reader much further.
std::string NoiseAfterHeader(std::string bytes) {
    // Of 100 bytes the first 25 stay; fewer than four keep none.
    const std::size_t header = bytes.size() / 4;
    return bytes.substr(0, header) + Noise(bytes.substr(header));
}

void Visit(const Json& value, const Json::json_pointer& place, bool isEveryElement,
           std::vector<Json::json_pointer>& places) {
    if (value.is_object()) {
        for (const auto& [name, member] : value.items()) Visit(member, place / name, isEveryElement, places);
    }
    for (std::size_t i = 0; value.is_array() && i < value.size(); ++i) {
        if (isEveryElement || i < 2 || i + 1 == value.size())
            Visit(value[i], place / i, isEveryElement, places);
    }
    places.push_back(place);
}

std::vector<Json::json_pointer> EveryPlaceIn(const Json& document) {
    std::vector<Json::json_pointer> places;
    Visit(document, Json::json_pointer(), true, places);
    return places;
}

void Apply(const ValueDamage& damage, Json& value) {
    if (std::optional<Json> changed = damage.apply(value)) value = std::move(*changed);
}

// A feature that is switched off, or out of reach, would hide what its other values do.
bool IsGate(const Json::json_pointer& place) {
    // The root has no last name to ask for, and back() would throw on it.
    return !place.empty() &&
           (place.back() == "isEnable" || place.back() == "levelRequired" || place.back() == "language");
}

}  // namespace

std::span<const ValueDamage> ValueDamages() {
    // Cutting keeps the larger half: 5 elements leave 3, and a single one stays, which counts as
    // no change. What is absent turns to null but keeps its name; objects are spared, or the whole
    // document would turn to null at its root.
    static const ValueDamage kDamages[] = {
        {"zero", Numbers(0)},
        {"minus one", Numbers(-1)},
        {"past any enumeration", Numbers(99)},
        {"least int", Numbers(kIntMin)},
        {"greatest int", Numbers(kIntMax)},
        {"earliest time", Times(std::numeric_limits<std::int64_t>::min())},
        {"latest time", Times(std::numeric_limits<std::int64_t>::max())},
        {"flipped", Flip},
        {"empty text", Texts("")},
        {"garbled text", Texts("../<color=#>{[VALUE|]}{}%s\n\x01\xffж😀" + std::string(300, 'w'))},
        {"empty list", Lists([](Json::array_t& list) { list.clear(); })},
        {"cut list", Lists([](Json::array_t& list) { list.resize((list.size() + 1) / 2); })},
        {"reversed list", Lists([](Json::array_t& list) { std::ranges::reverse(list); })},
        {"repeated list", Lists(Repeat)},
        {"absent",
         [](const Json& value) { return value.is_object() ? std::nullopt : std::optional(Json()); }},
    };
    return kDamages;
}

std::span<const ByteDamage> ByteDamages() {
    static constexpr ByteDamage kDamages[] = {
        {"empty", [](std::string) { return std::string(); }},
        {"truncated", [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); }},
        {"random", Noise},
        {"random after the header", NoiseAfterHeader},
        {"wrong type", [](std::string) { return std::string(R"([{"data": [7]}, "text"])"); }},
    };
    return kDamages;
}

std::vector<Json::json_pointer> PlacesIn(const Json& document) {
    std::vector<Json::json_pointer> places;
    Visit(document, Json::json_pointer(), false, places);
    return places;
}

std::optional<Json> DamageAt(Json document, const Json::json_pointer& place, const ValueDamage& damage) {
    // The place must exist in the document, since operator[] would add a missing member. The
    // comparison catches a change that comes to the same value, such as zero for 0.
    const Json before = document[place];
    Apply(damage, document[place]);
    return document[place] == before ? std::nullopt : std::optional(document);
}

std::optional<Json> DamageAll(const Json& document, const ValueDamage& damage) {
    Json changed = document;
    for (const Json::json_pointer& place : EveryPlaceIn(document)) {
        if (!IsGate(place)) Apply(damage, changed[place]);
    }
    return changed == document ? std::nullopt : std::optional(changed);
}

Json DamageSome(Json document, std::mt19937& dice) {
    for (const Json::json_pointer& place : EveryPlaceIn(document)) {
        if (dice() % 8 != 0) continue;
        const ValueDamage* damage = nullptr;
        // Rolls until a damage fits the value, at most 20 times, since none fits an object. The
        // loop runs at least once, so damage is not null below; if the last roll does not fit
        // either, Apply does nothing.
        for (int tries = 0; tries < 20 && !(damage && damage->apply(document[place])); ++tries)
            damage = &ValueDamages()[dice() % ValueDamages().size()];
        Apply(*damage, document[place]);
    }
    return document;
}

}  // namespace qv::test
