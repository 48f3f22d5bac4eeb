/*
 * Turns places on Earth into points of the unit world, and these into pixels of a view and the
 * tiles that cover it. The Viewport methods leave their object alone; those that change the view
 * return a copy, and only confined keeps that copy within the world's edge.
 */
#include "platform/map/Mercator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorvo {

namespace {

using std::numbers::pi;

/// Where the projected world is as high as it is wide.
constexpr double highestLatitude = 85.0511287798;

void replaceAll(std::string& text, std::string_view mark, const std::string& value) {
    // Goes on behind the inserted value, so a value that contains the mark cannot loop forever.
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
        text.replace(at, mark.size(), value);
    }
}

/// The view's top left corner in the world's pixels; whole, so that tiles meet without a seam.
Point corner(const Viewport& view) {
    return {std::round(view.centre.x * view.worldSide() - view.size.width / 2),
            std::round(view.centre.y * view.worldSide() - view.size.height / 2)};
}

}  // namespace

bool isOnEarth(LatLng place) {
    return std::abs(place.latitude) <= 90 && std::abs(place.longitude) <= 180;
}

Point project(LatLng place) {
    const double latitude = std::clamp(place.latitude, -highestLatitude, highestLatitude) * pi / 180;
    // asinh(tan) runs from -pi to pi between the clamped latitudes, so y falls from 1 to 0 going
    // north; latitude 0, longitude 0 lands on (0.5, 0.5).
    return {place.longitude / 360 + 0.5, 0.5 - std::asinh(std::tan(latitude)) / (2 * pi)};
}

LatLng unproject(Point world) {
    return {std::atan(std::sinh((0.5 - world.y) * 2 * pi)) * 180 / pi, (world.x - 0.5) * 360};
}

std::string tileAddress(std::string pattern, TileId tile, double enlargement) {
    replaceAll(pattern, "{z}", std::to_string(tile.z));
    replaceAll(pattern, "{x}", std::to_string(tile.x));
    replaceAll(pattern, "{y}", std::to_string(tile.y));
    replaceAll(pattern, "{r}", enlargement > 2.3 ? "@3x" : enlargement > 1.1 ? "@2x" : "");
    return pattern;
}

double Viewport::worldSide() const {
    return std::ldexp(tileSide, level);
}

Point Viewport::toView(Point world) const {
    const Point origin = corner(*this);
    return {world.x * worldSide() - origin.x, world.y * worldSide() - origin.y};
}

Rect Viewport::areaOf(TileId tile) const {
    const Point at = toView({std::ldexp(tile.x, -tile.z), std::ldexp(tile.y, -tile.z)});
    const double side = std::ldexp(tileSide, level - tile.z);
    return {at.x, at.y, side, side};
}

bool Viewport::shows(Rect area) const {
    return area.x < size.width && area.y < size.height && area.x + area.width > 0 && area.y + area.height > 0;
}

std::vector<TileId> Viewport::tiles() const {
    const Point origin = corner(*this);
    const auto index = [this](double pixel) {
        // Clamped, as a view may reach past the world's edge. From origin 300, a view of 500
        // pixels ends at 799, which gives columns 1 to 3 with tiles of 256.
        return static_cast<int>(std::clamp(pixel, 0.0, worldSide() - 1) / tileSide);
    };
    std::vector<TileId> found;
    for (int y = index(origin.y); y <= index(origin.y + size.height - 1); ++y) {
        for (int x = index(origin.x); x <= index(origin.x + size.width - 1); ++x) found.push_back({level, x, y});
    }
    const auto distance = [this](TileId tile) {
        const Point middle = areaOf(tile).centre();
        return std::hypot(middle.x - size.width / 2, middle.y - size.height / 2);
    };
    std::stable_sort(found.begin(), found.end(), [&](TileId a, TileId b) { return distance(a) < distance(b); });
    return found;
}

Viewport Viewport::confined() const {
    const auto confine = [this](double middle, double extent) {
        // Half the view as a share of the world. 512 pixels in a world of 1024 keep the middle
        // between 0.25 and 0.75; a view larger than the world gets both limits at 0.5 and is
        // centred.
        const double half = std::min(extent / 2 / worldSide(), 0.5);
        return std::clamp(middle, half, 1 - half);
    };
    Viewport result = *this;
    result.centre = {confine(centre.x, size.width), confine(centre.y, size.height)};
    return result;
}

Viewport Viewport::zoomedAbout(Point pivot, int newLevel) const {
    Viewport result = *this;
    result.level = std::clamp(newLevel, minZoom, maxZoom);
    // An offset of p pixels spans p / worldSide of the world, so the centre moves by the
    // difference of the two spans. From side 1024 to 2048, a pivot 200 right of the middle shifts
    // it by 200 / 2048.
    const double shift = 1 / worldSide() - 1 / result.worldSide();
    result.centre.x += (pivot.x - size.width / 2) * shift;
    result.centre.y += (pivot.y - size.height / 2) * shift;
    return result;
}

Viewport Viewport::fittedTo(Rect worldBox, double margin) const {
    Viewport result = *this;
    result.centre = worldBox.centre();
    // minZoom is not tested: it is what remains when nothing fits. A box without extent gets
    // maxZoom, if the margins fit.
    for (result.level = maxZoom; result.level > minZoom; --result.level) {
        if (worldBox.width * result.worldSide() + 2 * margin <= size.width &&
            worldBox.height * result.worldSide() + 2 * margin <= size.height) {
            break;
        }
    }
    return result;
}

}  // namespace quorvo
