#pragma once

#include <string>
#include <vector>

#include "Instruments.h"

namespace quorvo::sounds {

struct Piece {
    std::string name;  ///< The name by which the app asks for it.
    Samples stereo;
};

/// The background tracks: a small band in the corner of the pub.
std::vector<Piece> music();
/// The effects and the countdown.
std::vector<Piece> effects();

}  // namespace quorvo::sounds
