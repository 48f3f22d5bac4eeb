#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/Clock.h"

namespace quorvo::service {

/// The wrong passwords lately given for each address, which bound how fast anybody can guess one. Safe on any thread.
class WrongPasswords {
public:
    static constexpr std::size_t mostInWindow = 10;
    static constexpr std::int64_t windowMs = 10 * 60 * 1000;

    /// True once the address has had its share of wrong passwords in the window that ends now: until the oldest of
    /// them leaves it, no password is checked for the address.
    bool exhausted(const std::string& address, Instant now);
    void count(const std::string& address, Instant now);
    /// The right password was given.
    void forget(const std::string& address);

private:
    /// Of the moments of an address, those still in the window.
    static void dropOld(std::deque<Instant>& moments, Instant now);

    std::mutex mutex_;
    std::unordered_map<std::string, std::deque<Instant>> moments_;
};

}  // namespace quorvo::service
