/*
 * Reads numbers and JSON bodies strictly and builds the JSON envelopes of the answers. Fields
 * parses the body once on construction, and its getters then check presence, type and range. Each
 * failed check throws the same Refusal, so callers get either a valid value or no value at all.
 */
#include "backend/http/message.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace qv::backend {
namespace {

constexpr int kMaxDepth = 8;

[[noreturn]] void RefuseBody() {
    throw Refusal(400, "MALFORMED_BODY");
}

}  // namespace

// The whole text must be a number that fits: "12x", " 12", "+12" and empty text all give none.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

Fields::Fields(const Request& request) {
    // Copying a JSON value recurses, so deep nesting could overflow the stack.
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxDepth) RefuseBody();
        return true;
    };
    if (request.body.size() > Request::kMaxBodySize) RefuseBody();
    // Bad syntax yields a discarded value instead of an exception, and the object check below
    // refuses it.
    _object = std::make_unique<Json>(Json::parse(request.body, limitDepth, /*allow_exceptions=*/false));
    if (!_object->is_object()) RefuseBody();
}

Fields::~Fields() = default;

std::string Fields::Text(const char* key, std::size_t minSize, std::size_t maxSize) const {
    const auto field = _object->find(key);
    if (field == _object->end() || !field->is_string()) RefuseBody();
    auto text = field->get<std::string>();
    if (text.size() < minSize || text.size() > maxSize) RefuseBody();
    return text;
}

std::int32_t Fields::Int(const char* key) const {
    const auto field = _object->find(key);
    if (field == _object->end() || !field->is_number_integer()) RefuseBody();
    // A double holds every 32-bit integer exactly, so 3000000000 is caught by the range check
    // instead of wrapping.
    const auto value = field->get<double>();
    if (value < INT32_MIN || value > INT32_MAX) RefuseBody();
    return static_cast<std::int32_t>(value);
}

Response Response::Success(UnixMs now, Json data) {
    return {.body = Json{{"timestamp", now}, {"data", std::move(data)}}.dump()};
}

Response Response::Success(UnixMs now) {
    return Success(now, Json::object());
}

Response Response::Error(int status, std::string_view message) {
    return {.status = status, .body = Json{{"statusCode", status}, {"message", message}}.dump()};
}

}  // namespace qv::backend
