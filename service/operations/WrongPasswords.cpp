#include "service/operations/WrongPasswords.h"

#include <algorithm>

namespace quorvo::service {

WrongPasswords::WrongPasswords() {
    // Room for every address from the start, so that no try ever waits for the table to grow.
    index_.reserve(mostAddresses + 1);
}

void WrongPasswords::Tries::dropOld(Instant now) {
    const auto left = std::find_if(moments.begin(), moments.begin() + count,
                                   [now](std::int64_t moment) { return moment > now.ms - windowMs; });
    const auto gone = static_cast<std::size_t>(left - moments.begin());
    std::copy(moments.begin() + gone, moments.begin() + count, moments.begin());
    count -= gone;
}

void WrongPasswords::Tries::add(Instant moment) {
    if (count == moments.size()) {
        std::copy(moments.begin() + 1, moments.end(), moments.begin());
        --count;
    }
    // Calls that began at once may come in either order.
    std::size_t at = count;
    for (; at > 0 && moments[at - 1] > moment.ms; --at) moments[at] = moments[at - 1];
    moments[at] = moment.ms;
    ++count;
}

void WrongPasswords::Tries::remove(Instant moment) {
    const auto end = moments.begin() + count;
    const auto found = std::find(moments.begin(), end, moment.ms);
    if (found == end) return;
    std::copy(found + 1, end, found);
    --count;
}

std::optional<WrongPasswords::Try> WrongPasswords::take(const std::string& address, Instant now) {
    const std::scoped_lock lock(mutex_);
    Tries& tries = touch(address);
    tries.dropOld(now);
    if (tries.count >= mostInWindow) return std::nullopt;
    tries.add(now);
    return Try{.address = address, .moment = now, .era = tries.era};
}

void WrongPasswords::forget(const std::string& address) {
    const std::scoped_lock lock(mutex_);
    if (const auto found = index_.find(address); found != index_.end()) erase(found->second);
}

void WrongPasswords::giveBack(const Try& attempt) {
    const std::scoped_lock lock(mutex_);
    const auto found = index_.find(attempt.address);
    // Forgotten or let go meanwhile, and so no longer counted.
    if (found == index_.end() || found->second->era != attempt.era) return;
    found->second->remove(attempt.moment);
    if (found->second->count == 0) erase(found->second);
}

std::size_t WrongPasswords::addresses() const {
    const std::scoped_lock lock(mutex_);
    return order_.size();
}

WrongPasswords::Tries& WrongPasswords::touch(const std::string& address) {
    if (const auto found = index_.find(address); found != index_.end()) {
        order_.splice(order_.end(), order_, found->second);
        return *found->second;
    }
    if (order_.size() >= mostAddresses) erase(order_.begin());
    Tries& tries = order_.emplace_back(Tries{.address = address, .era = nextEra_++});
    index_.emplace(tries.address, std::prev(order_.end()));
    return tries;
}

void WrongPasswords::erase(Order::iterator tries) {
    index_.erase(tries->address);
    order_.erase(tries);
}

}  // namespace quorvo::service
