/*
 * Turns pubs into map markers: grouped by region, found by name, or a single one for a card. The
 * first two leave out pubs that are not mappable, whereas a card needs only a position, so a
 * paused pub still gets its marker there. A region's master is the one kind without an info text.
 */
#include "pubs/PubMarkers.h"

#include <unordered_map>

#include "platform/Letters.h"
#include "pubs/PubTexts.h"

namespace quorvo {

namespace {

constexpr MapIcon MarkerBrumetta{"pubs/MarkerBrumetta", {16, 28}};
constexpr MapIcon MarkerLocale{"pubs/MarkerLocale", {40, 40}};
constexpr Point leftOfPoint{-MarkerBrumetta.size.width, -MarkerBrumetta.size.height};
// The two offsets are 24 apart and the icon is 16 wide, so a master and its first child, which
// share a point, stay side by side.
constexpr Point rightOfPoint{MarkerBrumetta.size.width / 2, -MarkerBrumetta.size.height};

MapMarker markerOf(const i_gestionale_locali& pub, MapIcon icon, std::optional<Point> anchor) {
    // Reads both coordinates unchecked, so callers must have tested hasPosition.
    return {.point = {pub.posizione[0], pub.posizione[1]}, .icon = icon, .anchor = anchor, .key = orEmpty(pub.Id)};
}

MapMarker withInfo(MapMarker marker, const i_gestionale_locali& pub, InfoKind kind, int stageWidth) {
    marker.info = infoText(pub, kind, stageWidth);
    marker.maxInfoWidth = stageWidth * 9 / 10;
    return marker;
}

/// The service gives the latitude 0 to a pub that it could not place.
bool hasPosition(const i_gestionale_locali& pub) {
    // The size is tested first, as it guards the two reads after it.
    return pub.posizione.size() >= 2 && pub.posizione[0] != 0 && isOnEarth({pub.posizione[0], pub.posizione[1]});
}

bool isMappable(const i_gestionale_locali& pub) {
    return hasPosition(pub) && pub.stato_locale == 0 && pub.stato_serate == kSeratePlaying;
}

}  // namespace

std::vector<RegionMarkers> regionMarkers(const RefList<i_gestionale_locali>& pubs, int stageWidth) {
    std::vector<RegionMarkers> regions;
    std::unordered_map<int, std::size_t> placeOfRegion;
    for (const auto& pub : pubs) {
        if (!isMappable(*pub)) continue;
        // Maps a region number to its index in the result: regions 5, 9, 5 give 0, 1, 0. An index
        // stays good when the vector grows and moves its elements.
        const auto [entry, isNew] = placeOfRegion.try_emplace(pub->regione, regions.size());
        if (isNew) regions.push_back({.master = markerOf(*pub, MarkerBrumetta, leftOfPoint)});
        // The pub that gave the region its master is added as a child too.
        regions[entry->second].children.push_back(
            withInfo(markerOf(*pub, MarkerBrumetta, rightOfPoint), *pub, InfoKind::RegionChild, stageWidth));
    }
    return regions;
}

std::vector<MapMarker> searchMarkers(const RefList<i_gestionale_locali>& pubs, std::string_view text, int stageWidth) {
    const std::string wanted = lowerCase(text);
    std::vector<MapMarker> found;
    for (const auto& pub : pubs) {
        // An empty text would match every mappable pub; OverviewMap does not search with fewer
        // than two characters.
        if (!isMappable(*pub) || lowerCase(orEmpty(pub->nome_locale)).find(wanted) == std::string::npos) continue;
        found.push_back(
            withInfo(markerOf(*pub, MarkerBrumetta, leftOfPoint), *pub, InfoKind::SearchResult, stageWidth));
    }
    return found;
}

std::optional<MapMarker> cardMarker(const i_gestionale_locali& pub, int stageWidth) {
    if (!hasPosition(pub)) return std::nullopt;
    return withInfo(markerOf(pub, MarkerLocale, std::nullopt), pub, InfoKind::Card, stageWidth);
}

}  // namespace quorvo
