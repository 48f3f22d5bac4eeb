#pragma once

#include "PaintedItem.h"

namespace quorvo {

/// A rounded rectangle or a disc.
class Box : public PaintedItem {
    Q_OBJECT
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY changed)
    /// When set, the colour runs into this one from top to bottom.
    Q_PROPERTY(QColor shade MEMBER shade_ NOTIFY changed)
    Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY changed)
    Q_PROPERTY(QColor borderColor MEMBER borderColor_ NOTIFY changed)
    Q_PROPERTY(qreal borderWidth MEMBER borderWidth_ NOTIFY changed)

public:
    using PaintedItem::PaintedItem;
    void paint(QPainter& painter) override;

private:
    QColor color_ = Qt::transparent;
    QColor shade_;
    qreal radius_ = 0;
    QColor borderColor_;
    qreal borderWidth_ = 1;
};

/// A stretch of the ring that fills the item; angles in degrees, clockwise from the top.
class Arc : public PaintedItem {
    Q_OBJECT
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY changed)
    Q_PROPERTY(qreal from MEMBER from_ NOTIFY changed)
    Q_PROPERTY(qreal sweep MEMBER sweep_ NOTIFY changed)
    Q_PROPERTY(qreal thickness MEMBER thickness_ NOTIFY changed)
    Q_PROPERTY(bool rounded MEMBER rounded_ NOTIFY changed)

public:
    using PaintedItem::PaintedItem;
    void paint(QPainter& painter) override;

private:
    QColor color_ = Qt::white;
    qreal from_ = 0;
    qreal sweep_ = 360;
    qreal thickness_ = 4;
    bool rounded_ = true;
};

}  // namespace quorvo
