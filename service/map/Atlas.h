#pragma once

#include <string>
#include <vector>

#include "platform/display/Geometry.h"

namespace quorvo::service {

/// What the map shows, in the world's unit square.
struct Atlas {
    /// It may run over the date line, and so beyond the square.
    struct Line {
        std::vector<Point> points;
        Rect bounds;
    };

    struct Name {
        enum class Kind { Town, Country, Sea };

        Kind kind = Kind::Town;
        int firstLevel = 0;
        int lastLevel = 0;
        Point at;
        int thousands = 0;
        /// Of the built-up area.
        double radius = 0;
        std::string text;
    };

    /// Closed; one that lies inside another is water.
    std::vector<Line> coasts;
    std::vector<Line> borders;
    std::vector<Name> names;
};

/// Read at the first call. Safe on any thread.
const Atlas& atlas();

}  // namespace quorvo::service
