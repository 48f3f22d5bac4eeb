/*
 * Turns a finger's position into an angle on an ellipse and keeps the handle there. A press on the
 * handle opens a drag whose listeners belong to drag_, so renewing that owner ends it. Each move
 * sets the angle and then fires changed.
 */
#include "dadu/setup/Knob.h"

#include <cmath>
#include <numbers>

#include "platform/display/Stage.h"

namespace quorvo {

namespace {

constexpr double radiansPerDegree = std::numbers::pi / 180;

bool isOnStage(Point point) {
    return point.x >= 0 && point.x <= stage().width() && point.y >= 0 && point.y <= stage().height();
}

}  // namespace

double Sector::x() const {
    return radiusX * std::cos(degree * radiansPerDegree);
}

double Sector::y() const {
    return radiusY * std::sin(degree * radiansPerDegree);
}

double Sector::degreeTowards(Point pointer) const {
    // Measured from the +y axis, the angle jumps in the middle of the arc that the handle cannot reach.
    const double a = std::atan2(pointer.x, pointer.y);
    // The ratio of the radii corrects for an ellipse. With equal radii, a pointer at (r, 0) gives
    // 0, (0, r) gives 90 and (-r, 0) gives 180; beyond the ends the handle stops.
    return std::clamp(90 - std::atan2(std::sin(a), radiusX / radiusY * std::cos(a)) / radiansPerDegree, lowEnd,
                      highEnd);
}

Knob::Knob(Layout layout, double radiusX, double radiusY, std::string_view handler)
    : Clip(std::move(layout)), _handler(take(handler)), _sector{.radiusX = radiusX, .radiusY = radiusY} {
    onPress(_handler, [this] { startDrag(); });
    updatePositionFromDegree(90);
}

void Knob::updatePositionFromDegree(double degree) {
    // Places the handle by its centre and does not fire changed.
    _sector.degree = degree;
    _handler.moveTo(_sector.x() - _handler.width() / 2, _sector.y() - _handler.height() / 2);
}

void Knob::startDrag() {
    // Drops listeners left from an earlier drag, so a move is not handled twice.
    drag_.renew();
    stage().fingerLifted.connect(drag_, [this] { drag_.renew(); });
    stage().fingerMoved.connect(drag_, [this] {
        const Point finger = stage().finger();
        // Leaving the stage or hiding the knob ends the drag, and the handle keeps its last angle.
        if (!shown() || !isOnStage(finger)) return drag_.renew();
        updatePositionFromDegree(_sector.degreeTowards(fromStage(finger)));
        changed();
    });
}

}  // namespace quorvo
