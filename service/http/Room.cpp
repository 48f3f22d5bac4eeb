/*
 * Hands out a bounded amount strictly in the order of asking. A request that fits while nobody
 * queues is counted at once; otherwise its coroutine sleeps on a timer until a release counts the
 * amount for it, marks it granted and cancels the timer to wake it.
 */
#include "service/http/Room.h"

#include <boost/asio/this_coro.hpp>
#include <utility>

#include "service/http/Asio.h"

namespace quorvo::service {

// The source keeps a null room, so its destructor gives nothing back a second time.
Room::Share::Share(Share&& other) noexcept : room_(std::exchange(other.room_, nullptr)), amount_(other.amount_) {}

Room::Share::~Share() {
    if (room_) room_->release(amount_);
}

void Room::Share::shrinkTo(std::size_t amount) noexcept {
    if (!room_ || amount >= amount_) return;
    const std::size_t freed = amount_ - amount;
    amount_ = amount;
    room_->release(freed);
}

boost::asio::awaitable<std::optional<Room::Share>> Room::waitFor(std::size_t amount,
                                                                 std::chrono::steady_clock::time_point deadline) {
    std::optional<Share> given;
    // Fitting is not enough while others wait: with a bound of 10, 8 used and a 5 queued, a new 1
    // goes behind the 5.
    if (waiters_.empty() && fits(amount)) {
        used_ += amount;
        Share share(*this, amount);
        given.emplace(std::move(share));
        co_return given;
    }
    boost::asio::steady_timer timer(co_await boost::asio::this_coro::executor, deadline);
    Waiter waiter{amount, timer};
    // Leaves the queue however the wait ends, even when the server goes meanwhile.
    struct Leave {
        Room& room;
        Waiter& waiter;
        std::list<Waiter*>::iterator place;
        ~Leave() {
            if (waiter.granted) return;
            room.waiters_.erase(place);
            // The one that left may have been a head too large to fit, with smaller ones behind it
            // that fit now.
            room.grant();
        }
    } leave{*this, waiter, waiters_.insert(waiters_.end(), &waiter)};
    co_await timer.async_wait(onward);
    // Granted in full already.
    if (waiter.granted) {
        Share share(*this, amount);
        given.emplace(std::move(share));
    }
    co_return given;
}

void Room::release(std::size_t amount) noexcept {
    used_ -= amount;
    grant();
}

void Room::grant() noexcept {
    while (!waiters_.empty() && fits(waiters_.front()->amount)) {
        Waiter& first = *waiters_.front();
        waiters_.pop_front();
        used_ += first.amount;
        first.granted = true;
        // Only a failing system could refuse, and then the waiter would go on at its deadline, granted all the same.
        try {
            first.timer.cancel();
        } catch (...) {
        }
    }
}

}  // namespace quorvo::service
