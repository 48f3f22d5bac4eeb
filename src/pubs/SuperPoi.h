#pragma once

#include "platform/map/MapView.h"
#include "pubs/PubMarkers.h"

namespace quorvo {

/// A region on the overview map: one marker from afar, and its pubs one by one from near. It follows the map's zoom
/// for as long as it lives, and the map must outlive it.
class SuperPoi final : Owner {
public:
    SuperPoi(MapView& map, RegionMarkers markers);
    ~SuperPoi() override { removeSuperPoi(); }

    void showFor(int level);

private:
    /// Each is named after what it takes off the map; it puts the other on.
    void addMaster();
    void addChildren();
    void removeSuperPoi();

    MapView& map_;
    MapMarker master_;
    MarkerCollection children_;
};

}  // namespace quorvo
