#pragma once

#include <optional>
#include <string>

namespace quorvo {

/// What must never stand in the database file. An empty text means that nothing is held.
struct Credentials {
    std::string token;
    std::string userPassword;
    std::string userSessionId;
    bool operator==(const Credentials&) const = default;
};

/// The device's protected credential storage.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;
    /// Absent when the storage is locked or does not answer, which is not the same as holding nothing.
    virtual std::optional<Credentials> read() = 0;
    /// False when they could not be stored.
    virtual bool write(const Credentials& credentials) = 0;
};

}  // namespace quorvo
