#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace quorvo::service {

/// Threads that run jobs in the order given.
class WorkerPool {
public:
    explicit WorkerPool(std::size_t threadCount);
    /// Drops the jobs not yet begun and waits for those under way.
    ~WorkerPool();

    void add(std::function<void()> job);

private:
    void work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::function<void()>> jobs_;
    /// Last, so that the threads have ended before the queue goes.
    std::vector<std::jthread> threads_;
};

}  // namespace quorvo::service
