#pragma once

#include "core/components/base_behaviour.h"
#include "core/time/date_time.h"
#include "core/view/text_field_behaviour.h"

namespace qv {

// Days and hours while a day or more is left, and then a countdown.
class TimeLeftLabel final : public BaseBehaviour {
public:
    void Set(TimeSpan timeLeft);

    TextFieldBehaviour* dayLeftTf = nullptr;
    TextFieldBehaviour* timeLeftTf = nullptr;
};

// A dark pill with a stopwatch; 400x68 suits it.
TimeLeftLabel& BuildTimeLeftLabel(Node& root, float opacity);

}  // namespace qv
