#include "dadu/game/GameTime.h"

#include "shell/Formats.h"

namespace quorvo {

double limitSeconds(const i_Domanda& domanda) {
    constexpr double usual = 12;
    // Beyond a day, a game's milliseconds would no longer fit their field.
    constexpr double longest = 24 * 60 * 60;
    return domanda.tempo_domanda >= 0.001 && domanda.tempo_domanda <= longest ? domanda.tempo_domanda : usual;
}

std::string gameTimeText(int ms) {
    return twoDigits(ms / 60'000) + ":" + fixedText(ms % 60'000 / 1000.0, 1);
}

std::string totalTimeText(int ms) {
    return twoDigits(ms / 60'000) + ":" + twoDigits(ms / 1000 % 60);
}

}  // namespace quorvo
