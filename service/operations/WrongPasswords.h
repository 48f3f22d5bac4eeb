#pragma once

#include <array>
#include <boost/intrusive/set.hpp>
#include <cstdint>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/Clock.h"

namespace quorvo::service {

/// The wrong passwords lately given for each address of an account, which bound how fast anybody can guess one. Each
/// try costs the same however many addresses are held. Beyond a bound the address tried least lately is let go; those
/// that had their share when last tried go only once no other is left, the one whose lock ends first first, so that an
/// address locked now is the last to go. Safe on any thread.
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
    /// The try came to no verdict, or the address has no account: it counts for nothing, and an address left without
    /// tries gives its place back.
    void giveBack(const Try& attempt);

    /// How many addresses are held.
    std::size_t addresses() const;

private:
    struct Tries {
        std::string address;
        /// Oldest first; never more than the window allows, since a try beyond them is refused.
        std::array<std::int64_t, mostInWindow> moments{};
        std::size_t count = 0;
        std::uint64_t era = 0;
        /// Linked while the address is locked. Its tries do not change meanwhile, since they order it among the
        /// others.
        boost::intrusive::set_member_hook<> lock;

        /// Lets go of the moments that have left the window which ends now.
        void dropOld(Instant now);
        /// Only below the window's share.
        void add(Instant moment);
        void remove(Instant moment);
        /// When the oldest of a full window's tries leaves it.
        std::int64_t lockEnds() const { return moments.front() + windowMs; }
    };
    using Held = std::list<Tries>;
    struct LockEndsSooner {
        bool operator()(const Tries& one, const Tries& other) const { return one.lockEnds() < other.lockEnds(); }
    };
    using Locks = boost::intrusive::multiset<
        Tries, boost::intrusive::member_hook<Tries, boost::intrusive::set_member_hook<>, &Tries::lock>,
        boost::intrusive::compare<LockEndsSooner>>;

    /// Files the address's tries, taken out of the locks, among the open or the locked ones as their count says,
    /// as the latest tried.
    void place(Held::iterator tries, bool wasLocked);
    /// Lets an address go when the record is full: the least lately tried of the open ones, or when every one is
    /// locked, the one whose lock ends first, which may have ended already.
    void makeRoom();
    void erase(Held::iterator tries);

    mutable std::mutex mutex_;
    /// Addresses with room for another try, least lately tried first.
    Held open_;
    /// Addresses that had their share when last tried, in no order of their own.
    Held locked_;
    /// Those of `locked_`, the lock that ends first first.
    Locks locks_;
    /// Its keys are the addresses held in the two lists, whose nodes stay where they are when moved between them.
    std::unordered_map<std::string_view, Held::iterator> index_;
    std::uint64_t nextEra_ = 1;
};

}  // namespace quorvo::service
