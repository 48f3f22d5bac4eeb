#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/map/Mercator.h"

namespace quorvo {

/// What a marker looks like. Like all artwork it is measured in reference units; the map scales it to the stage.
struct MapIcon {
    /// A layout file, such as "pubs/MarkerLocale".
    const char* layout = "map/Pin";
    Size size{18, 26};
};

/// A place marked on a map. A plain value: the map draws only those that are in view.
struct MapMarker {
    /// One that is no place on Earth is never shown.
    LatLng point;
    MapIcon icon;
    /// The icon's top left corner, from the point, in the icon's units. Without it the icon is centred.
    std::optional<Point> anchor;
    std::string key;
    /// HTML for the window that a tap opens, its font sizes in pixels. Without it a tap opens none.
    std::string info;
    /// In pixels; the window is never wider than the map.
    int maxInfoWidth = 0;
};

using SharedMarker = std::shared_ptr<const MapMarker>;

/// Markers that go on a map and off it together. The map knows a collection by its address.
using MarkerCollection = std::shared_ptr<const std::vector<MapMarker>>;

inline MarkerCollection makeMarkerCollection(std::vector<MapMarker> markers) {
    return std::make_shared<const std::vector<MapMarker>>(std::move(markers));
}

/// Ties an icon that decluttering has moved to its point.
struct LeaderLines {
    /// Drawn along its width, with the point at its left end.
    const char* layout = "map/LeaderLine";
};

enum class Declutter { Off, Forced };

}  // namespace quorvo
