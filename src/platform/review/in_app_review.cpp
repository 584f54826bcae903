/*
 * Imitates a store's two-step review: a request hands out a ticket, and a launch spends it to show
 * the sheet. The current ticket number is the only state that links the two.
 */
#include "platform/review/in_app_review.h"

#include "platform/device.h"
#include "platform/platform.h"
#include "platform/reachability.h"
#include "platform/review/review_sheet.h"

namespace qv {

InAppReview::InAppReview(Platform& platform)
    : _platform(platform), _file(platform.GetDataFiles(), "logs/reviews.log") {}

void InAppReview::RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> onDone) {
    requestFault.Complete([this, onDone = std::move(onDone)](bool isWorking) {
        if (!isWorking || !_platform.GetReachability().IsReachable()) return onDone(std::nullopt);
        onDone(ReviewInfo{++_ticket});
    });
}

void InAppReview::LaunchReviewFlow(ReviewInfo info, std::function<void(bool)> onDone) {
    launchFault.Complete([this, info, onDone = std::move(onDone)](bool isWorking) {
        if (!isWorking || info.ticket != _ticket) return onDone(false);
        // Moves on before the sheet shows, so the ticket works once: a request gives 1, its launch
        // makes the number 2, and a second launch with 1 fails.
        ++_ticket;
        ShowReviewSheet(_platform.GetDevice().LanguageCode(), [this, onDone](std::optional<int> stars) {
            _file.Append(stars ? "rated " + std::to_string(*stars) : "dismissed");
            onDone(true);
        });
    });
}

}  // namespace qv
