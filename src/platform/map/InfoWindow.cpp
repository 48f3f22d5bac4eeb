#include "platform/map/InfoWindow.h"

#include <cmath>

#include "platform/display/Stage.h"

namespace quorvo {

namespace {

// In reference units.
constexpr double margin = 6;
/// The tail keeps this far from the rounded corners.
constexpr double tailInset = 20;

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
    text.setHtml(marker_->info);
    if (const double excess = width() - widest; excess > 0) take("column").resize(text.width() - excess, 0);
    size_ = {width(), height()};
}

void InfoWindow::pointAt(Rect icon) {
    const double scale = stage().scale();
    const double tip = icon.centre().x;
    double left = std::min(tip - size_.width / 2, mapWidth_ - margin * scale - size_.width);
    left = std::max(left, margin * scale);
    left = std::max(std::min(left, tip - tailInset * scale), tip + tailInset * scale - size_.width);
    moveTo(std::round(left), std::round(icon.y - size_.height));
    tail_.setX(tip - left);
}

}  // namespace quorvo
