/*
 * Computes the notes of each instrument from a pitch in hertz and a length in seconds. Every
 * instrument ends in `shape`, which samples a function of time and multiplies it by an envelope.
 * Struck and plucked ones sum decaying sines through `ring`, the brushes and the flute's breath
 * filter noise with `Hiss`, and the others have formulas of their own. The seed of a `Hiss`
 * depends on how many were made before, so identical output needs the same order of calls.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace quorvo::sounds {
namespace {

constexpr double pi = std::numbers::pi;

double sine(double cycles) {
    return std::sin(2 * pi * cycles);
}

/// Rises smoothly from 0 to 1 as `x` does.
double ease(double x) {
    return 0.5 - 0.5 * std::cos(pi * std::clamp(x, 0.0, 1.0));
}

/// In seconds. Every note starts and ends at zero, so none can click.
struct Envelope {
    double attack;
    double hold;
    double release;
};

template <typename Wave>
Samples shape(Envelope envelope, Wave wave) {
    // The attack lies within the hold and adds nothing: an electric piano note of 1 s lasts 1.18
    // s.
    const double length = envelope.hold + envelope.release;
    Samples samples(static_cast<std::size_t>(length * sampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // The wave is called once for each sample, in order of time, which `Hiss` relies on
        // because every call moves its filter on. The last factor stays 1 until the hold is over.
        samples[i] = static_cast<float>(wave(t) * ease(t / envelope.attack) * ease((length - t) / envelope.release));
    }
    return samples;
}

/// One mode of a struck or plucked body.
struct Partial {
    double ratio;
    double level;
    double decaySeconds;
};

double ring(const std::vector<Partial>& partials, double hertz, double t) {
    double sum = 0;
    for (const Partial& partial : partials) {
        const double frequency = hertz * partial.ratio;
        // Judged by the final pitch, so high notes lose their upper modes: at 1500 Hz the
        // marimba's 9.9 would be 14850 Hz and is left out.
        if (frequency < 12000) sum += partial.level * std::exp(-t / partial.decaySeconds) * sine(frequency * t);
    }
    return sum;
}

Samples strike(const std::vector<Partial>& partials, double hertz, Envelope envelope) {
    return shape(envelope, [&](double t) { return ring(partials, hertz, t); });
}

/// A string plucked at a fifth of its length; the higher a harmonic, the sooner it dies.
std::vector<Partial> pluckedString(int harmonics, double decaySeconds) {
    std::vector<Partial> partials;
    for (int n = 1; n <= harmonics; ++n) {
        // The square term sharpens the upper harmonics as stiffness does in a real string: the
        // tenth sounds at 10.05 times the pitch. The third dies in half the time of the first.
        partials.push_back({n * (1 + 0.00005 * n * n), std::sin(n * pi * 0.19) / std::pow(n, 1.5),
                            decaySeconds / (1 + 0.5 * (n - 1))});
    }
    return partials;
}

/// White noise through a band-pass filter. Each one gets its own seed, the same on every run.
class Hiss {
public:
    explicit Hiss(double hertz) : tuning_(2 * std::sin(pi * hertz / sampleRate)) {
        static unsigned made = 0;
        random_.seed(++made);
    }

    double operator()() {
        // Scaled by hand to -1 to 1. The standard fixes the numbers of mt19937 but not those of
        // its distributions, which may differ between libraries.
        const double white = 2.0 * static_cast<double>(random_()) / std::mt19937::max() - 1;
        // The low band takes the previous band value and the new band takes the fresh low one;
        // swapping the lines would change the filter.
        low_ += tuning_ * band_;
        band_ += tuning_ * (white - low_ - 0.8 * band_);
        return band_;
    }

private:
    std::mt19937 random_;
    double tuning_;
    double low_ = 0;
    double band_ = 0;
};

}  // namespace

Samples electricPiano(double hertz, double seconds) {
    return shape({0.004, seconds, 0.18}, [=](double t) {
        // Shifts the phase of the tone by its own sine, by 0.3 of a cycle at the stroke and 0.1
        // later, so that a note starts bright and mellows.
        const double bark = (0.1 + 0.2 * std::exp(-t / 0.25)) * sine(hertz * t);
        const double tine = 0.05 * std::exp(-t / 0.05) * sine(7 * hertz * t);
        return 0.8 * std::exp(-t / 1.3) * sine(hertz * t + bark) + tine;
    });
}

Samples guitar(double hertz, double seconds) {
    return strike(pluckedString(14, 0.9), hertz, {0.003, seconds, 0.3});
}

Samples doubleBass(double hertz, double seconds) {
    // Rich in overtones, which are all that a phone's speaker can play of it.
    return strike(pluckedString(8, 0.8), hertz, {0.008, seconds * 0.9, 0.09});
}

Samples vibraphone(double hertz, double seconds) {
    const std::vector<Partial> bar{{1, 0.8, 1.2}, {4, 0.14, 0.3}, {10, 0.03, 0.06}};
    // The volume swings between 0.72 and 1, 4.6 times a second.
    return shape({0.003, seconds, 0.5}, [&](double t) { return ring(bar, hertz, t) * (0.86 + 0.14 * sine(4.6 * t)); });
}

Samples marimba(double hertz, double /*seconds*/) {
    return strike({{1, 1, 0.22}, {4, 0.25, 0.05}, {9.9, 0.05, 0.015}}, hertz, {0.002, 0.5, 0.4});
}

Samples celesta(double hertz, double seconds) {
    return strike({{1, 0.8, 0.7}, {2, 0.16, 0.4}, {3.01, 0.07, 0.2}, {5.4, 0.04, 0.06}}, hertz, {0.002, seconds, 0.7});
}

Samples flute(double hertz, double seconds) {
    Hiss breath(2 * hertz);
    return shape({0.05, seconds * 0.85, 0.12}, [&](double t) {
        // Vibrato by bending time: 0.13 ms either way, 5 times a second, moves the pitch by about
        // 0.4%, and it grows over the first half second.
        const double cycles = hertz * (t + 0.00013 * ease(t / 0.5) * sine(5 * t));
        return 0.55 * sine(cycles) + 0.13 * sine(2 * cycles) + 0.05 * sine(3 * cycles) + 0.04 * breath();
    });
}

Samples pad(double hertz, double seconds) {
    return shape({0.6, seconds, 0.9}, [=](double t) {
        double sum = 0;
        // Two voices 0.2% below and above the pitch beat slowly against each other: 500 Hz becomes
        // 499 and 501, two beats a second.
        for (int n = 1; n <= 5; ++n) sum += (sine(n * hertz * 0.998 * t) + 0.6 * sine(n * hertz * 1.002 * t)) / (n * n);
        return 0.35 * sum;
    });
}

Samples woodblock(double hertz, double /*seconds*/) {
    return strike({{1, 0.8, 0.016}, {1.58, 0.35, 0.009}, {2.6, 0.2, 0.005}}, hertz, {0.0007, 0.05, 0.04});
}

Samples softDrum(double hertz, double /*seconds*/) {
    // The bent time makes the pitch start at twice `hertz` and fall to it within a few hundredths
    // of a second.
    return shape({0.003, 0.2, 0.1},
                 [=](double t) { return std::exp(-t / 0.08) * sine(hertz * (t + 0.02 * (1 - std::exp(-t / 0.02)))); });
}

Samples brushTap(double hertz, double /*seconds*/) {
    return shape({0.004, 0.1, 0.08}, [hiss = Hiss(hertz)](double t) mutable { return std::exp(-t / 0.04) * hiss(); });
}

Samples brushSweep(double hertz, double seconds) {
    // The attack is as long as the hold, so the sound swells and fades with no steady part, and
    // lasts `seconds` in all.
    return shape({0.6 * seconds, 0.6 * seconds, 0.4 * seconds},
                 [hiss = Hiss(hertz)](double) mutable { return hiss(); });
}

}  // namespace quorvo::sounds
