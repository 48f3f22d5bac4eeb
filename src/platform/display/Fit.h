#pragma once

#include <algorithm>
#include <cmath>

#include "platform/display/Geometry.h"

namespace quorvo {

/// How a picture of a fixed size is shown whole in a frame of any size: scaled with its proportions kept, and
/// centred on whole pixels.
struct Fit {
    double scale = 1;
    Point offset;

    Point toPicture(Point inFrame) const { return {(inFrame.x - offset.x) / scale, (inFrame.y - offset.y) / scale}; }
};

inline Fit fitInto(Size picture, Size frame) {
    // A frame with no room shows the picture at its own size, rather than at none.
    const double scale = picture.width > 0 && picture.height > 0 && frame.width > 0 && frame.height > 0
                             ? std::min(frame.width / picture.width, frame.height / picture.height)
                             : 1;
    return {scale,
            {std::floor((frame.width - picture.width * scale) / 2),
             std::floor((frame.height - picture.height * scale) / 2)}};
}

}  // namespace quorvo
