#pragma once

#include <map>
#include <memory>

#include "engine/routine/task.h"
#include "platform/http/http_message.h"

namespace qv {

class Engine;
class HttpTransport;
class Journal;
class Reachability;

enum class HttpRequestId : long { None = 0 };

// Sends requests without holding up the frame. Certificates are checked, redirects are not followed,
// and no cookies are kept. Every outcome, a failure too, arrives on the main thread in a later frame;
// in a repeatable run that is the next frame.
class HttpClient : public Object {
public:
    using Callback = std::function<void(HttpResponse)>;

    HttpClient(Engine& engine, const Reachability& reachability, Journal& journal);
    ~HttpClient() override;

    // If the owner is destroyed first, the request is abandoned and `onDone` does not run.
    HttpRequestId Send(const Object& owner, HttpRequest request, Callback onDone);

    // The request is abandoned if the routine that awaits it is stopped.
    Task<HttpResponse> Fetch(HttpRequest request);

    // The outcome becomes HttpError::Cancelled. A request that has ended is left alone.
    void Cancel(HttpRequestId id);

    int PendingCount() const { return static_cast<int>(_pending.size()); }

    // Later requests that match get no answer. No frame waits for them, and they time out by the
    // engine's clock.
    void SetStalled(std::function<bool(const HttpRequest&)> isStalled) { _isStalled = std::move(isStalled); }

private:
    struct Pending {
        Lifetime owner;
        HttpRequest request;
        Callback onDone;
        std::optional<double> stalledUntil;
        bool isCancelled = false;
    };

    void Transmit(HttpRequestId id, HttpRequest request);
    void FailSoon(HttpRequestId id, HttpError error, std::string message);
    void Finish(HttpRequestId id, HttpResponse response);
    void Review();

    Engine& _engine;
    const Reachability& _reachability;
    Journal& _journal;
    std::unique_ptr<HttpTransport> _transport;  // started by the first request
    std::map<HttpRequestId, Pending> _pending;
    std::function<bool(const HttpRequest&)> _isStalled;
    long _lastId = 0;
};

}  // namespace qv
