#pragma once

#include <vector>

namespace quorvo::sounds {

constexpr int sampleRate = 44100;

using Samples = std::vector<float>;

/// Plays one note that is held for `seconds`; the result runs on until the note has died away.
using Instrument = Samples (*)(double hertz, double seconds);

Samples electricPiano(double hertz, double seconds);
Samples guitar(double hertz, double seconds);
Samples doubleBass(double hertz, double seconds);
Samples vibraphone(double hertz, double seconds);
Samples marimba(double hertz, double seconds);
Samples celesta(double hertz, double seconds);
Samples flute(double hertz, double seconds);
Samples pad(double hertz, double seconds);
Samples woodblock(double hertz, double seconds);
Samples softDrum(double hertz, double seconds);

// For these two the pitch is the centre of their hiss.
Samples brushTap(double hertz, double seconds);
Samples brushSweep(double hertz, double seconds);

}  // namespace quorvo::sounds
