/*
 * Formats a time span as a clock and hands it to a text field as its value parameter.
 */
#pragma once

#include <fmt/format.h>

#include "core/time/date_time.h"
#include "core/view/text_field_behaviour.h"

namespace qv {

// Writes "26:05:03"; never less than "00:00:00".
inline void ShowCountdown(ITextFieldComponent& field, TimeSpan timeLeft) {
    const TimeSpan left = std::max(timeLeft, TimeSpan::Zero());
    // Whole hours do not wrap into days: 1 day 2 hours shows 26.
    field.Apply(
        ValueParam(fmt::format("{:02}:{:02}:{:02}", left.WholeHours(), left.Minutes(), left.Seconds())));
}

}  // namespace qv
