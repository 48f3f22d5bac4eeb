#pragma once

#include "service/pictures/Svg.h"

namespace quorvo::service {

enum class Pose { Resting, Waving, Cheering, Toasting, Presenting };

/// A person from the front, down to 150 units below the origin, which is at the neck. `look` chooses the face, hair
/// and clothes; neighbouring numbers look unlike.
Svg drawPerson(int look, Pose pose);

/// The head and shoulders of a spectator from behind, against the light.
Svg drawSpectator(int look);

}  // namespace quorvo::service
