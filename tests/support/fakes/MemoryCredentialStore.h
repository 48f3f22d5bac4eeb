/*
 * Keeps the credentials in a field and lets a test switch reading and writing off separately.
 */
#pragma once

#include "platform/CredentialStore.h"

namespace quorvo {

/// A credential storage that can be locked.
class MemoryCredentialStore final : public CredentialStore {
public:
    Credentials held;
    bool readable = true;
    bool writable = true;
    int writes = 0;

    std::optional<Credentials> read() override { return readable ? std::optional(held) : std::nullopt; }
    bool write(const Credentials& credentials) override {
        // Counted before the check, so refused attempts are included.
        ++writes;
        if (writable) held = credentials;
        return writable;
    }
};

}  // namespace quorvo
