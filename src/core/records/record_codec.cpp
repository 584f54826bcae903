/*
 * Converts records to JSON or CBOR and back by way of one tree of values. Writing lets the
 * caller's transfer fill an empty tree through a Writer and then serialises it; reading parses the
 * whole input first and lets the transfer pull from the tree through a Reader. Both keep the path
 * of entered values, which decides where a scalar goes and names the place in a RecordError.
 */
#include "core/records/record_codec.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace qv::codec {

namespace {

using Json = nlohmann::ordered_json;

constexpr int kMaxDepth = 32;

// The library's own tree builder, made to refuse input nested deeply enough to overflow the stack and
// to distrust the sizes that the input announces.
class BoundedBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    using json_sax_dom_parser::json_sax_dom_parser;

    bool start_object(std::size_t) { return Descend() && json_sax_dom_parser::start_object(kUnknownSize); }
    bool start_array(std::size_t) { return Descend() && json_sax_dom_parser::start_array(kUnknownSize); }
    bool end_object() { return Ascend() && json_sax_dom_parser::end_object(); }
    bool end_array() { return Ascend() && json_sax_dom_parser::end_array(); }

private:
    static constexpr auto kUnknownSize = static_cast<std::size_t>(-1);

    // The 32nd open container passes and the 33rd does not. The false ends the parse, and since
    // malformed input throws instead, Parse can take false to mean too deep.
    bool Descend() { return ++_depth <= kMaxDepth; }
    bool Ascend() { return --_depth >= 0; }

    int _depth = 0;
};

// The library follows CBOR texts sent in pieces by recursion, of which the builder never hears. We write
// none, so a walk over the items' heads refuses them beforehand.
void RefuseTextPieces(std::string_view bytes) {
    constexpr int kByteString = 2, kTextString = 3, kFirstWideCode = 24, kLastWideCode = 27, kOpenEnded = 31;
    while (!bytes.empty()) {
        // A head byte holds the kind in its top three bits and the code in the other five: 0x79 is
        // kind 3, code 25.
        const int kind = static_cast<unsigned char>(bytes[0]) >> 5;
        const int code = bytes[0] & 31;
        const bool isText = kind == kByteString || kind == kTextString;
        if (isText && code == kOpenEnded) throw RecordError("a text comes in pieces");

        // Codes 24 to 27 announce 1, 2, 4 or 8 further bytes, big-endian; a smaller code is itself
        // the length. So 79 01 00 heads a text of 256 bytes.
        const int width = code >= kFirstWideCode && code <= kLastWideCode ? 1 << (code - kFirstWideCode) : 0;
        std::uint64_t length = width == 0 ? code : 0;
        for (const char byte : bytes.substr(1, width))
            length = length << 8 | static_cast<unsigned char>(byte);
        bytes.remove_prefix(std::min<std::size_t>(1 + width, bytes.size()));
        // Only a text's content is skipped, since its bytes could pass for heads; the items of
        // lists and maps are walked in turn. Clipping to what is left ends the walk on truncated
        // input, which the parser then reports.
        if (isText) bytes.remove_prefix(std::min<std::uint64_t>(length, bytes.size()));
    }
}

Json Parse(Format format, std::string_view encoded) {
    if (format == Format::Cbor) RefuseTextPieces(encoded);
    Json json;
    BoundedBuilder builder(json);
    const auto input = format == Format::Json ? Json::input_format_t::json : Json::input_format_t::cbor;
    try {
        if (!Json::sax_parse(encoded, &builder, input)) throw RecordError("nested too deeply");
    } catch (const Json::exception& error) {
        throw RecordError(error.what());
    }
    return json;
}

// Writes one line without indentation. Invalid UTF-8 becomes the replacement character, where the
// library's default would throw.
std::string Dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Keeps the way from the root to the value at hand.
class TreeArchive : public Archive {
public:
    explicit TreeArchive(Json& root) : _path{{&root, ""}} {}

    // Joins the labels into a place such as '.rewards[2].amount'; the root's label is empty and
    // shows as '.'.
    void Fail(std::string_view problem) const override {
        std::string place;
        for (const Step& step : _path) place += step.label;
        throw RecordError(fmt::format("at '{}': {}", place.empty() ? "." : place, problem));
    }

protected:
    Json& Here() const { return *_path.back().value; }
    void Enter(Json& member, std::string_view name) { _path.push_back({&member, "." + std::string(name)}); }
    void Enter(Json& element, std::size_t index) {
        _path.push_back({&element, "[" + std::to_string(index) + "]"});
    }
    void Leave() override { _path.pop_back(); }

    std::vector<std::string> MemberNames() const override {
        std::vector<std::string> names;
        for (const auto& member : Here().items()) names.push_back(member.key());
        return names;
    }

private:
    struct Step {
        Json* value;
        std::string label;
    };
    // Holds only the value at hand and its ancestors. Adding a member or element can move its
    // siblings in memory, so one must be left before the next is entered.
    std::vector<Step> _path;
};

class Writer final : public TreeArchive {
public:
    using TreeArchive::TreeArchive;
    bool IsReading() const override { return false; }

private:
    void Scalar(bool& value) override { Here() = value; }
    void Scalar(std::int64_t& value) override { Here() = value; }
    void Scalar(std::string& value) override { Here() = value; }
    void Scalar(double& value) override {
        // JSON text would show such a number as null, which the Reader takes for an absent field.
        if (!std::isfinite(value)) Fail("the number is not finite");
        Here() = value;
    }
    // By way of its shortest text, so that 1.99 is not written as 1.9900000095367432.
    void Scalar(float& value) override {
        double wide = 0;
        const std::string text = fmt::format("{}", value);
        std::from_chars(text.data(), text.data() + text.size(), wide);
        Scalar(wide);
    }

    // Set even when no field follows, so that an empty record is written as {} and not as null.
    void BeginObject() override { Here() = Json::object(); }
    std::size_t BeginArray(std::size_t size) override {
        Here() = Json::array();
        return size;
    }
    bool EnterField(std::string_view name) override {
        Enter(Here()[std::string(name)], name);
        return true;
    }
    bool EnterElement(std::size_t index) override {
        Enter(Here()[index], index);
        return true;
    }
};

class Reader final : public TreeArchive {
public:
    using TreeArchive::TreeArchive;
    bool IsReading() const override { return true; }

private:
    void Expect(bool isRight, std::string_view kind) const {
        if (!isRight) Fail(fmt::format("expected {}, found {}", kind, Here().type_name()));
    }
    double Number(double limit) const {
        Expect(Here().is_number(), "a number");
        const auto number = Here().get<double>();
        // Written as a negation so that NaN, which CBOR can carry, is refused too.
        if (!(std::abs(number) < limit)) Fail("the number is out of range");
        return number;
    }

    void Scalar(bool& value) override {
        Expect(Here().is_boolean(), "true or false");
        value = Here().get<bool>();
    }
    void Scalar(std::int64_t& value) override {
        // The double serves only for the checks, which accept 3.0 and refuse 3.5. The value itself
        // is taken from the tree, because a double would round whole numbers beyond 2^53.
        const double number = Number(0x1p63);
        Expect(number == std::trunc(number), "a whole number");
        value = Here().get<std::int64_t>();
    }
    void Scalar(float& value) override {
        value = static_cast<float>(Number(std::numeric_limits<float>::max()));
    }
    void Scalar(double& value) override { value = Number(std::numeric_limits<double>::max()); }
    void Scalar(std::string& value) override {
        Expect(Here().is_string(), "a text");
        value = Here().get<std::string>();
    }

    void BeginObject() override { Expect(Here().is_object(), "an object"); }
    std::size_t BeginArray(std::size_t) override {
        Expect(Here().is_array(), "a list");
        return Here().size();
    }
    // Null counts as absent. After false nothing has been put on the path, so Leave must follow
    // only a true result.
    bool EnterField(std::string_view name) override {
        const auto member = Here().find(std::string(name));
        if (member == Here().end() || member->is_null()) return false;
        Enter(*member, name);
        return true;
    }
    bool EnterElement(std::size_t index) override {
        if (Here()[index].is_null()) return false;
        Enter(Here()[index], index);
        return true;
    }
};

}  // namespace

std::string detail::Write(Format format, const std::function<void(Archive&)>& transfer) {
    Json json;
    Writer writer(json);
    transfer(writer);
    if (format == Format::Json) return Dump(json);
    std::string bytes;
    Json::to_cbor(json, bytes);
    return bytes;
}

void detail::Read(Format format, std::string_view encoded, const std::function<void(Archive&)>& transfer) {
    // Malformed input throws before the transfer touches the record. A mismatch found later can
    // leave it half filled, but Decode then throws without returning it.
    Json json = Parse(format, encoded);
    Reader reader(json);
    transfer(reader);
}

std::string CborToJson(std::string_view bytes) {
    return Dump(Parse(Format::Cbor, bytes));
}

}  // namespace qv::codec
