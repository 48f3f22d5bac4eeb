/*
 * Paints a box in whole device pixels, by way of enterPixels, and an arc in the item's own units.
 */
#include "Shapes.h"

#include <QPainter>

namespace quorvo {

void Box::paint(QPainter& painter) {
    if (size().isEmpty()) return;
    const QRectF area = enterPixels(painter);
    const qreal scale = area.width() / width();
    // At most half the shorter side: an area of 100 by 40 with radius 50 gets 20, which rounds the
    // ends fully.
    const qreal radius = std::min({radius_ * scale, area.width() / 2, area.height() / 2});

    QBrush brush(color_);
    if (shade_.isValid()) {
        QLinearGradient gradient(area.topLeft(), area.bottomLeft());
        gradient.setStops({{0, color_}, {1, shade_}});
        brush = gradient;
    }
    if (color_.alpha() > 0 || shade_.isValid()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(brush);
        radius > 0 ? painter.drawRoundedRect(area, radius, radius) : painter.fillRect(area, brush);
    }
    if (borderColor_.isValid() && borderWidth_ > 0) {
        // The pen straddles its path, so the path moves in by half the width to keep the border
        // inside.
        const qreal half = std::max(1.0, std::round(borderWidth_ * scale)) / 2;
        painter.setPen(QPen(borderColor_, 2 * half, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(area.adjusted(half, half, -half, -half), radius - half, radius - half);
    }
}

void Arc::paint(QPainter& painter) {
    if (sweep_ == 0) return;
    const qreal half = thickness_ / 2;
    painter.setPen(QPen(color_, thickness_, Qt::SolidLine, rounded_ ? Qt::RoundCap : Qt::FlatCap));
    // Qt counts sixteenths of a degree, anticlockwise from three o'clock: from 0 with sweep 90
    // becomes 1440 and -1440.
    painter.drawArc(boundingRect().adjusted(half, half, -half, -half), qRound((90 - from_) * 16), qRound(-sweep_ * 16));
}

}  // namespace quorvo
