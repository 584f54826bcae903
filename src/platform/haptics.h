#pragma once

#include "platform/log_file.h"

namespace qv {

class Journal;

enum class HapticTypes {
    None,
    Base,
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    TripleBeep,  // three short pulses
    Long,        // the plain vibration
};

// A desktop cannot shake, so each pattern is written by name to logs/haptics.log.
class Haptics {
public:
    Haptics(Journal& journal, DataFiles& files) : _journal(journal), _file(files, "logs/haptics.log") {}

    void Play(HapticTypes type);

    // A device without a haptic engine plays only TripleBeep and Long.
    void SetHasHapticEngine(bool hasEngine) { _hasHapticEngine = hasEngine; }

private:
    Journal& _journal;
    LogFile _file;
    bool _hasHapticEngine = true;
};

}  // namespace qv
