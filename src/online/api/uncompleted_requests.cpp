/*
 * Queues writes in the file object's own data, so a save stores the vector that callers have just
 * changed.
 */
#include "online/api/uncompleted_requests.h"

#include "core/util/secure_random.h"

namespace qv::online {

std::optional<std::string_view> CachedApiRequestArgs::KnownPath() const {
    // The slash ties the match to the start of a segment: for a path "a/b", "x/a/b" matches and
    // "xa/b" does not.
    for (const std::string_view path : {paths::kUpdateNickname, paths::kCompleteResult}) {
        if (args.endpoint.ends_with(fmt::format("/{}", path))) return path;
    }
    return std::nullopt;
}

Routine UncompletedRequestsCache::LoadAsync() {
    co_await _file.LoadAsync();
    // True of an empty queue as well. A single unfinished request keeps the finished ones until a
    // later removal.
    if (std::ranges::all_of(Requests(), &CachedApiRequestArgs::isCompleted)) co_await RemoveCompletedAsync();
}

std::vector<CachedApiRequestArgs>& UncompletedRequestsCache::Requests() {
    std::optional<UncompletedRequests>& data = _file.Data();
    if (!data) data.emplace();
    return data->requests;
}

RoutineHandle UncompletedRequestsCache::AddAsync(ApiRequestArgs args) {
    Requests().push_back({.id = SecureRandom::GenerateKey(8), .args = std::move(args)});
    return _file.SaveAsync();
}

RoutineHandle UncompletedRequestsCache::RemoveCompletedAsync() {
    std::erase_if(Requests(), [](const CachedApiRequestArgs& request) { return request.isCompleted; });
    return _file.SaveAsync();
}

}  // namespace qv::online
