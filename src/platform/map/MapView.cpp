/*
 * Keeps one viewport that drags, glides, zoom keys and callers change at once, while drawing
 * mostly waits for a timer at the next frame. redraw then confines the viewport, hands the marker
 * layer a new list if markers came or went, and draws tiles and markers from the same view. A
 * press on the ground opens a drag, the stage's finger signals carry it on, and lifting ends it as
 * a tap, a glide or a plain stop.
 */
#include "platform/map/MapView.h"

#include <cmath>

#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/map/MarkerLayer.h"
#include "platform/map/TileLayer.h"

namespace quorvo {

namespace {

// In reference units.
constexpr double tileSide = 256;
/// How far a finger may stray and still be tapping.
constexpr double tapSlack = 6;
/// Left free around the markers by a best fit, for their icons.
constexpr double fitMargin = 26;

/// The share of its speed that a glide keeps from frame to frame.
constexpr double inertia = 0.88;
/// A finger that has rested this long before it lifts starts no glide.
constexpr double restMs = 60;

}  // namespace

MapView::MapView(const std::string& address, std::string_view credit)
    : Clip("map/MapView"), tiles_(take<TileLayer>("tiles", address)), pins_(take<MarkerLayer>("markers")) {
    view_.tileSide = static_cast<int>(std::lround(tileSide * stage().scale()));
    take<TextField>("credit").setText(credit);

    const auto onKey = [this](Clip& key, int step) {
        key.pressed.connect(*this, [this, step](Touch& touch) {
            touch.stopped = true;
            setZoom(zoom() + step);
        });
    };
    onKey(zoomIn_, +1);
    onKey(zoomOut_, -1);
    zoomed.connect(*this, [this](Touch& touch) { zoomAbout(fromStage(touch.onStage), zoom() + touch.zoom); });
    ground_.pressed.connect(*this, [this](Touch& touch) { onGroundPressed(fromStage(touch.onStage)); });
    // Heard from the stage, not from the ground, so that a drag goes on when the finger leaves the
    // map.
    stage().fingerMoved.connect(*this, [this] { onFingerMoved(); });
    stage().fingerLifted.connect(*this, [this] { onFingerLifted(); });
    setSize(stage().width(), stage().height());
}

void MapView::setSize(double width, double height) {
    resize(width, height);
    view_.size = {width, height};
    redrawSoon();
}

void MapView::setZoom(int level) {
    zoomAbout({view_.size.width / 2, view_.size.height / 2}, level);
}

void MapView::zoomAbout(Point pivot, int level) {
    const Viewport next = view_.zoomedAbout(pivot, level);
    if (next.level == zoom()) return;
    look(next);
    zoomEnd(zoom());
}

void MapView::setCentre(LatLng place) {
    if (!isOnEarth(place)) return;
    Viewport next = view_;
    next.centre = project(place);
    look(next);
}

void MapView::bestFit() {
    // The corners start the wrong way round. They stay so when no marker is on Earth, and the view
    // is then left alone.
    Point least{1, 1};
    Point most{-1, -1};
    for (const SharedMarker& marker : markers()) {
        if (!isOnEarth(marker->point)) continue;
        const Point at = project(marker->point);
        least = {std::min(least.x, at.x), std::min(least.y, at.y)};
        most = {std::max(most.x, at.x), std::max(most.y, at.y)};
    }
    if (most.x < least.x) return;
    look(view_.fittedTo({least.x, least.y, most.x - least.x, most.y - least.y}, fitMargin * stage().scale()));
    zoomEnd(zoom());
}

void MapView::look(const Viewport& view) {
    // A glide left running would carry the new view away.
    glide_.stop();
    view_ = view;
    redrawSoon();
}

void MapView::addMarker(MapMarker marker) {
    // A single marker with the same key gives way to the new one; those in collections are not
    // looked at.
    removeMarker(marker.key);
    singles_.push_back(std::make_shared<const MapMarker>(std::move(marker)));
    redrawMarkersSoon();
}

void MapView::removeMarker(std::string_view key) {
    if (std::erase_if(singles_, [key](const auto& marker) { return marker->key == key; }) > 0) redrawMarkersSoon();
}

void MapView::removeAllMarkers() {
    singles_.clear();
    redrawMarkersSoon();
}

void MapView::addCollection(const MarkerCollection& collection) {
    if (!collection || std::find(collections_.begin(), collections_.end(), collection) != collections_.end()) return;
    collections_.push_back(collection);
    redrawMarkersSoon();
}

void MapView::removeCollection(const MarkerCollection& collection) {
    if (std::erase(collections_, collection) > 0) redrawMarkersSoon();
}

std::vector<SharedMarker> MapView::markers() const {
    std::vector<SharedMarker> all = singles_;
    for (const MarkerCollection& collection : collections_) {
        // Points at the marker but shares ownership of its collection, so whoever holds one marker
        // keeps the whole collection alive.
        for (const MapMarker& marker : *collection) all.emplace_back(collection, &marker);
    }
    return all;
}

void MapView::setDeclutter(Declutter declutter) {
    pins_.declutter = declutter;
    redrawSoon();
}

void MapView::setLeaderLines(std::optional<LeaderLines> lines) {
    pins_.leaderLines = lines;
    redrawSoon();
}

void MapView::onGroundPressed(Point at) {
    glide_.stop();
    drag_ = Drag{.last = at, .movedAtMs = stage().clock().elapsedMs()};
}

void MapView::onFingerMoved() {
    if (!drag_) return;
    const Point at = fromStage(stage().finger());
    const Point step{at.x - drag_->last.x, at.y - drag_->last.y};
    // Until the finger gets that far, `last` stays where the press was. The slack is thus measured
    // from there, and the first pan covers the whole distance.
    if (!drag_->moved && std::hypot(step.x, step.y) < tapSlack * stage().scale()) return;

    const double now = stage().clock().elapsedMs();
    // At least half a frame, lest two quick moves look like a throw: 10 pixels in 2 ms count as 20
    // a frame, not 83.
    const double frames = std::max((now - drag_->movedAtMs) / Stage::frameMs, 0.5);
    *drag_ = {.last = at, .moved = true, .speed = {step.x / frames, step.y / frames}, .movedAtMs = now};
    panBy(step);
}

void MapView::onFingerLifted() {
    const auto drag = std::exchange(drag_, std::nullopt);
    // The second finger of a pinch lifts the first off the stage.
    if (!drag || stage().finger().x < 0) return;
    if (!drag->moved) {
        const Point overhang = pins_.tap(drag->last, view_);
        // A glide covers its first step times this.
        const double reach = 1 / (1 - inertia);
        // With an inertia of 0.88 the reach is about 8.33, so an overhang of 50 starts with a step
        // of 6, and the shrinking steps add up to nearly 50.
        glide({overhang.x / reach, overhang.y / reach});
    } else if (stage().clock().elapsedMs() - drag->movedAtMs < restMs) {
        glide(drag->speed);
    }
}

void MapView::glide(Point step) {
    glide_.start([this, step]() mutable {
        if (std::hypot(step.x, step.y) < 0.1) return glide_.stop();
        panBy(step);
        step = {step.x * inertia, step.y * inertia};
        // Drawn now, since the timer that panBy may have started would first fire in the next
        // frame.
        redraw();
    });
}

void MapView::panBy(Point pixels) {
    // The centre goes against the finger: with a world side of 1024, a pan of 256 to the right
    // takes 0.25 off x.
    view_.centre.x -= pixels.x / view_.worldSide();
    view_.centre.y -= pixels.y / view_.worldSide();
    redrawSoon();
}

void MapView::redrawMarkersSoon() {
    markersChanged_ = true;
    redrawSoon();
}

void MapView::redrawSoon() {
    // A redraw already pending covers later changes too, so several in one frame are drawn once.
    if (!redraw_.running()) redraw_.start(0, [this] { redraw(); });
}

void MapView::redraw() {
    redraw_.stop();
    // The confined view is written back, so that dragging past a limit does not pile up and have
    // to be undone by dragging back.
    view_ = view_.confined();
    if (std::exchange(markersChanged_, false)) pins_.setMarkers(markers());
    tiles_.draw(view_);
    pins_.draw(view_);
    zoomIn_.setAlpha(zoom() < maxZoom ? 1 : 0.4);
    zoomOut_.setAlpha(zoom() > minZoom ? 1 : 0.4);
}

}  // namespace quorvo
