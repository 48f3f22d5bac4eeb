#include "dadu/game/GameTime.h"

#include <cstdint>

#include "shell/Formats.h"

namespace quorvo {

double limitSeconds(const i_Domanda& domanda) {
    constexpr double usual = 12;
    // Beyond a day, a game's milliseconds would no longer fit their field.
    constexpr double longest = 24 * 60 * 60;
    return domanda.tempo_domanda >= 0.001 && domanda.tempo_domanda <= longest ? domanda.tempo_domanda : usual;
}

std::string gameTimeText(int ms) {
    // Rounded before it is split, so that 59.96 s reads as the minute that it nearly is.
    const auto tenths = static_cast<int>((std::int64_t{ms} + 50) / 100);
    return twoDigits(tenths / 600) + ":" + fixedText(tenths % 600 / 10.0, 1);
}

std::string totalTimeText(int ms) {
    return twoDigits(ms / 60'000) + ":" + twoDigits(ms / 1000 % 60);
}

}  // namespace quorvo
