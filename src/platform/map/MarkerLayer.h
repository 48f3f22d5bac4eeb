#pragma once

#include <map>

#include "platform/map/InfoWindow.h"

namespace quorvo {

/// The icon of one marker in view.
class MapPin final : public Clip {
public:
    using Clip::Clip;
};

/// What stands on a map: the icons of the markers in view, their leader lines and the one open info window.
class MarkerLayer final : public Clip {
public:
    /// More icons than this in one view hide each other anyway.
    static constexpr std::size_t mostPins = 120;

    using Clip::Clip;

    void setMarkers(std::vector<SharedMarker> markers);
    void draw(const Viewport& view);
    /// Opens the window of the marker there, or closes the open one. Tells how far the map must move to show it whole.
    Point tap(Point at, const Viewport& view);

    Declutter declutter = Declutter::Off;
    std::optional<LeaderLines> leaderLines;

private:
    struct Located {
        SharedMarker marker;
        Point world;
    };
    /// In the view's pixels.
    struct Placed {
        SharedMarker marker;
        Point point;
        Rect icon;
        bool moved = false;
    };

    std::vector<Placed> place(const Viewport& view) const;
    void drawPins();
    void drawLeaderLines();

    Clip& lines_ = add();
    Clip& pins_ = add();
    std::vector<Located> markers_;
    std::vector<Placed> placed_;
    /// By layout. Building a clip costs far more than moving one, so the spare ones are only hidden.
    std::map<std::string_view, std::vector<MapPin*>> pool_;
    Watched<InfoWindow> window_;
};

}  // namespace quorvo
