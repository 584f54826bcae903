/*
 * Writes the name of a pattern to the journal and the log file, and drops patterns that the device
 * cannot play.
 */
#include "platform/haptics.h"

#include <array>

#include "platform/journal.h"

namespace qv {

namespace {

// Indexed by the value of HapticTypes, so the order must follow the enum. A value beyond the list
// makes at() throw.
constexpr std::array kNames{"None",       "Base",        "Selection",    "Success",     "Warning",
                            "Failure",    "LightImpact", "MediumImpact", "HeavyImpact", "RigidImpact",
                            "SoftImpact", "TripleBeep",  "Long"};

}  // namespace

void Haptics::Play(HapticTypes type) {
    const bool isPlainVibration = type == HapticTypes::TripleBeep || type == HapticTypes::Long;
    if (type == HapticTypes::None || (!_hasHapticEngine && !isPlainVibration)) return;
    const char* name = kNames.at(static_cast<size_t>(type));
    _journal.Add(Journal::kHaptics, name);
    _file.Append(name);
}

}  // namespace qv
