#include "service/operations/WrongPasswords.h"

namespace quorvo::service {

namespace {

/// Beyond this many addresses, those whose moments have all left the window are let go.
constexpr std::size_t addressesKept = 4096;

}  // namespace

void WrongPasswords::dropOld(std::deque<Instant>& moments, Instant now) {
    while (!moments.empty() && moments.front().ms <= now.ms - windowMs) moments.pop_front();
}

bool WrongPasswords::exhausted(const std::string& address, Instant now) {
    const std::scoped_lock lock(mutex_);
    const auto found = moments_.find(address);
    if (found == moments_.end()) return false;
    dropOld(found->second, now);
    return found->second.size() >= mostInWindow;
}

void WrongPasswords::count(const std::string& address, Instant now) {
    const std::scoped_lock lock(mutex_);
    if (moments_.size() >= addressesKept) {
        std::erase_if(moments_, [now](const auto& entry) {
            return entry.second.empty() || entry.second.back().ms <= now.ms - windowMs;
        });
    }
    std::deque<Instant>& moments = moments_[address];
    moments.push_back(now);
    // Only the latest few can decide.
    if (moments.size() > mostInWindow) moments.pop_front();
}

void WrongPasswords::forget(const std::string& address) {
    const std::scoped_lock lock(mutex_);
    moments_.erase(address);
}

}  // namespace quorvo::service
