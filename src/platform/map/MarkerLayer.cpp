/*
 * Draws the markers of a map and answers taps on them. setMarkers keeps each marker with its
 * projected place; draw works out which icons one viewport shows and where, and moves pooled pins
 * to match. The outcome stays in placed_, so tap judges by what the last draw showed, and new
 * markers appear only with the next draw. An open info window follows the icon of its marker.
 */
#include "platform/map/MarkerLayer.h"

#include <cmath>
#include <numbers>

#include "platform/display/Stage.h"
#include "platform/map/Crowding.h"

namespace quorvo {

namespace {

// In reference units.
constexpr double leastPressArea = 40;
constexpr double finestThinning = 8;
/// Between an info window and the map's edge.
constexpr double windowMargin = 6;

// The anchor is the offset from the marker's place to the icon's top left corner; without one the
// icon is centred. A 20 by 30 icon at (100, 100) and scale 2 covers 40 by 60 pixels from (80, 70).
Rect iconArea(const MapMarker& marker, Point point, double scale) {
    const Size size = marker.icon.size;
    const Point anchor = marker.anchor.value_or(Point{-size.width / 2, -size.height / 2});
    return {point.x + anchor.x * scale, point.y + anchor.y * scale, size.width * scale, size.height * scale};
}

Rect pressArea(Rect icon) {
    const double width = std::max(icon.width, leastPressArea * stage().scale());
    const double height = std::max(icon.height, leastPressArea * stage().scale());
    return {icon.centre().x - width / 2, icon.centre().y - height / 2, width, height};
}

}  // namespace

void MarkerLayer::setMarkers(std::vector<SharedMarker> markers) {
    // Left open, the window would stand still, as drawPins moves it only along with its marker's
    // icon.
    if (window_ && std::find(markers.begin(), markers.end(), window_->marker()) == markers.end()) window_->remove();
    markers_.clear();
    for (SharedMarker& marker : markers) {
        if (!isOnEarth(marker->point)) continue;
        const Point world = project(marker->point);
        markers_.push_back({std::move(marker), world});
    }
}

std::vector<MarkerLayer::Placed> MarkerLayer::place(const Viewport& view) const {
    const double scale = stage().scale();
    const double side = view.worldSide();
    const Point origin = view.toView({0, 0});
    const SharedMarker open = window_ ? window_->marker() : nullptr;

    std::vector<Placed> inView;
    // In the world's pixels, so that a drag does not change which markers of a crowd are shown.
    std::vector<Point> pixels;
    for (const auto& [marker, world] : markers_) {
        const Point pixel{world.x * side, world.y * side};
        const Point point{pixel.x + origin.x, pixel.y + origin.y};
        const Rect icon = iconArea(*marker, point, scale);
        // The open marker stays in even out of view, so that drawPins can still place its window.
        if (marker != open && !view.shows(icon)) continue;
        // The first of a crowd is never thinned out.
        inView.insert(marker == open ? inView.begin() : inView.end(), {marker, point, icon});
        pixels.insert(marker == open ? pixels.begin() : pixels.end(), pixel);
    }

    std::vector<Placed> placed;
    for (const std::size_t index : thinOut(pixels, mostPins, finestThinning * scale)) placed.push_back(inView[index]);
    // From north to south, as nearer icons stand in front.
    std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        // The marker itself settles ties, so two at one point keep their order between draws,
        // although std::sort is not stable and the open one was put first.
        return std::tie(a.point.y, a.point.x, a.marker) < std::tie(b.point.y, b.point.x, b.marker);
    });
    if (declutter == Declutter::Off) return placed;

    std::vector<Rect> icons;
    icons.reserve(placed.size());
    for (const Placed& pin : placed) icons.push_back(pin.icon);
    icons = spreadOut(std::move(icons));
    // Relies on spreadOut keeping the order of its input. An icon it left alone compares exactly
    // equal and gets no leader line.
    for (std::size_t index = 0; index < placed.size(); ++index) {
        placed[index].moved = icons[index].x != placed[index].icon.x || icons[index].y != placed[index].icon.y;
        placed[index].icon = icons[index];
    }
    return placed;
}

void MarkerLayer::draw(const Viewport& view) {
    placed_ = place(view);
    drawPins();
    drawLeaderLines();
}

void MarkerLayer::drawPins() {
    std::map<std::string_view, std::size_t> used;
    for (const Placed& placed : placed_) {
        const char* layout = placed.marker->icon.layout;
        // Both maps are keyed by views of the layout's text, not copies, so that text must outlive
        // pool_.
        std::vector<MapPin*>& pool = pool_[layout];
        const std::size_t index = used[layout]++;
        if (index == pool.size()) {
            pool.push_back(&pins_.add<MapPin>(layout));
            pool.back()->setScale(stage().scale(), stage().scale());
        }
        pool[index]->moveTo(std::round(placed.icon.x), std::round(placed.icon.y));
        pool[index]->show();
        if (window_ && window_->marker() == placed.marker) window_->pointAt(placed.icon);
    }
    // With 5 pins pooled and 3 used, those at 3 and 4 are hidden. A layout without markers in this
    // draw counts as 0, so all its pins go.
    for (const auto& [layout, pool] : pool_) {
        for (std::size_t index = used[layout]; index < pool.size(); ++index) pool[index]->hide();
    }
}

void MarkerLayer::drawLeaderLines() {
    lines_.removeChildren();
    if (!leaderLines) return;
    for (const Placed& placed : placed_) {
        if (!placed.moved) continue;
        const Point reach{placed.icon.centre().x - placed.point.x, placed.icon.centre().y - placed.point.y};
        Clip& line = lines_.add(leaderLines->layout);
        line.moveTo(placed.point.x, placed.point.y);
        line.resize(std::hypot(reach.x, reach.y), 0);
        line.setRotation(std::atan2(reach.y, reach.x) * 180 / std::numbers::pi);
    }
}

Point MarkerLayer::tap(Point at, const Viewport& view) {
    const Placed* nearest = nullptr;
    const auto distance = [at](const Placed& placed) {
        return std::hypot(placed.icon.centre().x - at.x, placed.icon.centre().y - at.y);
    };
    for (const Placed& placed : placed_) {
        // Press areas can overlap, so the nearest icon centre wins; at equal distance it is the
        // later one, which lies further south.
        if (pressArea(placed.icon).contains(at) && (!nearest || distance(placed) <= distance(*nearest))) {
            nearest = &placed;
        }
    }
    if (window_) window_->remove();
    if (!nearest || nearest->marker->info.empty()) return {};

    window_ = &add<InfoWindow>(nearest->marker, view.size.width);
    window_->pointAt(nearest->icon);
    const double margin = windowMargin * stage().scale();
    const double beyondRight = window_->x() + window_->width() + margin - view.size.width;
    // Positive moves the map right or down. With a margin of 6, a window at x = -10 asks for 16;
    // one that reaches 20 past the right margin asks for -20.
    return {std::max(margin - window_->x(), 0.0) - std::max(beyondRight, 0.0), std::max(margin - window_->y(), 0.0)};
}

}  // namespace quorvo
