#pragma once

#include <boost/asio/awaitable.hpp>
#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <list>
#include <optional>

namespace quorvo::service {

/// The memory of the replies that are being made or sent, bounded for the whole server. Large replies wait for room in
/// the order that they came; small ones never wait. Used on the server's thread only.
class ReplyMemory {
public:
    explicit ReplyMemory(std::size_t bound) : bound_(bound) {}

    /// Room held until it goes.
    class Share {
    public:
        Share(ReplyMemory& memory, std::size_t bytes) : memory_(&memory), bytes_(bytes) {}
        Share(Share&& other) noexcept;
        Share& operator=(Share&&) = delete;
        ~Share();

    private:
        ReplyMemory* memory_;
        std::size_t bytes_;
    };

    /// At once, even beyond the bound.
    Share take(std::size_t bytes);
    /// Nothing when the deadline came first. A reply larger than the bound has it all to itself.
    boost::asio::awaitable<std::optional<Share>> waitFor(std::size_t bytes,
                                                         std::chrono::steady_clock::time_point deadline);

private:
    struct Waiter {
        std::size_t bytes;
        boost::asio::steady_timer& timer;
        bool granted = false;
    };

    bool fits(std::size_t bytes) const { return used_ == 0 || used_ + bytes <= bound_; }
    void release(std::size_t bytes) noexcept;
    /// Lets in those at the head of the queue that fit now.
    void grant() noexcept;

    std::size_t bound_;
    std::size_t used_ = 0;
    std::list<Waiter*> waiters_;
};

}  // namespace quorvo::service
