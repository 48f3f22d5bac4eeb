/*
 * Eases a crowd of markers in two ways, by leaving out points or by moving icons.
 */
#include "platform/map/Crowding.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <set>

namespace quorvo {

namespace {

bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

std::vector<std::size_t> thinOut(const std::vector<Point>& points, std::size_t most, double cell) {
    std::vector<std::size_t> kept(points.size());
    std::iota(kept.begin(), kept.end(), 0);
    for (; kept.size() > most; cell *= 1.5) {
        std::set<std::pair<double, double>> taken;
        std::erase_if(kept, [&](std::size_t index) {
            // Truncating puts both sides of zero into one square, so a large enough cell brings
            // the points down to one. Rounding down would keep -5 and 5 apart however large the
            // cell grew.
            return !taken.emplace(std::trunc(points[index].x / cell), std::trunc(points[index].y / cell)).second;
        });
    }
    return kept;
}

std::vector<Rect> spreadOut(std::vector<Rect> icons) {
    // Turning by the golden angle, a spiral never comes back to the same direction.
    const double turn = 2 * std::numbers::pi / (std::numbers::phi * std::numbers::phi);
    for (auto icon = icons.begin(); icon != icons.end(); ++icon) {
        const Rect home = *icon;
        const auto covers = [&](const Rect& earlier) { return overlap(*icon, earlier); };
        for (int step = 0; std::any_of(icons.begin(), icon, covers); ++step) {
            // The first try is straight up, by 1.41 times the longer side: an icon of 18 by 26
            // goes up 36.8, and its next try is 41.1 away.
            const double distance = std::max(home.width, home.height) * std::sqrt(2 + step / 2.0);
            icon->x = home.x + distance * std::sin(step * turn);
            icon->y = home.y - distance * std::cos(step * turn);
        }
    }
    return icons;
}

}  // namespace quorvo
