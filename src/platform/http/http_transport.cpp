/*
 * Runs transfers on a thread of its own through one libcurl multi handle. Start and Abort only
 * queue orders and wake the thread, which takes them in, starts jobs, lets libcurl work and hands
 * finished answers to their callbacks. The orders are shared under a mutex, while the jobs belong
 * to the loop's thread until it has been joined.
 */
#include "platform/http/http_transport.h"

#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/http/http_transfer.h"

namespace qv {

class HttpTransport::Loop {
public:
    struct Job {
        std::unique_ptr<HttpTransfer> transfer;
        std::function<void(HttpResponse)> onDone;
        // Set once the handle has been added to the multi handle; only then does Remove have to
        // detach it.
        bool isRunning = false;
    };

    explicit Loop(bool isRepeatable) : _isRepeatable(isRepeatable) {
        // A static, so that libcurl's global setup runs once per process, however many loops are
        // made.
        [[maybe_unused]] static const CURLcode kInitialised = curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
        if (!_multi) throw std::runtime_error("the HTTP client cannot start");
        // Started last, because Run uses the multi handle at once.
        _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }

    ~Loop() {
        _thread.request_stop();
        // The thread may be asleep in poll for up to a minute; this makes it see the stop request
        // now.
        curl_multi_wakeup(_multi);
        _thread.join();
        while (!_jobs.empty()) Remove(_jobs.begin()->first);
        // By now the thread has ended and every handle has been detached, in the order that
        // libcurl asks for.
        curl_multi_cleanup(_multi);
    }

    // A job without a transfer aborts the one of that id.
    void Order(long id, Job job) {
        const std::scoped_lock lock(_mutex);
        _orders.emplace_back(id, std::move(job));
        curl_multi_wakeup(_multi);
    }

private:
    void Run(const std::stop_token& stop) {
        constexpr int kLongestSleepMillis = 60'000;
        while (true) {
            // Read before the orders are taken, so that whatever was ordered before the stop is
            // still seen in this pass. The other way round, an order arriving between the two
            // steps could be lost.
            const bool isStopping = stop.stop_requested();
            TakeOrders();
            // A repeatable loop goes on until its jobs are done. Otherwise the jobs left over are
            // removed by the destructor, and their callbacks do not run.
            if (isStopping && (_jobs.empty() || !_isRepeatable)) return;
            StartJobs();
            int running = 0;
            curl_multi_perform(_multi, &running);
            // Sleeps only if nothing has finished: a finished job may have made room for the next
            // one, which should start at once. A wake-up sent just before the poll still ends it.
            if (!FinishJobs()) curl_multi_poll(_multi, nullptr, 0, kLongestSleepMillis, nullptr);
        }
    }

    void TakeOrders() {
        std::unique_lock lock(_mutex);
        auto orders = std::exchange(_orders, {});
        // Released before the orders are handled, so that callbacks run without the lock and Order
        // is not held up.
        lock.unlock();
        for (auto& [id, job] : orders) {
            if (!job.transfer) {
                // Orders are handled in the order given, so an abort finds the job started before
                // it. An id that has already ended is ignored.
                Remove(id);
            } else if (!job.transfer->Handle()) {
                job.onDone(job.transfer->TakeResponse(CURLE_URL_MALFORMAT));
            } else {
                _jobs.emplace(id, std::move(job));
            }
        }
    }

    void StartJobs() {
        for (auto& [id, job] : _jobs) {
            if (!std::exchange(job.isRunning, true)) curl_multi_add_handle(_multi, job.transfer->Handle());
            // Only the first entry of the map, the one with the lowest id, is started; the next
            // gets its turn once Remove has erased it.
            if (_isRepeatable) return;
        }
    }

    bool FinishJobs() {
        bool hasFinishedAny = false;
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(_multi, &left)) {
            // The message carries only the handle, so its job is found by searching. There is one,
            // since Remove detaches a handle before the job is erased.
            auto& [id, job] = *std::ranges::find(
                _jobs, message->easy_handle, [](const auto& each) { return each.second.transfer->Handle(); });
            job.onDone(job.transfer->TakeResponse(message->data.result));
            // Comes after the result is read, because detaching the handle invalidates the
            // message. The id is passed by value, as the entry that holds it is erased.
            Remove(id);
            hasFinishedAny = true;
        }
        return hasFinishedAny;
    }

    void Remove(long id) {
        const auto job = _jobs.find(id);
        if (job == _jobs.end()) return;
        // A handle must leave the multi handle before erasing the job cleans it up.
        if (job->second.isRunning) curl_multi_remove_handle(_multi, job->second.transfer->Handle());
        _jobs.erase(job);
    }

    const bool _isRepeatable;
    CURLM* _multi = nullptr;
    std::mutex _mutex;
    std::vector<std::pair<long, Job>> _orders;
    std::map<long, Job> _jobs;  // the loop's thread only
    std::jthread _thread;
};

HttpTransport::HttpTransport(bool isRepeatable) : _loop(std::make_unique<Loop>(isRepeatable)) {}

HttpTransport::~HttpTransport() = default;

void HttpTransport::Start(long id, HttpRequest request, std::function<void(HttpResponse)> onDone) {
    // The transfer is built on the caller's thread and is handed over complete.
    _loop->Order(id, {std::make_unique<HttpTransfer>(std::move(request)), std::move(onDone)});
}

void HttpTransport::Abort(long id) {
    _loop->Order(id, {});
}

}  // namespace qv
