/*
 * Runs jobs on a fixed set of threads and hands each job's follow-up to the main queue. Run
 * appends a job with a reserved ticket, a thread in Serve takes it from the front, runs it, and
 * then posts onDone through the ticket.
 */
#include "engine/loop/workers.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/base/log.h"
#include "engine/loop/main_queue.h"

namespace qv {

struct Workers::Pool {
    struct Job {
        Action work;
        Action onDone;
        MainQueue::Ticket ticket;
    };

    std::optional<Job> Take(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        // After a stop request this gives false only once the queue is empty, so the remaining
        // jobs are still run.
        if (!jobAdded.wait(lock, stop, [this] { return !jobs.empty(); })) return std::nullopt;
        Job job = std::move(jobs.front());
        jobs.pop_front();
        return job;
    }

    void Serve(const std::stop_token& stop) {
        while (std::optional<Job> job = Take(stop)) {
            // The exchange destroys the job's captures on this thread, before onDone can reach the
            // main queue.
            log::Catching("Worker", std::exchange(job->work, nullptr));
            job->ticket.Post(std::exchange(job->onDone, nullptr));
        }
    }

    std::mutex mutex;
    std::condition_variable_any jobAdded;
    std::deque<Job> jobs;
    // Declared last, so destroyed first: each jthread asks for a stop and joins while the mutex
    // and the jobs still exist.
    std::vector<std::jthread> threads;
};

Workers::Workers(MainQueue& mainQueue, int threadCount)
    : _mainQueue(mainQueue), _pool(std::make_unique<Pool>()) {
    for (int i = 0; i < threadCount; ++i) {
        _pool->threads.emplace_back([pool = _pool.get()](const std::stop_token& stop) { pool->Serve(stop); });
    }
}

Workers::~Workers() = default;

void Workers::Run(Action job, Action onDone) {
    const std::scoped_lock lock(_pool->mutex);
    // The ticket is reserved under the pool's lock, so that ticket numbers follow the order of the
    // jobs.
    _pool->jobs.push_back({std::move(job), std::move(onDone), _mainQueue.Reserve()});
    _pool->jobAdded.notify_one();
}

}  // namespace qv
