/*
 * Builds a balloon for one marker, takes from its text column what is too wide for the map, and
 * places it above an icon. Its size is measured once, after that narrowing, and pointAt relies on
 * it.
 */
#include "platform/map/InfoWindow.h"

#include <cmath>

#include "platform/display/Stage.h"

namespace quorvo {

namespace {

// In reference units.
constexpr double margin = 6;
/// The tail keeps this far from the rounded corners.
constexpr double tailInset = 20;

/// Line breaks that no text follows would leave the lower part of the balloon bare.
std::string withoutTrailingBreaks(std::string html) {
    for (std::size_t end = html.size(); end > 0 && html[end - 1] == '>';) {
        const std::size_t start = html.rfind('<', end - 1);
        if (start == std::string::npos || html.find('>', start) != end - 1) break;
        // Other tags at the end are kept and stepped over, so a break just inside a closing bold
        // tag goes too.
        if (html.compare(start, 3, "<br") == 0) html.erase(start, end - start);
        end = start;
    }
    return html;
}

}  // namespace

InfoWindow::InfoWindow(SharedMarker marker, double mapWidth)
    : Clip("map/InfoWindow"), marker_(std::move(marker)), mapWidth_(mapWidth) {
    pressed.connect(*this, [](Touch& touch) { touch.stopped = true; });
    take("close").pressed.connect(*this, [this](Touch& touch) {
        touch.stopped = true;
        remove();
    });

    double widest = mapWidth - 2 * margin * stage().scale();
    if (marker_->maxInfoWidth > 0) widest = std::min<double>(widest, marker_->maxInfoWidth);
    auto& text = take<TextField>("info_txt");
    text.setHtml(withoutTrailingBreaks(marker_->info));
    if (const double excess = width() - widest; excess > 0) take("column").resize(text.width() - excess, 0);
    size_ = {width(), height()};
}

void InfoWindow::pointAt(Rect icon) {
    const double scale = stage().scale();
    const double tip = icon.centre().x;
    double left = std::min(tip - size_.width / 2, mapWidth_ - margin * scale - size_.width);
    left = std::max(left, margin * scale);
    // The tail's inset wins over the map's edge. At scale 1, with a map 400 wide and a balloon 200
    // wide, a tip at 350 gives a left of 194, but one at 390 gives 210, past the edge.
    left = std::max(std::min(left, tip - tailInset * scale), tip + tailInset * scale - size_.width);
    moveTo(std::round(left), std::round(icon.y - size_.height));
    tail_.setX(tip - left);
}

}  // namespace quorvo
