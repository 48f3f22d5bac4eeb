#pragma once

#include "service/pictures/Svg.h"

namespace quorvo::service {

// The things of a quiz evening. Those that stand have their origin at the middle of their foot.

Svg drawMug();
Svg drawBottle(Colour glass);
Svg drawTrophy();
Svg drawBell();

/// Hangs from above, with its origin at the bulb.
Svg drawLamp();

// These have their origin at their centre.

/// A team's keypad, 110 by 170.
Svg drawKeypad(Colour body, std::string_view display);
/// The big screen, 280 by 176, with a question and its five answers.
Svg drawScreen(int question);
Svg drawAnswerSheet();
Svg drawPizza();

}  // namespace quorvo::service
