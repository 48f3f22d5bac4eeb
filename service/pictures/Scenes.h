#pragma once

#include "service/pictures/Emblem.h"

namespace quorvo::service {

enum class Scene { Team, Host, Winners, Bar, TableTop };
enum class Exhibit { AnswerSheet, Bell, WiredKeypad, Monitor, Trophy, Keypad };

/// A moment of a quiz evening; `variant` chooses the room's colour and the people.
Drawing drawScene(Scene scene, int variant);

/// A pub from the street, by night.
Drawing drawPubFront(Emblem emblem, std::string_view name, int variant);

/// A piece of the museum on its plinth.
Drawing drawExhibit(Exhibit exhibit, std::string_view plaque);

}  // namespace quorvo::service
