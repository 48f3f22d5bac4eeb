#pragma once

// The remoting header that says who calls: the app sets it on a connection, and the service checks it against the role
// of each method.

namespace quorvo::credentialsHeader {

inline constexpr const char* name = "Credentials";
/// A member: the developer token or the session token.
inline constexpr const char* userId = "userid";
/// A member: the service password or the clock text.
inline constexpr const char* password = "password";

}  // namespace quorvo::credentialsHeader
