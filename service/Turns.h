#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace quorvo::service {

/// Lets callers through in the order that they came, so that no call waits behind a crowd that came after it.
class Turns {
public:
    explicit Turns(int atOnce) : free_(atOnce) {}

    /// Held while the work is done.
    class Turn {
    public:
        explicit Turn(Turns& turns) : turns_(turns) {
            std::unique_lock lock(turns_.mutex_);
            const std::uint64_t mine = turns_.next_++;
            turns_.changed_.wait(lock, [&] { return turns_.free_ > 0 && mine == turns_.serving_; });
            --turns_.free_;
            ++turns_.serving_;
            turns_.changed_.notify_all();
        }
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        ~Turn() {
            const std::scoped_lock lock(turns_.mutex_);
            ++turns_.free_;
            turns_.changed_.notify_all();
        }

    private:
        Turns& turns_;
    };

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int free_;
    std::uint64_t next_ = 0;
    std::uint64_t serving_ = 0;
};

}  // namespace quorvo::service
