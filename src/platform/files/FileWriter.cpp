/*
 * Runs queued writes one at a time on a background thread and hands their end callbacks back to
 * the main thread. Enqueue keeps each callback in a main-thread queue, and the job posts only a
 * request to run the oldest. Both queues are first in, first out, which pairs a write with its
 * callback.
 */
#include "platform/files/FileWriter.h"

#include "engine/core/Application.h"
#include "engine/core/Diagnostics.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace com::Ostavel {
namespace {

class Worker {
public:
    void Add(Callback job) {
        const std::scoped_lock lock(_mutex);
        _jobs.push_back(std::move(job));
        _changed.notify_all();
    }

    void WaitUntilIdle() {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _jobs.empty(); });
    }

private:
    /// Finishes the queue before it honours a stop. A job stays queued while it runs.
    void Run(const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        while (_changed.wait(lock, stop, [this] { return !_jobs.empty(); })) {
            const Callback job = std::move(_jobs.front());
            lock.unlock();
            job();
            lock.lock();
            // Popped only after the job ran, so an empty queue tells WaitUntilIdle that nothing is
            // still being written.
            _jobs.pop_front();
            _changed.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<Callback> _jobs;
    // Declared last: the thread starts once the mutex and queue exist, and is joined before they
    // are destroyed.
    std::jthread _thread{[this](const std::stop_token& stop) { Run(stop); }};
};

std::unique_ptr<Worker> worker;
/// Callbacks hold handles, which belong to the main thread, so they wait here instead of travelling with the job.
std::deque<Callback> waitingForEnd;
bool inLockstep = false;

void ReportOldestEnd() {
    const Callback onEnd = std::move(waitingForEnd.front());
    waitingForEnd.pop_front();
    onEnd();
}

}

void FileWriter::Enqueue(Callback write, Callback onEnd) {
    const bool reports = onEnd != nullptr;
    if (reports)
        waitingForEnd.push_back(std::move(onEnd));
    Callback job = [write = std::move(write), reports] {
        Diagnostics::Guarded(write);
        if (reports)
            Application::Post(ReportOldestEnd);
    };

    if (inLockstep)
        return job();
    if (!worker)
        worker = std::make_unique<Worker>();
    worker->Add(std::move(job));
}

void FileWriter::Flush() {
    if (worker)
        worker->WaitUntilIdle();
}

void FileWriter::SetLockstep(bool lockstep) {
    // Drains the worker first, or a write run inline could overtake one still queued.
    Flush();
    inLockstep = lockstep;
}

}
