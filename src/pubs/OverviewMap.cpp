/*
 * Shows the pubs on a map as regional clusters or as the results of a search. The clusters live in
 * sc_object and the results in sc; a change of the search text empties both before it fills one.
 */
#include "pubs/OverviewMap.h"

#include "platform/Letters.h"
#include "shell/QuorvoMobile.h"

namespace quorvo {

namespace {

/// What shows when there is no marker to fit.
constexpr LatLng centreOfItaly{42.5, 12.5};
constexpr int firstLevel = 4;

}  // namespace

MapView& placeMap(Clip& holder) {
    holder.removeChildren();
    auto& map = holder.add<MapView>(app().configuration.mapTileAddress, app().configuration.mapCredit);
    map.setSize(holder.width(), holder.height());
    return map;
}

void OverviewMap::showMappa() {
    show();
    map = &placeMap(*this);
    map->setLeaderLines(LeaderLines{});
    showMappaConSuperPoi();
    map->setZoom(firstLevel);
    map->setCentre(centreOfItaly);
    map->bestFit();
}

void OverviewMap::closeMappa() {
    // The clusters were built on the map, so they go before it does.
    sc_object.clear();
    sc = nullptr;
    removeChildren();
    hide();
}

void OverviewMap::showMappaConSuperPoi() {
    for (RegionMarkers& region : regionMarkers(database().myLocali, stage().width())) {
        sc_object.emplace_back(*map, std::move(region)).showFor(map->zoom());
    }
}

void OverviewMap::myOnChangeTextLocale(std::string_view text) {
    if (!isOpen()) return;
    map->removeCollection(std::exchange(sc, nullptr));
    sc_object.clear();
    // Clearing the field, or leaving one letter, brings the clusters back: "M" shows them, "Mi"
    // searches.
    if (characterCount(text) <= 1) return showMappaConSuperPoi();

    sc = makeMarkerCollection(searchMarkers(database().myLocali, text, stage().width()));
    map->addCollection(sc);
}

}  // namespace quorvo
