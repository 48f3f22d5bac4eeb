#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvo::service {

/// 24 hexadecimal digits that nobody can guess.
std::string randomId();
std::string randomToken();

/// A quick one-way digest in hexadecimal; not for passwords.
std::string digest(std::string_view text);

std::string hashPassword(std::string_view password);
bool passwordMatches(const std::string& hash, std::string_view password);
/// How many passwords this process has checked against a hash, which is what each guess costs.
std::uint64_t passwordsChecked();

/// Compares in a time that does not tell where the two differ.
bool sameSecret(std::string_view given, std::string_view expected);

}  // namespace quorvo::service
