/*
 * Pairs a text key with an int or a text for the archives; only the text pair can be compared with
 * ==.
 */
#pragma once

#include "core/records/archive.h"

namespace qv {

struct KeyValueCounter {
    std::string key;
    int value = 0;
    QV_FIELDS(key, value)
};

struct KeyValueString {
    std::string key;
    std::string value;
    QV_FIELDS(key, value)

    bool operator==(const KeyValueString&) const = default;
};

}  // namespace qv
