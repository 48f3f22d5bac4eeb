#pragma once

#include <array>
#include <random>
#include <string>

#include "Instruments.h"

namespace quorvo::sounds {

struct Player {
    Instrument instrument;
    double level;
    double pan = 0;  ///< -1 is left, 1 right.
};

struct Form {
    double bpm;
    double beats;  ///< The length of the whole.
    int beatsPerBar = 4;
    double swing = 0.5;  ///< Where in the beat the second eighth falls.
    /// What rings past the end of a loop sounds at its start, so it has no seam. Anything else is faded at its end.
    bool loop = true;
    double room = 0.25;  ///< How much reverberation.
};

/// Music is set to a common loudness, short sounds to a peak. Both in dB below full scale; the lower result holds.
struct Level {
    double loudnessDb = 0;
    double peakDb = 0;
};

/// A stereo recording that players add their lines to.
class Take {
public:
    explicit Take(const Form& form);

    /// Plays a line (Notation.h) once, from `fromBeat`.
    void play(const Player& player, const std::string& line, double fromBeat = 0);
    /// Plays a line again and again to the end.
    void repeat(const Player& player, const std::string& line);
    /// Plays the chords of `changes` to a pattern with one sign per eighth: "x" strikes the chord, a digit plucks
    /// that note of it (0 is the first), "-" holds and "." rests.
    void accompany(const Player& player, const std::string& changes, const std::string& pattern);

    /// The finished recording, left and right interleaved.
    Samples master(Level level) const;

private:
    void sound(const Player& player, const std::vector<double>& chord, double beat, double beats);
    double secondsAt(double beat) const;

    Form form_;
    std::array<Samples, 2> sides_;
    std::mt19937 touch_;
};

}  // namespace quorvo::sounds
