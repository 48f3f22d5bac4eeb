/*
 * Builds the map's data once, on the first call, from two texts: outlines, which become smoothed
 * coasts and borders with their bounds, and names with their places and sizes. Everything is
 * projected while it is read, so that later users work in the unit square alone.
 */
#include "service/map/Atlas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

#include "map/Figures.h"
#include "platform/map/Mercator.h"

namespace quorvo::service {

namespace {

constexpr double stepsPerDegree = 500;
constexpr double equatorKm = 40'075;
constexpr double thousandsPerSquareKm = 6;

/// The line with its corners cut, so that a coast seen from close by is no polygon.
std::vector<Point> rounded(const std::vector<Point>& points) {
    constexpr double deepestCut = 5 / equatorKm;
    std::vector<Point> result{points.front()};
    for (std::size_t index = 1; index < points.size(); ++index) {
        const Point from = points[index - 1];
        const Point step{points[index].x - from.x, points[index].y - from.y};
        // The cut is 5 km at the equator but at most a quarter of the step. A step of 40 km gets
        // points at 5 and 35 km, one of 8 km at 2 and 6 km.
        const double cut = deepestCut / std::max(std::hypot(step.x, step.y), 4 * deepestCut);
        for (const double share : {cut, 1 - cut}) result.push_back({from.x + share * step.x, from.y + share * step.y});
    }
    result.push_back(points.back());
    return result;
}

Rect boundsOf(const std::vector<Point>& points) {
    const auto [west, east] =
        std::minmax_element(points.begin(), points.end(), [](Point a, Point b) { return a.x < b.x; });
    const auto [north, south] =
        std::minmax_element(points.begin(), points.end(), [](Point a, Point b) { return a.y < b.y; });
    return {west->x, north->y, east->x - west->x, south->y - north->y};
}

// The classic locale keeps the global one's digit grouping and decimal mark out of the parsing.
std::istringstream reading(const std::string& text) {
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    return stream;
}

void readOutlines(Atlas& atlas) {
    auto file = reading(figures::outlines);
    // The next kind word ends the number loop by failing the stream, which must be cleared before
    // that word can be read.
    for (std::string kind; file >> kind; file.clear()) {
        std::vector<Point> points;
        // Each pair is a difference from the point before: 500 1000 -250 0 gives (1, 2) and (0.5,
        // 2) in degrees.
        for (int x = 0, y = 0, dx = 0, dy = 0; file >> dx >> dy;) {
            x += dx;
            y += dy;
            points.push_back(project({y / stepsPerDegree, x / stepsPerDegree}));
        }
        const Rect bounds = boundsOf(points);
        if (kind == "land") {
            // `rounded` keeps both end points, so the ring is still closed after two passes.
            points.push_back(points.front());
            atlas.coasts.push_back({rounded(rounded(points)), bounds});
        } else {
            atlas.borders.push_back({rounded(points), bounds});
        }
    }
}

void readNames(Atlas& atlas) {
    using enum Atlas::Name::Kind;
    auto file = reading(figures::names);
    for (std::string kind; file >> kind;) {
        Atlas::Name& name = atlas.names.emplace_back();
        LatLng place;
        file >> name.firstLevel >> name.lastLevel >> place.latitude >> place.longitude >> name.thousands >> std::ws;
        std::getline(file, name.text);
        name.kind = kind == "town" ? Town : kind == "sea" ? Sea : Country;
        name.at = project(place);
        // For 600 `thousands` the area is 100 square km and the radius about 5.6 km. The cosine
        // below widens it as the projection does, to double at 60 degrees.
        const double radiusKm = std::sqrt(name.thousands / thousandsPerSquareKm / std::numbers::pi);
        name.radius = radiusKm / (equatorKm * std::cos(place.latitude * std::numbers::pi / 180));
    }
}

}  // namespace

const Atlas& atlas() {
    static const Atlas whole = [] {
        Atlas read;
        readOutlines(read);
        readNames(read);
        return read;
    }();
    return whole;
}

}  // namespace quorvo::service
