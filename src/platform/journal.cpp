/*
 * Keeps entries in one list per channel while keeping is on. Reading a channel empties it, so Take
 * and TakeNames each use up what the other would have returned.
 */
#include "platform/journal.h"

#include <utility>

namespace qv {

void Journal::Add(std::string_view channel, std::string_view name, JournalFields fields) {
    if (_isKept) _channels[std::string(channel)].push_back({std::string(name), std::move(fields)});
}

std::vector<JournalEntry> Journal::Take(std::string_view channel) {
    return std::exchange(_channels[std::string(channel)], {});
}

std::vector<std::string> Journal::TakeNames(std::string_view channel) {
    std::vector<std::string> names;
    for (JournalEntry& entry : Take(channel)) names.push_back(std::move(entry.name));
    return names;
}

}  // namespace qv
