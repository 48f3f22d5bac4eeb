#pragma once

#include "platform/CredentialStore.h"

namespace quorvo {

struct QuorvoMobileDB;

/// Keeps the protected storage in step with a database's secrets, and asks as little of it as it can: it may be slow.
class CredentialKeeper {
public:
    explicit CredentialKeeper(CredentialStore& store) : store_(store) {}

    /// Asks the storage what it holds.
    void read();
    /// False from a failed read until credentials have been stored.
    bool known() const { return held_.has_value(); }
    /// A field for which nothing is held keeps its value.
    void restore(QuorvoMobileDB& database) const;
    /// Stores them if they have changed. After a failure the next call tries again.
    bool save(const QuorvoMobileDB& database);

private:
    CredentialStore& store_;
    std::optional<Credentials> held_;
    /// A write that failed may have stored a part, so `held_` cannot be trusted to spare the next one.
    bool lastWriteFailed_ = false;
};

}  // namespace quorvo
