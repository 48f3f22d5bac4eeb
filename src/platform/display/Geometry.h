#pragma once

namespace quorvo {

/// All artwork is drawn for a stage of this size.
inline constexpr double referenceWidth = 320;
inline constexpr double referenceHeight = 480;

struct Point {
    double x = 0;
    double y = 0;
};

struct Size {
    double width = 0;
    double height = 0;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool contains(Point point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
};

}  // namespace quorvo
