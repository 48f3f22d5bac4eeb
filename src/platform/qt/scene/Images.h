#pragma once

#include <QImage>

#include "PaintedItem.h"

namespace quorvo {

/// A drawing of assets/art, stretched over the item.
class Art : public PaintedItem {
    Q_OBJECT
    /// The file's path without ".svg".
    Q_PROPERTY(QString source MEMBER source_ NOTIFY changed)
    /// What the drawing's "currentColor" stands for.
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY changed)
    Q_PROPERTY(bool opaque MEMBER opaque_ NOTIFY changed)

public:
    using PaintedItem::PaintedItem;
    void paint(QPainter& painter) override;
    bool opaque() const override { return opaque_; }

private:
    QImage rasterise(QSize pixels) const;

    QString source_;
    QColor color_ = Qt::white;
    bool opaque_ = false;
};

/// A picture that comes from outside the app.
class PictureItem : public PaintedItem {
    Q_OBJECT
    Q_PROPERTY(Fill fill MEMBER fill_ NOTIFY changed)
    Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY changed)
    Q_PROPERTY(bool ready READ ready NOTIFY changed)

public:
    /// `Rough` stretches without smoothing and keeps no copy: for a stand-in that is shown for a moment.
    enum Fill { Stretch, Fit, Cover, Rough };
    Q_ENUM(Fill)

    using PaintedItem::PaintedItem;
    void paint(QPainter& painter) override;

    bool ready() const { return !image_.isNull(); }
    void setImage(QImage image);
    /// Null unless the bytes are a PNG, JPEG or GIF file of a sensible size.
    static QImage decode(QByteArray file);

private:
    QImage fitted(QSize pixels) const;

    Fill fill_ = Stretch;
    qreal radius_ = 0;
    QImage image_;
    QImage shown_;
};

}  // namespace quorvo
