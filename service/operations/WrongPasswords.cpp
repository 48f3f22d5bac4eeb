/*
 * Keeps a sliding ten-minute count of wrong tries per address and refuses more once ten stand in
 * it. `take` books a try before its password is checked; the caller lets it stand, withdraws it
 * with `giveBack` or clears the address with `forget`. One mutex guards the lists, the index and
 * the ordered locks, which change together: an address sits in `open_` alone, or in both `locked_`
 * and `locks_`.
 */
#include "service/operations/WrongPasswords.h"

#include <algorithm>

namespace quorvo::service {

WrongPasswords::WrongPasswords() {
    // Room for every address from the start, so that no try ever waits for the table to grow.
    index_.reserve(mostAddresses + 1);
}

void WrongPasswords::Tries::dropOld(Instant now) {
    // A moment exactly one window old goes too: with now at 700000 the bound is 100000, and a
    // moment of 100000 is dropped. `take` ends a lock at that same instant, so at least one slot
    // is free again before `add` writes.
    const auto left = std::find_if(moments.begin(), moments.begin() + count,
                                   [now](std::int64_t moment) { return moment > now.ms - windowMs; });
    const auto gone = static_cast<std::size_t>(left - moments.begin());
    std::copy(moments.begin() + gone, moments.begin() + count, moments.begin());
    count -= gone;
}

void WrongPasswords::Tries::add(Instant moment) {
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
    Held::iterator tries;
    if (const auto found = index_.find(address); found != index_.end()) {
        tries = found->second;
    } else {
        makeRoom();
        tries = open_.insert(open_.end(), Tries{.address = address, .era = nextEra_++});
        // The key is a view, so it must point into the list node's own string, not the caller's.
        index_.emplace(tries->address, tries);
    }
    const bool wasLocked = tries->lock.is_linked();
    if (wasLocked) {
        if (now.ms < tries->lockEnds()) return std::nullopt;
        // The set is ordered by the oldest moment, so the entry leaves it before `dropOld` changes
        // that moment.
        locks_.erase(locks_.iterator_to(*tries));
    }
    tries->dropOld(now);
    tries->add(now);
    place(tries, wasLocked);
    return Try{.address = address, .moment = now, .era = tries->era};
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
    const Held::iterator tries = found->second;
    const bool wasLocked = tries->lock.is_linked();
    if (wasLocked) locks_.erase(locks_.iterator_to(*tries));
    tries->remove(attempt.moment);
    place(tries, wasLocked);
    if (tries->count == 0) erase(tries);
}

std::size_t WrongPasswords::addresses() const {
    const std::scoped_lock lock(mutex_);
    return open_.size() + locked_.size();
}

void WrongPasswords::place(Held::iterator tries, bool wasLocked) {
    Held& from = wasLocked ? locked_ : open_;
    if (tries->count < mostInWindow) {
        open_.splice(open_.end(), from, tries);
        return;
    }
    locked_.splice(locked_.end(), from, tries);
    locks_.insert(*tries);
}

void WrongPasswords::makeRoom() {
    if (open_.size() + locked_.size() < mostAddresses) return;
    if (!open_.empty()) {
        erase(open_.begin());
        return;
    }
    erase(index_.at(locks_.begin()->address));
}

void WrongPasswords::erase(Held::iterator tries) {
    // Read before the unlinking, after which it would be false and the wrong list would be picked
    // below.
    const bool locked = tries->lock.is_linked();
    if (locked) locks_.erase(locks_.iterator_to(*tries));
    // The key views the node's string, so the index entry goes before the node.
    index_.erase(tries->address);
    (locked ? locked_ : open_).erase(tries);
}

}  // namespace quorvo::service
