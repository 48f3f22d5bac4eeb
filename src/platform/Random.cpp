/*
 * Turns 64 random bits, seeded or from the operating system, into fractions, and picks an index
 * with one.
 */
#include "platform/Random.h"

#include <cmath>
#include <random>

namespace quorvo {

namespace {

double unitInterval(std::uint64_t bits) {
    // Keeps the top 53 bits, which a double holds exactly; rounding all 64 could give 1.
    return std::ldexp(static_cast<double>(bits >> 11), -53);
}

}  // namespace

double SeededRandom::next() {
    // SplitMix64: the same sequence on every standard library.
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return unitInterval(bits ^ (bits >> 31));
}

double SecureRandom::next() {
    std::random_device device("/dev/urandom");
    return unitInterval(std::uint64_t{device()} << 32 | device());
}

std::size_t randomPick(Random& random, std::size_t count) {
    // With count 4, a draw of 0.5 gives round(1.5) = 2, and 0.9 gives 3.
    return static_cast<std::size_t>(std::round(random.next() * static_cast<double>(count - 1)));
}

}  // namespace quorvo
