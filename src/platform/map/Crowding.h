#pragma once

#include <vector>

#include "platform/display/Geometry.h"

// What to do with markers that stand too close together.

namespace quorvo {

/// The indices of at most `most` of the points, in order. While there are too many, only the first in each square of a
/// grid stays, the squares growing from `cell`; so a crowd is thinned before a lone point is lost.
std::vector<std::size_t> thinOut(const std::vector<Point>& points, std::size_t most, double cell);

/// The icons, with those that overlap an earlier one moved to the nearest free place around it.
std::vector<Rect> spreadOut(std::vector<Rect> icons);

}  // namespace quorvo
