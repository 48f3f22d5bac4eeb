#pragma once

#include "platform/display/Clip.h"
#include "platform/display/Motion.h"
#include "platform/map/MapMarker.h"

namespace quorvo {

class MarkerLayer;
class TileLayer;

/// A tile map that the player drags and zooms. It is sized in pixels and clips itself, so it goes into an unscaled
/// holder. A level shows the same part of the world on every stage. Changes are drawn together, at the next frame.
class MapView final : public Clip {
public:
    /// `address` is a pattern for `tileAddress`, with the map service's key in it where one is needed.
    MapView(const std::string& address, std::string_view credit);

    void setSize(double width, double height);

    /// `minZoom` at first.
    int zoom() const { return view_.level; }
    /// Kept between `minZoom` and `maxZoom`.
    void setZoom(int level);
    LatLng centre() const { return unproject(view_.centre); }
    /// Ignores what is no place on Earth.
    void setCentre(LatLng place);
    /// Shows every marker that is on the map, as closely as possible. Does nothing without markers.
    void bestFit();
    /// With the new level: after every change of it, and after a best fit.
    Signal<int> zoomEnd;

    /// The default collection, where a marker is known by its key: another with the same key replaces it.
    void addMarker(MapMarker marker);
    void removeMarker(std::string_view key);
    void removeAllMarkers();
    /// Neither minds a null collection, nor one that is already where it should be.
    void addCollection(const MarkerCollection& collection);
    void removeCollection(const MarkerCollection& collection);
    /// Every marker on the map, in view or not.
    std::vector<SharedMarker> markers() const;

    /// Forced, icons that would overlap are spread around their place.
    void setDeclutter(Declutter declutter);
    void setLeaderLines(std::optional<LeaderLines> lines);

private:
    void onGroundPressed(Point at);
    void onFingerMoved();
    void onFingerLifted();
    void glide(Point step);
    void panBy(Point pixels);
    void zoomAbout(Point pivot, int level);
    void look(const Viewport& view);
    void redrawMarkersSoon();
    void redrawSoon();
    void redraw();

    /// A finger that is down on the map.
    struct Drag {
        Point last;
        bool moved = false;
        /// In pixels a frame, as of `movedAtMs`.
        Point speed;
        double movedAtMs = 0;
    };

    Clip& ground_ = take("ground");
    Clip& zoomIn_ = take("zoomIn");
    Clip& zoomOut_ = take("zoomOut");
    TileLayer& tiles_;
    MarkerLayer& pins_;

    Viewport view_;
    std::vector<SharedMarker> singles_;
    std::vector<MarkerCollection> collections_;
    bool markersChanged_ = false;
    std::optional<Drag> drag_;
    FrameStep glide_;
    Timer redraw_;
};

}  // namespace quorvo
