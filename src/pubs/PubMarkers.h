#pragma once

#include "api/vo/Locale.h"
#include "platform/map/MapMarker.h"

// Which markers the maps show, and where. The overview map has only the mappable pubs: those that have a position,
// are in service and hold their evenings.

namespace quorvo {

/// The markers of one of the service's region numbers.
struct RegionMarkers {
    /// Stands for them all, at the region's first pub.
    MapMarker master;
    std::vector<MapMarker> children;
};

std::vector<RegionMarkers> regionMarkers(const RefList<i_gestionale_locali>& pubs, int stageWidth);
/// The mappable pubs with `text` anywhere in their name, whatever the letter case.
std::vector<MapMarker> searchMarkers(const RefList<i_gestionale_locali>& pubs, std::string_view text, int stageWidth);
/// The one marker of a pub's card; nothing without a position.
std::optional<MapMarker> cardMarker(const i_gestionale_locali& pub, int stageWidth);

}  // namespace quorvo
