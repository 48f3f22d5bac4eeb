#pragma once

#include <QQuickItem>

class QPainter;

namespace quorvo {

/// An item that draws itself at the size shown. Qt Quick's own rectangles and images are rasterised before a clip is
/// scaled to the stage, and would come out blurred on a large screen.
class PaintedItem : public QQuickItem {
    Q_OBJECT

public:
    explicit PaintedItem(QQuickItem* parent = nullptr);

    virtual void paint(QPainter& painter) = 0;
    /// True when it covers its whole rectangle, so that what lies below need not be drawn.
    virtual bool opaque() const { return false; }

signals:
    void changed();

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

    /// Makes the painter count in whole device pixels and gives the item's rectangle in them: edges are then crisp and
    /// pictures are copied instead of resampled. A rotated item keeps its rotation.
    QRect enterPixels(QPainter& painter) const;
};

}  // namespace quorvo
