#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/records/archive.h"

// Records to and from JSON text and CBOR bytes. Safe on any thread.
namespace qv::codec {

enum class Format { Json, Cbor };

namespace detail {
std::string Write(Format format, const std::function<void(Archive&)>& transfer);
void Read(Format format, std::string_view encoded, const std::function<void(Archive&)>& transfer);
}  // namespace detail

template <class T>
std::string Encode(Format format, const T& record) {
    // One Fields method serves both directions; a writing archive changes nothing.
    return detail::Write(format, [&record](Archive& archive) { archive.Value(const_cast<T&>(record)); });
}

// Raises RecordError.
template <class T>
T Decode(Format format, std::string_view encoded) {
    T record{};
    detail::Read(format, encoded, [&record](Archive& archive) { archive.Value(record); });
    return record;
}

// For looking at stored bytes without knowing their class. Raises RecordError.
std::string CborToJson(std::string_view bytes);

}  // namespace qv::codec
