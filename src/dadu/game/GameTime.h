#pragma once

#include <string>

#include "api/vo/Domanda.h"

// The time that a question allows, and how the time taken is written.

namespace quorvo {

/// A question without a usable limit gets the usual twelve seconds.
double limitSeconds(const i_Domanda& domanda);

/// The running game time, to the tenth: "01:5.3".
std::string gameTimeText(int ms);
/// A finished game's time, in whole seconds: "01:05".
std::string totalTimeText(int ms);

}  // namespace quorvo
