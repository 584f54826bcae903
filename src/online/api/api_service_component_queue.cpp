#include "core/online/i_net_manager.h"
#include "engine/base/log.h"
#include "online/api/api_service_component.h"

namespace qv::online {

namespace {

constexpr int kReplayPasses = 3;

// The request itself is at fault, rather than the token, the timing or the server.
bool IsRefusedForGood(const std::optional<ApiException>& error) {
    const int code = error ? error->statusCode : 0;
    return code >= 400 && code < 500 && code != 401 && code != 408 && code != 429;
}

}  // namespace

Task<bool> ApiServiceComponent::SendOrQueueAsync(std::string_view path, std::string json) {
    const ApiRequestArgs args{Method::PATCH, Endpoint(path), std::move(json)};
    const auto inFlight = _writesInFlight.insert(_writesInFlight.end(), args);
    const auto response = co_await ApiRequestAsync<SuccessResponse>(_jwt, args);
    _writesInFlight.erase(inFlight);
    if (!response.IsSuccess()) co_await _cachedRequests.AddAsync(args);
    co_return response.IsSuccess();
}

Routine ApiServiceComponent::TryCompleteCachedRequests() {
    if (std::exchange(_isSyncRunning, true)) co_return;
    for (int pass = 1; pass <= kReplayPasses; ++pass) {
        while (!_netManager->IsNetworkEnable()) co_await WaitSeconds(pass * kRetryStepSeconds);

        if (!IsJwtValid()) co_await RefreshJwtTokenAsync();
        if (!IsJwtValid()) {
            co_await WaitSeconds(pass * kRetryStepSeconds);
            continue;
        }

        const bool isLast = pass == kReplayPasses;
        co_await ReplayPass(isLast);
        co_await _cachedRequests.RemoveCompletedAsync();
        if (_cachedRequests.IsEmpty() || isLast) break;
        co_await WaitSeconds((pass + 1) * kRetryStepSeconds);
    }
    _isSyncRunning = false;
}

// Stops at the first failure, to keep the order. What can never be delivered is given up, since anything left
// in the queue keeps the client out of service.
Routine ApiServiceComponent::ReplayPass(bool isLast) {
    // A copy, because the queue may grow while we wait. Nobody else removes from it, so the places hold.
    const std::vector<CachedApiRequestArgs> requests = _cachedRequests.Requests();
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const CachedApiRequestArgs& request = requests[i];
        if (request.isCompleted) continue;

        if (const std::optional<std::string_view> path = request.KnownPath()) {
            const auto response = co_await ApiRequestAsync<SuccessResponse>(
                _jwt, {Method::PATCH, Endpoint(*path), request.args.data});
            if (response.IsSuccess()) {
                ScheduleCallback(request.callbackMethodName);
            } else if (isLast && IsRefusedForGood(response.exception)) {
                log::Warning("ApiServiceComponent | dropped a request that the server refuses | {}", *path);
            } else {
                co_return;
            }
        } else {
            log::Warning("ApiServiceComponent | dropped a queued request to an unknown address");
        }
        _cachedRequests.Requests()[i].isCompleted = true;
    }
}

// The name comes from the file, so it can choose only among these.
void ApiServiceComponent::ScheduleCallback(std::string_view name) {
    static constexpr std::pair<std::string_view, Routine (ApiServiceComponent::*)()> kCallbacks[] = {
        {"TryGetAndSendNicknameAsync", &ApiServiceComponent::TryGetAndSendNicknameAsync},
    };
    for (const auto& [known, operation] : kCallbacks) {
        if (known == name) StartRoutine((this->*operation)());
    }
}

}  // namespace qv::online
