#pragma once

#include <string>
#include <vector>

namespace quorvo::sounds {

/// Pitches that start together; none for a rest.
struct Chord {
    double beat = 0;
    double beats = 0;
    std::vector<double> hertz;
};

/// Reads a line such as "C5:1.5 Bb4:.5 r:1 E4+G4 | F#4:4". After the colon stands the length in beats, which holds
/// until the next one; "r" is a rest. Throws unless every "|" falls on a bar line.
std::vector<Chord> parseLine(const std::string& line, int beatsPerBar);

}  // namespace quorvo::sounds
