#pragma once

#include <cstddef>
#include <cstdint>

namespace quorvo {

class Random {
public:
    virtual ~Random() = default;
    /// Uniform in [0, 1).
    virtual double next() = 0;
};

/// Repeatable from its seed; for the game, never for secrets.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
    double next() override;

private:
    std::uint64_t state_;
};

/// The operating system's unpredictable source.
class SecureRandom final : public Random {
public:
    double next() override;
};

/// The game's pick of one among `count` (at least 1). The first and the last come half as often as the others.
std::size_t randomPick(Random& random, std::size_t count);

}  // namespace quorvo
