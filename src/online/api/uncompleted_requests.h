#pragma once

#include "core/records/file_storage.h"
#include "online/api/api_request.h"

namespace qv::online {

struct CachedApiRequestArgs {
    std::string id;
    ApiRequestArgs args;  // as it was first sent
    bool isCompleted = false;
    std::string callbackMethodName;  // the game writes none
    QV_FIELDS(id, args, isCompleted, callbackMethodName)

    // Which of the two writes that can be queued this is; nothing for any other address. The rest of the
    // stored address is never used: the file must not decide who is given the token.
    std::optional<std::string_view> KnownPath() const;
};

struct UncompletedRequests {
    std::vector<CachedApiRequestArgs> requests;
    QV_FIELDS(requests)
};

// The writes that the server has yet to accept, oldest first, and the encrypted file that keeps them.
class UncompletedRequestsCache : public Object {
public:
    // A file that cannot be read becomes an empty queue.
    Routine LoadAsync();

    std::vector<CachedApiRequestArgs>& Requests();
    bool IsEmpty() { return Requests().empty(); }

    // Both save the file.
    RoutineHandle AddAsync(ApiRequestArgs args);
    RoutineHandle RemoveCompletedAsync();

    // Leaves the queue in memory alone.
    RoutineHandle DeleteFileAsync() { return _file.DeleteAsync(); }

private:
    FileStorage<UncompletedRequests> _file{"uncompleted_requests"};
};

}  // namespace qv::online
