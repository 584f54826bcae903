/*
 * Builds a timer label from two texts that fill the same area, and shows one at a time: days and
 * hours from one full day up, the countdown below that. Set refills both, whichever is showing.
 */
#include "ui/widgets/time_left_label.h"

#include "ui/text/countdown_text.h"
#include "ui/theme/kit.h"

namespace qv {

void TimeLeftLabel::Set(TimeSpan timeLeft) {
    const bool hasDays = timeLeft.Days() > 0;
    dayLeftTf->GetNode().SetActive(hasDays);
    timeLeftTf->GetNode().SetActive(!hasDays);
    dayLeftTf->Apply({{"DAY", std::to_string(timeLeft.Days())}, {"HOUR", std::to_string(timeLeft.Hours())}});
    ShowCountdown(*timeLeftTf, timeLeft);
}

TimeLeftLabel& BuildTimeLeftLabel(Node& root, float opacity) {
    constexpr Edges kTextMargins{76, 0, 24, 0};
    constexpr kit::Font kFont = kit::kTag.Sized(38);
    auto& label = root.Add<TimeLeftLabel>();
    kit::Plate(root, opacity);
    kit::Picture(kit::Child(root, "Icon", {84, 84}, {30, 4}, anchor::kLeft), "icons/timer");
    label.dayLeftTf = &kit::Label(root.AddChild("Days").Fill(kTextMargins), "misc/days_hours", kFont);
    label.timeLeftTf = &kit::ValueLabel(root.AddChild("Countdown").Fill(kTextMargins), kFont);
    // Must follow both pointer assignments, since Set dereferences them.
    label.Set({});
    return label;
}

}  // namespace qv
