/*
 * Swaps a region's single marker for its pubs' markers as the zoom crosses a level: 6 shows the
 * one, 7 the others.
 */
#include "pubs/SuperPoi.h"

namespace quorvo {

namespace {

constexpr int firstLevelOfPubs = 7;

}  // namespace

SuperPoi::SuperPoi(MapView& map, RegionMarkers markers)
    : map_(map), master_(std::move(markers.master)), children_(makeMarkerCollection(std::move(markers.children))) {
    // Nothing is put on the map here; that waits for showFor or the end of a zoom.
    map_.zoomEnd.connect(*this, [this](int level) { showFor(level); });
}

void SuperPoi::removeSuperPoi() {
    map_.removeCollection(children_);
    map_.removeMarker(master_.key);
}

void SuperPoi::showFor(int level) {
    level >= firstLevelOfPubs ? addMaster() : addChildren();
}

void SuperPoi::addMaster() {
    map_.removeMarker(master_.key);
    map_.addCollection(children_);
}

void SuperPoi::addChildren() {
    map_.removeCollection(children_);
    map_.addMarker(master_);
}

}  // namespace quorvo
