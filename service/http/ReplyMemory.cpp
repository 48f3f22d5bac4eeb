#include "service/http/ReplyMemory.h"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <utility>

namespace quorvo::service {

ReplyMemory::Share::Share(Share&& other) noexcept
    : memory_(std::exchange(other.memory_, nullptr)), bytes_(other.bytes_) {}

ReplyMemory::Share::~Share() {
    if (memory_) memory_->release(bytes_);
}

ReplyMemory::Share ReplyMemory::take(std::size_t bytes) {
    used_ += bytes;
    return {*this, bytes};
}

boost::asio::awaitable<std::optional<ReplyMemory::Share>> ReplyMemory::waitFor(
    std::size_t bytes, std::chrono::steady_clock::time_point deadline) {
    // Named, since a temporary handed to co_return is not always destroyed just once.
    std::optional<Share> given;
    if (waiters_.empty() && fits(bytes)) {
        given.emplace(take(bytes));
        co_return given;
    }
    boost::asio::steady_timer timer(co_await boost::asio::this_coro::executor, deadline);
    Waiter waiter{bytes, timer};
    // Leaves the queue however the wait ends, even when the server goes meanwhile.
    struct Leave {
        ReplyMemory& memory;
        Waiter& waiter;
        std::list<Waiter*>::iterator place;
        ~Leave() {
            if (waiter.granted) return;
            memory.waiters_.erase(place);
            memory.grant();
        }
    } leave{*this, waiter, waiters_.insert(waiters_.end(), &waiter)};
    co_await timer.async_wait(boost::asio::as_tuple(boost::asio::use_awaitable));
    // Granted in full already.
    if (waiter.granted) given.emplace(*this, bytes);
    co_return given;
}

void ReplyMemory::release(std::size_t bytes) noexcept {
    used_ -= bytes;
    grant();
}

void ReplyMemory::grant() noexcept {
    while (!waiters_.empty() && fits(waiters_.front()->bytes)) {
        Waiter& first = *waiters_.front();
        waiters_.pop_front();
        used_ += first.bytes;
        first.granted = true;
        // Only a failing system could refuse, and then the waiter would go on at its deadline, granted all the same.
        try {
            first.timer.cancel();
        } catch (...) {
        }
    }
}

}  // namespace quorvo::service
