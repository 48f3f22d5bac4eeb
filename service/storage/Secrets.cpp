/*
 * Makes random identifiers, digests and password hashes with libsodium, and compares secrets. The
 * functions that draw, digest or hash start the library themselves, so callers need no set-up.
 * Hashing and checking a password share the same four turns, so together they take at most four
 * times 19 MiB, or 76 MiB.
 */
#include "service/storage/Secrets.h"

#include <sodium.h>

#include <array>
#include <atomic>
#include <stdexcept>

#include "platform/Bytes.h"
#include "service/Turns.h"

namespace quorvo::service {

namespace {

// Argon2id over 19 MiB in two passes: the usual floor, and light enough for a phone.
constexpr unsigned long long hashPasses = 2;
constexpr std::size_t hashMemory = std::size_t{19} << 20;

/// Each hash takes its memory at once, so only four are worked out at a time; the others wait in turn.
Turns hashing(4);

std::atomic<std::uint64_t> checks = 0;

void startSodium() {
    // `sodium_init` returns 1 when it has already run, so this may be repeated; only a negative
    // result is a failure.
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

std::string hexadecimal(ByteView bytes) {
    std::string text(bytes.size() * 2, '\0');
    // The extra one is the string's own terminator, where libsodium writes its closing zero.
    sodium_bin2hex(text.data(), text.size() + 1, bytes.data(), bytes.size());
    return text;
}

std::string randomText(std::size_t byteCount) {
    startSodium();
    Bytes bytes(byteCount);
    randombytes_buf(bytes.data(), bytes.size());
    return hexadecimal(bytes);
}

}  // namespace

std::string randomId() {
    return randomText(12);
}

std::string randomToken() {
    return randomText(32);
}

std::string digest(std::string_view text) {
    startSodium();
    std::array<std::uint8_t, crypto_generichash_BYTES> bytes{};
    crypto_generichash(bytes.data(), bytes.size(), reinterpret_cast<const std::uint8_t*>(text.data()), text.size(),
                       nullptr, 0);
    return hexadecimal(bytes);
}

std::string hashPassword(std::string_view password) {
    startSodium();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    const Turns::Turn turn(hashing);
    // The result carries its own random salt and costs, so the same password hashes differently
    // each time.
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(), hashPasses, hashMemory) != 0) {
        throw std::runtime_error("no memory to hash a password");
    }
    return hash.data();
}

bool passwordMatches(const std::string& hash, std::string_view password) {
    startSodium();
    const Turns::Turn turn(hashing);
    ++checks;
    // Salt and costs are read from the hash itself. A malformed hash or a lack of memory also
    // comes back as false.
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::uint64_t passwordsChecked() {
    return checks;
}

bool sameSecret(std::string_view given, std::string_view expected) {
    // Lengths come first, because `sodium_memcmp` reads the same number of bytes from both.
    return given.size() == expected.size() && sodium_memcmp(given.data(), expected.data(), given.size()) == 0;
}

}  // namespace quorvo::service
