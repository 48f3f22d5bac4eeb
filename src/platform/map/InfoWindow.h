#pragma once

#include "platform/display/TextField.h"
#include "platform/map/MapMarker.h"

namespace quorvo {

/// The balloon that tells of a marker. Its cross closes it; no press on it reaches the map.
class InfoWindow final : public Clip {
public:
    InfoWindow(SharedMarker marker, double mapWidth);

    const SharedMarker& marker() const { return marker_; }
    /// Stands on the icon, shifted sideways as far as that keeps it inside the map.
    void pointAt(Rect icon);

private:
    Clip& tail_ = take("tail");
    const SharedMarker marker_;
    const double mapWidth_;
    Size size_;
};

}  // namespace quorvo
