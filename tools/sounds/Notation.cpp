/*
 * Turns a line of note names into chords with a start, a length and pitches in hertz, and throws
 * if the bars do not add up.
 */
#include "Notation.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace quorvo::sounds {
namespace {

double hertzOf(const std::string& note) {
    // The index in this string is the number of semitones above C; the dashes stand for the black
    // keys. Bb4 gives 11 - 1 - 9 = 1, one semitone above A4, or about 466 Hz.
    const auto step = std::string_view("C-D-EF-G-A-B").find(note.at(0));
    if (step == std::string_view::npos) throw std::invalid_argument("not a note: " + note);
    const int accidental = note.at(1) == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    const int octave = note.back() - '0';
    const int semitonesFromA4 = 12 * (octave - 4) + static_cast<int>(step) + accidental - 9;
    return 440 * std::exp2(semitonesFromA4 / 12.0);
}

}  // namespace

std::vector<Chord> parseLine(const std::string& line, int beatsPerBar) {
    std::vector<Chord> chords;
    double beat = 0;
    double beats = 1;
    std::istringstream words(line);
    for (std::string word; words >> word;) {
        if (word == "|") {
            // The exact comparison works because lengths such as .25 or 1.5 are exact in binary.
            // Rounded thirds of a beat could miss the bar line.
            if (std::fmod(beat, beatsPerBar) != 0) throw std::invalid_argument("a bar does not add up in: " + line);
            continue;
        }
        const auto colon = word.find(':');
        if (colon != std::string::npos) beats = std::stod(word.substr(colon + 1));
        Chord& chord = chords.emplace_back(Chord{beat, beats, {}});
        std::istringstream notes(word.substr(0, colon));
        for (std::string note; std::getline(notes, note, '+');) {
            if (note != "r") chord.hertz.push_back(hertzOf(note));
        }
        beat += beats;
    }
    return chords;
}

}  // namespace quorvo::sounds
