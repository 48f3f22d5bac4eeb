#include "PaintedItem.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRenderNode>

namespace quorvo {

namespace {

class PaintedNode final : public QSGRenderNode {
public:
    explicit PaintedNode(PaintedItem& item) : item_(item) {}

    void render(const RenderState* state) override {
        // An empty region means that the item lies wholly outside its mask, not that it has none.
        const QRegion* clip = state->clipRegion();
        if (clip && clip->isEmpty()) return;

        QQuickWindow* window = item_.window();
        auto* painter = static_cast<QPainter*>(
            window->rendererInterface()->getResource(window, QSGRendererInterface::PainterResource));
        // The region is in the window's coordinates, so it is set before the item's transform.
        painter->resetTransform();
        if (clip) painter->setClipRegion(*clip);
        painter->setTransform(matrix()->toTransform());
        painter->setOpacity(inheritedOpacity());
        painter->setRenderHint(QPainter::Antialiasing);
        item_.paint(*painter);
    }

    RenderingFlags flags() const override {
        return item_.opaque() ? BoundedRectRendering | OpaqueRendering : RenderingFlags(BoundedRectRendering);
    }

    QRectF rect() const override {
        // Glyphs and smoothed edges reach a little beyond the item.
        const qreal spill = item_.opaque() ? 0 : 2;
        return item_.boundingRect().adjusted(-spill, -spill, spill, spill);
    }

private:
    PaintedItem& item_;
};

}  // namespace

PaintedItem::PaintedItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &PaintedItem::changed, this, &QQuickItem::update);
}

QSGNode* PaintedItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    if (!node) node = new PaintedNode(*this);  // The scene graph owns it.
    node->markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
    return node;
}

void PaintedItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) update();
}

QRect PaintedItem::enterPixels(QPainter& painter) const {
    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.isRotating() || toDevice.m11() <= 0 || toDevice.m22() <= 0) {
        const qreal scale = std::sqrt(std::abs(toDevice.determinant()));
        const QSize pixels = (size() * scale).toSize().expandedTo({1, 1});
        painter.scale(width() / pixels.width(), height() / pixels.height());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        return {QPoint(), pixels};
    }
    const QRectF exact = toDevice.mapRect(boundingRect());
    const qreal density = painter.device()->devicePixelRatio();
    painter.setTransform(QTransform::fromScale(1 / density, 1 / density));
    // The size is rounded by itself, so that it does not flicker while the item slides.
    return {exact.topLeft().toPoint(), exact.size().toSize().expandedTo({1, 1})};
}

}  // namespace quorvo
