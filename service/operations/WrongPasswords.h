#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/Clock.h"

namespace quorvo::service {

/// The wrong passwords lately given for each address, which bound how fast anybody can guess one. Each try costs the
/// same however many addresses are held, and those tried least lately are let go beyond a bound. Safe on any thread.
class WrongPasswords {
public:
    static constexpr std::size_t mostInWindow = 10;
    static constexpr std::int64_t windowMs = 10 * 60 * 1000;
    static constexpr std::size_t mostAddresses = 65536;

    WrongPasswords();

    /// A try at an address's password, counted as wrong from the moment it is taken.
    struct Try {
        std::string address;
        Instant moment;
        /// Tells the tries counted before the address was last forgotten from those after.
        std::uint64_t era = 0;
    };

    /// Counts a wrong try at the address before its password is checked, so that however many tries come at once no
    /// more are checked than the window allows. None once the address has had its share in the window that ends now:
    /// until the oldest of them leaves it, no password is checked for the address, and a refused try counts for
    /// nothing.
    std::optional<Try> take(const std::string& address, Instant now);
    /// The right password was given: the wrong ones of the address are forgotten.
    void forget(const std::string& address);
    /// The try came to no verdict, and counts for nothing.
    void giveBack(const Try& attempt);

    /// How many addresses are held.
    std::size_t addresses() const;

private:
    struct Tries {
        std::string address;
        /// Oldest first; only the latest few can decide.
        std::array<std::int64_t, mostInWindow> moments{};
        std::size_t count = 0;
        std::uint64_t era = 0;

        /// Lets go of the moments that have left the window which ends now.
        void dropOld(Instant now);
        void add(Instant moment);
        void remove(Instant moment);
    };
    /// Least lately tried first.
    using Order = std::list<Tries>;

    /// The address's tries, made the latest tried; a new one may let the least lately tried go.
    Tries& touch(const std::string& address);
    void erase(Order::iterator tries);

    mutable std::mutex mutex_;
    Order order_;
    /// Its keys are the addresses held in `order_`, whose nodes stay where they are.
    std::unordered_map<std::string_view, Order::iterator> index_;
    std::uint64_t nextEra_ = 1;
};

}  // namespace quorvo::service
