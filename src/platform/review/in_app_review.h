#pragma once

#include <optional>

#include "platform/fault_switch.h"
#include "platform/log_file.h"

namespace qv {

class Platform;

// The store's leave to show one review.
struct ReviewInfo {
    int ticket = 0;
};

// The store's own rating sheet. As on a phone, the game learns that it has ended but not what the player
// chose, which goes to logs/reviews.log. No callback runs inside its call; guard those that need it.
class InAppReview {
public:
    explicit InAppReview(Platform& platform);

    // Gives nothing on an error, or without a network.
    void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> onDone);

    // Fails for a ticket that has been used or is not the latest.
    void LaunchReviewFlow(ReviewInfo info, std::function<void(bool isSuccess)> onDone);

    FaultSwitch requestFault;
    FaultSwitch launchFault;

private:
    Platform& _platform;
    LogFile _file;
    int _ticket = 0;
};

}  // namespace qv
