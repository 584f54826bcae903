#pragma once

#include "core/records/base64.h"
#include "core/records/record_codec.h"

namespace qv {

// A record as it is stored: Base64 of CBOR.
struct BinaryWrapper {
    template <class T>
    static std::string GetBytes(const T& record) {
        return codec::Encode(codec::Format::Cbor, record);
    }
    template <class T>
    static std::string GetString(const T& record) {
        return base64::Encode(GetBytes(record));
    }

    // Nothing for the empty text; raises RecordError for one that does not hold a T.
    template <class T>
    static std::optional<T> Deserialize(std::string_view text) {
        if (text.empty()) return std::nullopt;
        return codec::Decode<T>(codec::Format::Cbor, base64::Decode(text));
    }
};

// One entry of the device's key-value store for each record class. A stored record declares its key,
// which must never change:
//     static constexpr std::string_view kKey = "modules.game.player.models.PlayerDataModel";
class LocalStorage {
public:
    template <class T>
    static void Save(const T& record) {
        SetText(T::kKey, BinaryWrapper::GetString(record));
    }

    // Raises RecordError.
    template <class T>
    static std::optional<T> Load() {
        return BinaryWrapper::Deserialize<T>(GetText(T::kKey));
    }

    template <class T>
    static void Clear() {
        Delete(T::kKey);
    }

    // Empty when there is no such entry.
    static std::string GetText(std::string_view key);
    static void SetText(std::string_view key, const std::string& text);
    static void Delete(std::string_view key);
};

}  // namespace qv
