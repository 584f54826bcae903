#pragma once

#include "core/records/record_codec.h"

namespace qv {

// JSON text to and from records, by field name. Safe on any thread.
class JsonWrapper {
public:
    template <class T>
    static std::string ToJson(const T& data) {
        return codec::Encode(codec::Format::Json, data);
    }

    // Nothing for the empty text, and nothing, with a line in the log, for one that does not parse.
    template <class T>
    static std::optional<T> FromJson(std::string_view json) {
        if (json.empty()) return std::nullopt;
        try {
            return codec::Decode<T>(codec::Format::Json, json);
        } catch (const RecordError&) {
            LogParseError();
            return std::nullopt;
        }
    }

private:
    static void LogParseError();
};

}  // namespace qv
