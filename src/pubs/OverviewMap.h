#pragma once

#include <deque>

#include "pubs/SuperPoi.h"

namespace quorvo {

/// Fills the holder with a new map, in place of the one that it held.
MapView& placeMap(Clip& holder);

/// The map of every stored pub: the regions' clusters, or what a search has found.
class OverviewMap final : public Clip {
public:
    explicit OverviewMap(Layout layout) : Clip(std::move(layout)) {}

    /// Always opens on the clusters.
    void showMappa();
    void closeMappa();
    bool isOpen() const { return map != nullptr; }
    /// Searches from the second character on.
    void myOnChangeTextLocale(std::string_view text);

private:
    void showMappaConSuperPoi();

    Watched<MapView> map;
    /// The clusters, or else the markers that the search has found.
    std::deque<SuperPoi> sc_object;
    MarkerCollection sc;
};

}  // namespace quorvo
