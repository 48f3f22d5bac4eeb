/*
 * Mixes written lines into one buffer per side and turns these into finished, interleaved stereo.
 * play(), repeat() and accompany() all lead to sound(), which has the player's instrument render
 * each note and adds it to both sides at the time secondsAt() gives. The buffers get their length
 * at construction; sound() wraps notes round it in a loop and cuts them off there otherwise.
 * master() comes last: it adds the echo, fades a piece that does not loop and sets the level,
 * leaving the buffers as they are.
 */
#include "Take.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Notation.h"

namespace quorvo::sounds {
namespace {

constexpr double strumSeconds = 0.007;

/// The echoes of a small wooden room: damped comb filters side by side, then all-pass filters that blur them.
/// A loop is sent through twice, so that its start carries the echo of its end.
Samples reverberation(const Samples& dry, std::size_t spread, bool loop) {
    Samples input = dry;
    if (loop) input.insert(input.end(), dry.begin(), dry.end());
    // Echoes of the bass would only muddy the rest.
    float lows = 0;
    for (float& sample : input) {
        lows += 0.035F * (sample - lows);
        sample -= lows;
    }

    Samples wet(input.size());
    for (const std::size_t delay : {1031, 1153, 1289, 1427, 1559, 1693}) {
        Samples line(delay + spread);
        float damped = 0;
        for (std::size_t i = 0; i < input.size(); ++i) {
            // Read before it is overwritten, the slot still holds what went in one line length
            // earlier. The feedback of 0.8 is below 1, so the echoes die away, and the smoothing
            // in `damped` takes more treble from them on each round.
            float& slot = line[i % line.size()];
            wet[i] += slot / 4;
            damped += 0.55F * (slot - damped);
            slot = input[i] + 0.8F * damped;
        }
    }
    for (const std::size_t delay : {521, 337, 113}) {
        Samples line(delay + spread);
        for (std::size_t i = 0; i < wet.size(); ++i) {
            float& slot = line[i % line.size()];
            const float fed = wet[i] + 0.6F * slot;
            wet[i] = slot - 0.6F * fed;
            slot = fed;
        }
    }
    return {wet.end() - std::ssize(dry), wet.end()};
}

void setLevel(Samples& samples, Level level) {
    double energy = 0;
    double peak = 0;
    for (const double sample : samples) {
        energy += sample * sample;
        peak = std::max(peak, std::abs(sample));
    }
    const double loudness = std::sqrt(energy / static_cast<double>(samples.size()));
    // At a loudness of 0.1 and a peak of 0.8, limits of -26 and -11 dB allow gains of about 0.50
    // and 0.35, and the smaller is used. With loudnessDb left at 0 and a negative peakDb the peak
    // decides, as the root mean square cannot exceed the peak.
    const double gain =
        std::min(std::pow(10, level.loudnessDb / 20) / loudness, std::pow(10, level.peakDb / 20) / peak);
    for (float& sample : samples) sample *= static_cast<float>(gain);
}

}  // namespace

Take::Take(const Form& form) : form_(form) {
    sides_.fill(Samples(std::lround(secondsAt(form.beats) * sampleRate)));
}

void Take::play(const Player& player, const std::string& line, double fromBeat) {
    for (const Chord& chord : parseLine(line, form_.beatsPerBar)) {
        sound(player, chord.hertz, fromBeat + chord.beat, chord.beats);
    }
}

void Take::repeat(const Player& player, const std::string& line) {
    const Chord last = parseLine(line, form_.beatsPerBar).back();
    const double length = last.beat + last.beats;
    // The last round is played whole even if it runs past the end. The line needs a length above
    // zero, or the rounds would never get there.
    for (int round = 0; round * length < form_.beats; ++round) play(player, line, round * length);
}

void Take::accompany(const Player& player, const std::string& changes, const std::string& pattern) {
    for (const Chord& chord : parseLine(changes, form_.beatsPerBar)) {
        // Eighths count from the start of the piece, not of the chord, so the pattern runs on
        // across chord changes. No strike is held over a change: a "-" that opens a chord is
        // silent.
        const auto first = static_cast<std::size_t>(2 * chord.beat);
        const auto end = static_cast<std::size_t>(2 * (chord.beat + chord.beats));
        const auto signAt = [&](std::size_t eighth) { return pattern[eighth % pattern.size()]; };
        for (std::size_t eighth = first; eighth < end; ++eighth) {
            const char sign = signAt(eighth);
            if (sign == '-' || sign == '.') continue;
            std::size_t held = 1;
            while (eighth + held < end && signAt(eighth + held) == '-') ++held;
            const double beat = static_cast<double>(eighth) / 2;
            if (sign == 'x') {
                sound(player, chord.hertz, beat, static_cast<double>(held) / 2);
            } else {
                // A plucked note rings on under the next ones, until the chord changes.
                sound(player, {chord.hertz.at(sign - '0')}, beat, std::min(2.0, chord.beat + chord.beats - beat));
            }
        }
    }
}

void Take::sound(const Player& player, const std::vector<double>& chord, double beat, double beats) {
    const double seconds = secondsAt(beat + beats) - secondsAt(beat);
    // Maps the pan to a quarter circle, so that the power of both sides together stays the same:
    // the centre gives each about 0.71, and -1 puts everything on the left.
    const double angle = (player.pan + 1) * std::numbers::pi / 4;
    const std::size_t length = sides_[0].size();
    double start = secondsAt(beat);
    for (const double hertz : chord) {
        // No hand strikes twice alike, and it is lighter off the beat.
        const double touch = 0.85 + 0.15 * static_cast<double>(touch_()) / std::mt19937::max();
        const double level = player.level * touch * (beat == std::floor(beat) ? 1 : 0.85);
        const auto left = static_cast<float>(level * std::cos(angle));
        const auto right = static_cast<float>(level * std::sin(angle));
        auto at = static_cast<std::size_t>(start * sampleRate);
        for (const float sample : player.instrument(hertz, seconds)) {
            if (at >= length && !form_.loop) break;
            sides_[0][at % length] += sample * left;
            sides_[1][at % length] += sample * right;
            ++at;
        }
        start += strumSeconds;
    }
}

double Take::secondsAt(double beat) const {
    const double whole = std::floor(beat);
    const double part = beat - whole;
    // With a swing of 0.64, beat 2.5 moves to 2.64 and 2.75 to 2.82. Whole beats stay where they
    // are, and a swing of 0.5 changes nothing.
    const double swung = part < 0.5 ? 2 * part * form_.swing : 1 - 2 * (1 - part) * (1 - form_.swing);
    return (whole + swung) * 60 / form_.bpm;
}

Samples Take::master(Level level) const {
    const std::size_t length = sides_[0].size();
    const double fadeFrames = std::min(0.6 * sampleRate, static_cast<double>(length) / 2);
    Samples stereo(2 * length);
    for (std::size_t side = 0; side < 2; ++side) {
        // Each side gets the echo of the opposite one, and 29 more frames per delay line on the
        // right make the two echoes differ.
        const Samples wet = reverberation(sides_[1 - side], 29 * side, form_.loop);
        for (std::size_t i = 0; i < length; ++i) {
            const double fade = form_.loop ? 1 : std::min(1.0, static_cast<double>(length - 1 - i) / fadeFrames);
            stereo[2 * i + side] = static_cast<float>((sides_[side][i] + form_.room * wet[i]) * fade * fade);
        }
    }
    // Has to come last, since echo and fade both change the loudness.
    setLevel(stereo, level);
    return stereo;
}

}  // namespace quorvo::sounds
