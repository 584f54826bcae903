#pragma once

#include <functional>
#include <memory>

#include "platform/http/http_message.h"

namespace qv {

// The thread on which requests run.
class HttpTransport {
public:
    // A repeatable one runs requests one at a time and finishes them all before it is destroyed, so
    // that what a server hears, and in what order, is never left to chance.
    explicit HttpTransport(bool isRepeatable);
    ~HttpTransport();

    // `onDone` runs on that thread, unless the request is aborted.
    void Start(long id, HttpRequest request, std::function<void(HttpResponse)> onDone);
    void Abort(long id);

private:
    class Loop;
    std::unique_ptr<Loop> _loop;
};

}  // namespace qv
