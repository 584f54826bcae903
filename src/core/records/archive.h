#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Declares a record's stored fields, in order. The names are part of the saved and the wire format.
//
//     struct HintModel {
//         HintType type = HintType::Shuffle;
//         int amount = 0;
//         QV_FIELDS(type, amount)
//     };
//
// A record whose stored names differ from its members, or that has a base, writes Fields by hand.
#define QV_FIELDS(...)                                \
    void Fields(::qv::Archive& archive) {             \
        archive.FieldList(#__VA_ARGS__, __VA_ARGS__); \
    }

namespace qv {

// Text or bytes that do not hold the expected record.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Walks a record's fields, to read them or to write them. On reading, a field that is missing or null
// keeps the value that its class gives it, unknown members are ignored, and a value of the wrong kind
// raises RecordError.
//
// Fields may be bools, numbers, enumerations (as numbers), texts, records, and vectors, optionals or
// text-keyed maps of those. Any other type joins in through a free `void Transfer(Archive&, T&)`.
class Archive {
public:
    virtual ~Archive() = default;
    virtual bool IsReading() const = 0;

    template <class T>
    void Field(std::string_view name, T& value) {
        if (!EnterField(name)) return;
        Value(value);
        Leave();
    }

    template <class... T>
    void FieldList(std::string_view names, T&... values) {
        (Field(TakeName(names), values), ...);
    }

    template <class T>
    void Value(T& value) {
        if constexpr (requires { Scalar(value); }) {
            Scalar(value);
        } else if constexpr (std::is_enum_v<T>) {
            auto number = static_cast<std::underlying_type_t<T>>(value);
            Value(number);
            if (IsReading()) value = static_cast<T>(number);
        } else if constexpr (std::is_integral_v<T>) {
            auto wide = static_cast<std::int64_t>(value);
            Scalar(wide);
            if (wide != static_cast<std::int64_t>(static_cast<T>(wide))) Fail("the number is out of range");
            if (IsReading()) value = static_cast<T>(wide);
        } else if constexpr (requires { value.Fields(*this); }) {
            BeginObject();
            value.Fields(*this);
        } else {
            Transfer(*this, value);
        }
    }

    template <class T>
    void Value(std::vector<T>& values) {
        const std::size_t size = BeginArray(values.size());
        if (IsReading()) values = std::vector<T>(size);
        for (std::size_t i = 0; i < size; ++i) {
            if (!EnterElement(i)) continue;
            Value(values[i]);
            Leave();
        }
    }

    template <class T>
    void Value(std::optional<T>& value) {
        if (IsReading()) value.emplace();
        if (value) Value(*value);
    }

    template <class T>
    void Value(std::map<std::string, T>& values) {
        BeginObject();
        if (IsReading()) {
            values.clear();
            for (std::string& name : MemberNames()) values[std::move(name)];
        }
        for (auto& [name, value] : values) Field(name, value);
    }

    // Raises RecordError, naming the place in the record.
    [[noreturn]] virtual void Fail(std::string_view problem) const = 0;

protected:
    virtual void Scalar(bool& value) = 0;
    virtual void Scalar(std::int64_t& value) = 0;
    virtual void Scalar(float& value) = 0;
    virtual void Scalar(double& value) = 0;
    virtual void Scalar(std::string& value) = 0;
    virtual void BeginObject() = 0;
    virtual std::size_t BeginArray(std::size_t size) = 0;
    virtual std::vector<std::string> MemberNames() const = 0;

    // False when there is nothing to read there.
    virtual bool EnterField(std::string_view name) = 0;
    virtual bool EnterElement(std::size_t index) = 0;
    virtual void Leave() = 0;

private:
    static std::string_view TakeName(std::string_view& names);
};

struct Color;

// As "#RRGGBB" or "#RRGGBBAA". A text that is neither reads as transparent black.
void Transfer(Archive& archive, Color& color);
Color ParseColor(std::string_view text);

}  // namespace qv
