/*
 * Keeps each request in a table from Send until Finish takes it out, and it is Finish that runs
 * the callback. Answers from the transport's thread and failures made here both reach Finish
 * through the engine's main queue. At each checkpoint Review cancels requests whose owner is gone
 * and times out the stalled ones.
 */
#include "platform/http/http_client.h"

#include "engine/loop/engine.h"
#include "engine/routine/routine.h"
#include "platform/http/http_journal.h"
#include "platform/http/http_transport.h"
#include "platform/reachability.h"

namespace qv {

HttpClient::HttpClient(Engine& engine, const Reachability& reachability, Journal& journal)
    : _engine(engine), _reachability(reachability), _journal(journal) {
    engine.OnCheckpoint.Add(this, &HttpClient::Review);
}

HttpClient::~HttpClient() = default;

HttpRequestId HttpClient::Send(const Object& owner, HttpRequest request, Callback onDone) {
    // Counting starts at 1, as 0 is HttpRequestId::None.
    const auto id = static_cast<HttpRequestId>(++_lastId);
    // The table keeps a copy of the request, since Transmit moves the original away and the
    // journal needs it at the end.
    Pending& pending = _pending[id] = {owner.GetLifetime(), request, std::move(onDone)};
    if (!_reachability.IsReachable()) {
        FailSoon(id, HttpError::Unreachable, "The network is unreachable");
    } else if (_isStalled && _isStalled(request)) {
        // Sent at 20 s with a timeout of 100 s, the request fails at the first checkpoint from 120
        // s on.
        pending.stalledUntil = _engine.GetClock().Monotonic() + request.timeoutSeconds;
    } else {
        Transmit(id, std::move(request));
    }
    return id;
}

Task<HttpResponse> HttpClient::Fetch(HttpRequest request) {
    const Object waiter;
    std::optional<HttpResponse> outcome;
    // The callback writes into this coroutine's frame. The waiter lives in the same frame, so once
    // the frame is destroyed Finish finds the owner dead and leaves the callback alone.
    Send(waiter, std::move(request), [&outcome](HttpResponse response) { outcome = std::move(response); });
    co_await WaitUntil([&outcome] { return outcome.has_value(); });
    co_return std::move(*outcome);
}

void HttpClient::Cancel(HttpRequestId id) {
    const auto pending = _pending.find(id);
    // Cancelling twice posts only one outcome.
    if (pending == _pending.end() || std::exchange(pending->second.isCancelled, true)) return;
    // In a repeatable run it must not be left to chance whether the server has heard the request.
    if (_transport && !_engine.IsRepeatable()) _transport->Abort(static_cast<long>(id));
    FailSoon(id, HttpError::Cancelled, "The request was cancelled");
}

void HttpClient::Transmit(HttpRequestId id, HttpRequest request) {
    if (!_transport) _transport = std::make_unique<HttpTransport>(_engine.IsRepeatable());
    // The place in the queue is reserved on the calling thread, before the transport can answer.
    // The shared pointer keeps the callback copyable, as std::function requires.
    const auto ticket = std::make_shared<MainQueue::Ticket>(_engine.GetMainQueue().Reserve());
    _transport->Start(static_cast<long>(id), std::move(request), [this, id, ticket](HttpResponse response) {
        ticket->Post(
            [this, id, response = std::move(response)]() mutable { Finish(id, std::move(response)); });
    });
}

void HttpClient::FailSoon(HttpRequestId id, HttpError error, std::string message) {
    _engine.GetMainQueue().Post(
        [this, id, response = HttpResponse::Failure(error, std::move(message))] { Finish(id, response); });
}

void HttpClient::Finish(HttpRequestId id, HttpResponse response) {
    const auto found = _pending.find(id);
    if (found == _pending.end()) return;
    // An answer that was already on its way when Cancel ran is dropped. The entry stays for the
    // Cancelled outcome that Cancel has posted.
    if (found->second.isCancelled && response.error != HttpError::Cancelled) return;
    const Pending pending = std::move(found->second);
    // Taken out before the callback runs, so that a callback that cancels this id finds nothing.
    _pending.erase(found);
    RecordExchange(_journal, pending.request, response);
    if (pending.owner.IsAlive()) Call(pending.onDone, std::move(response));
}

void HttpClient::Review() {
    for (auto& [id, pending] : _pending) {
        if (!pending.owner.IsAlive()) {
            // Cancel marks the entry and posts the outcome but erases nothing, so the loop's
            // iterator stays valid.
            Cancel(id);
        } else if (pending.stalledUntil && *pending.stalledUntil <= _engine.GetClock().Monotonic()) {
            // Cleared so that the next checkpoint does not post a second timeout while the entry
            // waits for Finish.
            pending.stalledUntil.reset();
            FailSoon(id, HttpError::TimedOut, "The request timed out");
        }
    }
}

}  // namespace qv
