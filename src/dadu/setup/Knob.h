#pragma once

#include "platform/display/Clip.h"

namespace quorvo {

/// Where the dial's handle is. Degrees run from the dial's +x axis towards its +y axis.
struct Sector {
    static constexpr double lowEnd = -30.65;
    static constexpr double highEnd = 215.27;

    double radiusX = 0;
    double radiusY = 0;
    double degree = 90;

    double x() const;
    double y() const;
    /// The angle within the travel that lies in the direction of `pointer`, however far that is.
    double degreeTowards(Point pointer) const;
};

/// A handle that is dragged around the dial's origin. The ring is the screen's to draw.
class Knob final : public Clip {
public:
    Knob(Layout layout, double radiusX, double radiusY, std::string_view handler);

    /// Applies no limit and announces nothing.
    void updatePositionFromDegree(double degree);
    double value() const { return _sector.degree + 90; }
    /// As a fraction of a full turn.
    double valuePercent() const { return value() / 360; }

    /// After every move of a drag, also at a limit.
    Signal<> changed;

private:
    void startDrag();

    Clip& _handler;
    Sector _sector;
    Owner drag_;
};

}  // namespace quorvo
