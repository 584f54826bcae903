#pragma once

#include <string_view>

#include "engine/base/object.h"

namespace qv {

// Payloads are plain values with the sender first: WordCompleteEvent{{this}, word, isFinalWord}.
struct BaseEvent {
    Handle<Object> sender;
};

// An event's name, typed by its payload so that a listener cannot expect the wrong one.
template <class Payload>
struct EventName {
    std::string_view text;
};

struct QueueName {
    std::string_view text;
};

}  // namespace qv
