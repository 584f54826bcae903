#pragma once

#include <functional>
#include <memory>

#include "platform/http/http_message.h"

namespace qv {

// The thread on which requests run. Destroying it abandons those that have not ended.
class HttpTransport {
public:
    // One at a time, a server hears requests in the order in which they were started.
    explicit HttpTransport(bool isOneAtATime);
    ~HttpTransport();

    // `onDone` runs on that thread, unless the request is aborted.
    void Start(long id, HttpRequest request, std::function<void(HttpResponse)> onDone);
    void Abort(long id);

private:
    class Loop;
    std::unique_ptr<Loop> _loop;
};

}  // namespace qv
