#pragma once

#include "service/pictures/Svg.h"

namespace quorvo::service {

/// The figures on crests, pub signs and adverts.
enum class Emblem {
    Owl,
    Fox,
    Anchor,
    Crown,
    Star,
    Bolt,
    Mug,
    Key,
    Book,
    Rocket,
    Fish,
    Moon,
    Die,
    Bulb,
    Cat,
    Tower,
    Clover,
    Ghost,
    Cup,
    Pizza,
    Bicycle,
    Gelato,
};

/// The figure within 50 units of the origin, in cream and `accent`, with its details in `ground`, the colour behind it.
Svg drawEmblem(Emblem emblem, Colour ground, Colour accent);

}  // namespace quorvo::service
