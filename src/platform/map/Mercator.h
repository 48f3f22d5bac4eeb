#pragma once

#include <compare>
#include <string>
#include <vector>

#include "platform/display/Geometry.h"

// The arithmetic of a Web Mercator map. The world is the unit square, from its north-west corner; at level z it is
// 2^z tiles across.

namespace quorvo {

inline constexpr int minZoom = 2;
inline constexpr int maxZoom = 18;

/// In degrees.
struct LatLng {
    double latitude = 0;
    double longitude = 0;
};

/// False for what is no place on Earth, such as a missing number.
bool isOnEarth(LatLng place);
/// The poles, which the projection cannot show, go to the edge of the world.
Point project(LatLng place);
LatLng unproject(Point world);

struct TileId {
    int z = 0;
    int x = 0;
    int y = 0;
    // NOLINTNEXTLINE(modernize-use-nullptr): the zero is one that the compiler writes.
    auto operator<=>(const TileId&) const = default;
};

/// The pattern with {z}, {x} and {y} filled in, and {r} as "@2x" or "@3x" where a tile is shown that much larger.
std::string tileAddress(std::string pattern, TileId tile, double enlargement = 1);

/// The part of the world that a view shows.
struct Viewport {
    Point centre{0.5, 0.5};
    int level = minZoom;
    /// The view and one tile, in pixels.
    Size size;
    int tileSide = 256;

    double worldSide() const;
    Point toView(Point world) const;
    Rect areaOf(TileId tile) const;
    /// True when some of the area, in the view's pixels, is in view.
    bool shows(Rect area) const;
    /// The tiles in view, the nearest to the middle first.
    std::vector<TileId> tiles() const;

    /// Moved by as little as it takes to show nothing beyond the world's edge.
    Viewport confined() const;
    /// At another level, with the same place under `pivot`.
    Viewport zoomedAbout(Point pivot, int newLevel) const;
    /// Centred on the box, at the deepest level that shows it whole and `margin` pixels around it.
    Viewport fittedTo(Rect worldBox, double margin) const;
};

}  // namespace quorvo
