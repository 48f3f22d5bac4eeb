#include "Pieces.h"
#include "Take.h"

namespace quorvo::sounds {
namespace {

/// Leaves room for the music underneath.
constexpr Level foreground{.peakDb = -6};

/// At 60 beats a minute, the lengths in a line are seconds.
Take takeOf(double seconds, double room) {
    return Take({.bpm = 60, .beats = seconds, .loop = false, .room = room});
}

Samples click() {
    Take take = takeOf(0.09, 0);
    take.play({woodblock, 1}, "E6");
    take.play({woodblock, 0.5}, "A4");
    return take.master(foreground);
}

Samples forward() {
    Take take = takeOf(0.45, 0.15);
    take.play({marimba, 1}, "C5:.07 G5");
    return take.master(foreground);
}

Samples rightAnswer() {
    Take take = takeOf(1.1, 0.3);
    take.play({celesta, 1}, "G5:.08 C6 E6 G6+C7:.4");
    take.play({electricPiano, 0.35}, "C4+E4+G4:.6", 0.16);
    return take.master(foreground);
}

Samples wrongAnswer() {
    Take take = takeOf(0.9, 0.15);
    take.play({electricPiano, 1}, "Eb4+A4:.2 C4+F#4:.5");
    take.play({doubleBass, 1}, "Eb3:.2 C3:.5");
    return take.master(foreground);
}

/// A question plays only the last stretch of it, so it is built back from the limit, one second before its end.
Samples countdown() {
    constexpr int limit = 60;
    Take take = takeOf(limit + 1, 0.12);
    for (int left = limit; left > 0; --left) {
        const double second = limit - left;
        const double urgency = left > 15 ? 0 : (16 - left) / 15.0;
        take.play({woodblock, 0.4 + 0.45 * urgency, left % 2 ? 0.15 : -0.15}, left % 2 ? "A5" : "D6", second);
        if (left % 2 == 0 || left <= 10) take.play({doubleBass, 0.16 + 0.15 * urgency}, "D3:.4", second);
        if (left <= 10) take.play({woodblock, 0.5 * urgency}, left > 3 ? "r:.5 F6" : "r:.25 F6 F6 F6", second);
    }
    take.play({marimba, 0.4}, "A4 Bb4 B4 C5 C#5", limit - 5);
    take.play({vibraphone, 0.4}, "D4+A4+D5:.6", limit);
    take.play({softDrum, 0.5}, "D2", limit);
    return take.master(foreground);
}

}  // namespace

std::vector<Piece> effects() {
    return {{"Sound_Click", click()},
            {"Sound_Avanti", forward()},
            {"Sound_RispostaCorretta", rightAnswer()},
            {"Sound_RispostaErrata", wrongAnswer()},
            {"Sound_ContoAllaRovescia", countdown()}};
}

}  // namespace quorvo::sounds
