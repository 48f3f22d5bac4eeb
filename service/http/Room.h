#pragma once

#include <boost/asio/awaitable.hpp>
#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <list>
#include <optional>

namespace quorvo::service {

/// A bounded amount, such as the bytes of replies or a number of jobs, handed out in the order that it was asked for.
/// Used on the server's thread only.
class Room {
public:
    explicit Room(std::size_t bound) : bound_(bound) {}

    /// A part of the room, held until it goes.
    class Share {
    public:
        Share(Share&& other) noexcept;
        Share& operator=(Share&&) = delete;
        ~Share();

        /// Gives back what is beyond `amount`.
        void shrinkTo(std::size_t amount) noexcept;

    private:
        friend Room;
        /// Of an amount already counted as used.
        Share(Room& room, std::size_t amount) : room_(&room), amount_(amount) {}

        Room* room_;
        std::size_t amount_;
    };

    /// Nothing when the deadline came first. An amount larger than the bound has the room all to itself.
    boost::asio::awaitable<std::optional<Share>> waitFor(std::size_t amount,
                                                         std::chrono::steady_clock::time_point deadline);
    std::size_t used() const { return used_; }

private:
    struct Waiter {
        std::size_t amount;
        boost::asio::steady_timer& timer;
        bool granted = false;
    };

    bool fits(std::size_t amount) const { return used_ == 0 || used_ + amount <= bound_; }
    void release(std::size_t amount) noexcept;
    /// Lets in those at the head of the queue that fit now.
    void grant() noexcept;

    std::size_t bound_;
    std::size_t used_ = 0;
    std::list<Waiter*> waiters_;
};

}  // namespace quorvo::service
