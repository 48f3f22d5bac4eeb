/*
 * Composes nine stereo pieces from note lines in text form and returns them as named samples. Each
 * piece's function sets up its own Take with a tempo and a length, lets players add their lines to
 * it, and ends with master(), which adds the room and sets the level, so all lines must be in
 * before that call. Their order matters a little too: every note draws its touch from the Take's
 * random sequence, so adding or moving a line alters the touch of the notes played after it. No
 * state passes from one piece to another.
 */
#include "Pieces.h"
#include "Take.h"

namespace quorvo::sounds {
namespace {

// The gain is the smaller of the two that these limits ask for, so a piece with sharp peaks ends
// up quieter than -26 dB.
constexpr Level background{.loudnessDb = -26, .peakDb = -11};

// The second value is the level in the mix, the third the pan; without a third the player stands
// in the centre. Levels count only against each other within a piece, because master() scales the
// whole.
constexpr Player bass{doubleBass, 0.75};
constexpr Player piano{electricPiano, 0.15, -0.35};
constexpr Player strings{guitar, 0.24, -0.4};
constexpr Player vibes{vibraphone, 0.5, 0.25};
constexpr Player mallets{marimba, 0.6, 0.25};
constexpr Player bells{celesta, 0.42, 0.3};
constexpr Player wind{flute, 0.42, 0.2};
constexpr Player haze{pad, 0.09};
constexpr Player taps{brushTap, 0.17, 0.45};
constexpr Player sweeps{brushSweep, 0.03, -0.2};
constexpr Player rim{woodblock, 0.13, 0.5};
constexpr Player drum{softDrum, 0.3};

void swingBrushes(Take& take) {
    // Both lines last two beats, half a bar of four, so neither can end in a "|": parseLine()
    // would throw. The second C8 stands at beat 1.5 and is the stroke that a piece's swing delays.
    take.repeat(taps, "C8:1 G7:.5 C8");
    take.repeat(sweeps, "C7:1 F7");
}

/// The house call, five notes for the five keys, over a cadence. As long as the intro's animation.
Samples intro() {
    // Seven beats at 120 make 3.5 seconds. As this is no loop, master() fades the last 0.6
    // seconds, from about beat 5.8 on.
    Take take({.bpm = 120, .beats = 7, .loop = false, .room = 0.35});
    take.play(vibes, "C5:.5 F5 G5 A5:1 G5:.5 C6:3");
    take.play(piano, "Bb3+D4+F4+A4:1.5 Bb3+D4+E4+A4:2 A3+C4+E4+G4:3");
    take.play(bass, "G2:1.5 C2:1 E2 F2:3");
    // Steps of a quarter beat from 3.75 reach the G6 at beat 4.75, while the vibes still hold the
    // C6 they struck at beat 3.
    take.play({celesta, 0.16, -0.4}, "F5:.25 A5 C6 E6 G6:1.5", 3.75);
    take.play(sweeps, "F7:2", 2);
    take.play(drum, "F2", 3.5);
    return take.master({.loudnessDb = -23, .peakDb = -10});
}

/// Home: an easy swing in F that opens with the house call.
Samples home() {
    // 32 beats at 96 last 20 seconds. The swing puts the second eighth 0.4 seconds into a beat of
    // 0.625.
    Take take({.bpm = 96, .beats = 32, .swing = 0.64});
    take.play(vibes,
              "C5:.5 F5 G5 A5:1.5 C6:1 | A5:1.5 F5:.5 D5:1 r | Bb4:.5 D5 F5 A5:1.5 G5:1 | E5:3 r:1 | "
              "C5:.5 E5 G5 A5:1.5 G5:1 | F#5:1.5 A5:.5 C6:1 A5 | Bb5:1 A5:.5 G5:1.5 D5:1 | E5:1 G5:2 r:1 |");
    // The sixteen signs span two bars, so the strikes fall at beats 0, 1.5, 5 and 6.5 of each
    // pair, and every second chord is first heard one beat after its bar begins.
    take.accompany(piano,
                   "A3+C4+E4+G4:4 F3+A3+C4+E4 F3+A3+Bb3+D4 E3+A3+Bb3+D4 G3+A3+C4+E4 F#3+A3+C4+E4 F3+A3+Bb3+D4 "
                   "E3+G3+Bb3+D4",
                   "x-.x---...x-.x-.");
    take.play(bass,
              "F2 A2 C3 E2 | D2 F2 A2 F#2 | G2 Bb2 D3 B2 | C3 G2 E2 Bb2 | "
              "A2 C3 A2 E2 | D2 F#2 A2 F#2 | G2 A2 Bb2 B2 | C3 Bb2 G2 E2 |");
    swingBrushes(take);
    return take.master(background);
}

/// The logo's jingle: a bright idea, tiptoeing up and tumbling down.
Samples logoJingle() {
    Take take({.bpm = 132, .beats = 12, .swing = 0.6});
    take.play(mallets, "G4:.5 C5 E5 G5 r F#5 G5:1 | A5:.5 F5 D5 A4 B4 D5 F5 B5 | C6:1 G5:.5 C6 r:2 |");
    // Starts together with the mallets' last C6 and runs on into their rest.
    take.play({celesta, 0.2, -0.3}, "C6:.25 E6 G6 C7:1", 9.5);
    // The ":2" holds for the last chord too, so the strings stop at beat 10, where the mallets
    // begin their rest. The pattern strikes the second eighth of each beat.
    take.accompany(strings, "G3+C4+E4:4 A3+D4+F4:2 G3+B3+F4 G3+C4+E4", ".x");
    take.play(bass, "C2 G2 E2 G2 | F2 D2 G2 B2 | C3 G2:.5 C2:1.5 r:1 |");
    take.play(rim, "r E6 r C6 | r E6 r C6 | E6 C6:.5 E6");
    return take.master(background);
}

/// The play menu: a bossa nova in D.
Samples playMenu() {
    Take take({.bpm = 116, .beats = 32});
    take.play(wind,
              "F#5:1.5 E5:.5 F#5:1 A5 | F#5:1.5 D5:2 r:.5 | G5:1.5 F#5:.5 G5:1 B5 | A5:1.5 E5:2 r:.5 | "
              "C#5:1 E5:.5 A5:1.5 F#5:1 | D#5:1.5 F#5:2 A5:.5 | G5:1.5 F#5:.5 E5:1 B4 | C#5:1.5 E5 r:1 |");
    // Strikes at beats 0, 1.5, 3, 5 and 6.5 of every two bars. The rim line below taps at the same
    // beats, so a change to one rhythm needs the same change in the other.
    take.accompany(strings,
                   "F#3+A3+C#4+E4:4 F#3+A3+B3+D4 G3+B3+D4+F#4 G3+A3+C#4+F#4 F#3+A3+C#4+E4 F#3+A3+B3+D#4 "
                   "G3+B3+D4+F#4 G3+A3+C#4+E4",
                   "x-.x-.x-..x-.x-.");
    take.play(bass,
              "D2:1.5 D2:.5 A2:2 | B2:1.5 B2:.5 F#2:2 | E2:1.5 E2:.5 B2:2 | A2:1.5 A2:.5 E2:2 | "
              "F#2:1.5 F#2:.5 C#3:2 | B2:1.5 B2:.5 F#2:2 | E2:1.5 E2:.5 B2:2 | A2:1.5 A2:.5 E2:2 |");
    take.repeat({brushTap, 0.11, 0.45}, "D8:.5 B7");
    take.repeat(rim, "A5:1.5 A5 A5:1 | r A5:1.5 A5 |");
    return take.master(background);
}

/// The set-up: a marimba turning things over in A minor.
Samples setUp() {
    Take take({.bpm = 104, .beats = 32});
    // Marimba and pad read the same changes and so move together. The marimba's digits go up to 3,
    // so each chord here needs four notes, or accompany() throws.
    const std::string changes = "A3+E4+G4+C5:8 F3+C4+E4+A4 D4+F4+A4+C5 E4+A4+B4+D5:4 E4+G#4+B4+D5";
    take.accompany({marimba, 0.34, -0.35}, changes, "0213.213");
    // The first three chords last eight beats but the pattern only four, so the pad strikes each
    // of those twice.
    take.accompany({pad, 0.05}, changes, "x-------");
    take.play({electricPiano, 0.36, 0.3},
              "r:1 E5 A5:1.5 B5:.5 | C6:1 B5:.5 E5:2.5 | r:1 E5 A5:1.5 G5:.5 | E5:3 r:1 | "
              "r:1 D5 F5:1.5 A5:.5 | C6:1 A5:.5 F5:2.5 | E5:1.5 A5 B5:1 | G#5:3 r:1 |");
    take.play(bass,
              "A2:1.5 A2 E2:1 | A2:1.5 A2 G2:1 | F2:1.5 F2 C2:1 | F2:1.5 F2 E2:1 | "
              "D2:1.5 D2 A2:1 | D2:1.5 D2 F2:1 | E2:1.5 E2 B2:1 | E2:1.5 E2 G#2:1 |");
    take.repeat(taps, "r:1 A7");
    return take.master(background);
}

/// The result: a round on the house, in B flat.
Samples result() {
    Take take({.bpm = 120, .beats = 32, .swing = 0.62});
    take.play(vibes,
              "F5:.5 Bb5:1 F5:.5 D5:1 F5 | F#5:.5 A5:1 F#5:.5 D5:2 | G5:.5 Bb5:1 G5:.5 D6:1 Bb5 | Ab5:1.5 F5 r:1 | "
              "G5:1 Bb5:.5 C6:1.5 Bb5:1 | G5:.5 Bb5:1 Db6:1.5 Bb5:1 | D6:1 Bb5:.5 F5 G5:1 B5 | C6:1 G5 A5 r |");
    // Strikes the second and fourth beat of the bar, while the drum below takes the first and
    // third. The pattern lasts two beats, so the two-beat chords at the end still get one strike
    // each.
    take.accompany(piano,
                   "Bb3+D4+F4+G4:4 A3+C4+D4+F#4 Bb3+D4+F4+G4 Ab3+Bb3+D4+F4 G3+Bb3+C4+Eb4 G3+Bb3+Db4+E4 "
                   "Bb3+D4+F4:2 B3+D4+F4 Bb3+Eb4+G4 A3+Eb4+F4",
                   "..x.");
    take.play(bass,
              "Bb2 F2 Bb2 C3 | D3 A2 D2 F#2 | G2 D2 G2 A2 | Bb2 Ab2 F2 D2 | "
              "Eb2 G2 Bb2 Eb2 | E2 G2 Bb2 E2 | F2 Bb2 G2 B2 | C3 G2 F2 A2 |");
    take.repeat(drum, "Bb1:2");
    swingBrushes(take);
    return take.master(background);
}

/// The rankings: a steady climb in E minor, the bass going up a step each bar.
Samples rankings() {
    Take take({.bpm = 108, .beats = 32});
    const std::string changes = "G3+B3+E4:4 A3+D4+F#4 B3+D4+G4 C4+E4+G4 B3+D4+G4 C4+E4+G4 A3+D4+F#4 A3+D#4+F#4";
    take.accompany(piano, changes, "x-.x-.x-");
    take.accompany({guitar, 0.16, 0.5}, changes, "01210121");
    take.play(bells,
              "B4:1 E5 G5:1.5 F#5:.5 | F#5:1 A5:3 | D5:1 G5 B5:1.5 A5:.5 | A5:1 C6:3 | "
              "B5:1.5 A5:.5 G5:1 D6 | E6:1.5 D6:.5 C6:1 G5 | A5:1.5 B5:.5 A5:1 F#5 | D#5:2 F#5:1 r |");
    // Single notes count as chords too, which lets the bass follow a rhythm: in each bar the note
    // is struck four times, for three, one, two and two eighths.
    take.accompany(bass, "E2:4 F#2 G2 A2 B2 C3 D3 B2", "x--xx-x-");
    take.repeat(drum, "A1:2");
    take.repeat(taps, "r:1 G7 r G7:.5 C8");
    return take.master(background);
}

/// The pub finder: a waltz in G, strolling from door to door.
Samples pubFinder() {
    // beatsPerBar only moves the bar line check. Patterns know nothing of it and have to be six
    // eighths long to stay in step with the waltz.
    Take take({.bpm = 138, .beats = 48, .beatsPerBar = 3});
    take.play(
        {guitar, 0.8, 0.25},
        "D5:1 G5 B5 | A5:1.5 G5:.5 D5:1 | E5:1 G5 C6 | B5:3 | B5:1 G5 E5 | C#5:1.5 E5:.5 G5:1 | F#5:1 E5 F#5 | "
        "A5:3 | D5:1 G5 B5 | A5:1.5 F#5:.5 D#5:1 | E5:1 G5 B5 | C6:3 | B5:1 G5 D5 | C5:1.5 F#5:.5 A5:1 | G5:3 | r |");
    take.accompany({electricPiano, 0.12, -0.35},
                   "B3+D4+G4:6 C4+E4+G4:3 B3+D4+G4 B3+E4+G4 C#4+E4+G4 A3+D4+F#4 C4+D4+F#4 B3+D4+G4 A3+D#4+F#4 "
                   "B3+E4+G4 C4+E4+G4 B3+D4+G4 C4+D4+F#4 B3+D4+G4 C4+D4+F#4",
                   "..x.x.");
    // A "|" may stand after several bars, here after every four, because the check only asks for a
    // multiple of three beats.
    take.play(bass, "G2:3 D2 C2 G2:2 F#2:1 | E2:3 A2 D2 D2:1 E2 F#2 | G2:3 B2 E2 C2 | D2 A2 G2 D2:1 E2 F#2 |");
    take.repeat({brushTap, 0.12, 0.45}, "r A7 C8 |");
    take.repeat(sweeps, "D7:1.5 r |");
    return take.master(background);
}

/// The gallery: a music box in E flat, for leafing through photographs.
Samples gallery() {
    Take take({.bpm = 80, .beats = 32, .room = 0.45});
    const std::string changes =
        "Eb3+Bb3+D4+G4:4 G3+Bb3+D4+F4 Ab3+C4+Eb4+G4 G3+Bb3+Eb4+G4 F3+Ab3+C4+Eb4 G3+Bb3+C4+Eb4 Ab3+C4+Eb4+G4 "
        "F3+Ab3+Bb3+D4";
    take.accompany(strings, changes, "01232312");
    take.accompany(haze, changes, "x-------");
    take.play(bells,
              "G5:2 Bb5:1 D6 | D6:1.5 C6:.5 Bb5:2 | C6:2 Eb6:1 C6 | Bb5:3 r:1 | "
              "Ab5:2 C6:1 Ab5 | G5:1.5 F5:.5 Eb5:2 | Eb5:1 G5 C6 Bb5 | F5:3 r:1 |");
    take.play({doubleBass, 0.6}, "Eb2:4 G2 Ab2 G2 F2 C2 Ab2 Bb2");
    return take.master(background);
}

}  // namespace

// main() makes the file name from the piece's name, so renaming a piece renames its file.
std::vector<Piece> music() {
    return {{"SoundBase_Intro", intro()},
            {"SoundBase_PulsDashBoard", home()},
            {"SoundBase_UnIdeaBrumetta", logoJingle()},
            {"SoundBase_SceltaTipoPartita", playMenu()},
            {"SoundBase_ConfiguraPartita", setUp()},
            {"SoundBase_StatisticheFinePartita", result()},
            {"SoundBase_Classifica", rankings()},
            {"SoundBase_TrovaPub", pubFinder()},
            {"SoundBase_MuseoGallery", gallery()}};
}

}  // namespace quorvo::sounds
