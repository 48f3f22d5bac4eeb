#pragma once

#include <future>
#include <string>

/// The system's key store. Requests run in order on a thread of their own: waiting for one in a nested event loop
/// would let frames and replies run in the middle of a database write.
namespace quorvo::keychain {

struct Answer {
    enum class Outcome {
        Done,
        NoEntry,  ///< The store is open and does not hold the entry.
        Failed,   ///< There is no store, or it is locked, or it refused.
    };
    Outcome outcome = Outcome::Failed;
    std::string secret;
};

/// May never become ready: a locked store waits for its user.
using Request = std::shared_future<Answer>;

Request read(const std::string& entry);
Request write(const std::string& entry, const std::string& secret);

}  // namespace quorvo::keychain
