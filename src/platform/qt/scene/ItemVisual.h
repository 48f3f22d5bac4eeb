#pragma once

#include <QPointer>
#include <QQuickItem>

#include "platform/display/Scene.h"

namespace quorvo {

class QuickScene;
class ScaleTransform;

/// The item's own size if it declares one, else that of its children; in its own units.
QRectF contentBounds(QQuickItem& item);

/// A Qt Quick item as the display layer sees it.
class ItemVisual final : public Visual {
public:
    /// An item that stands in a layout.
    ItemVisual(QuickScene& scene, QQuickItem& item, std::string layout);
    /// The root of a layout built anew.
    ItemVisual(QuickScene& scene, std::unique_ptr<QQuickItem> root, std::string layout);
    ~ItemVisual() override;

    std::unique_ptr<Visual> find(std::string_view name) const override;
    std::string name() const override { return item_.objectName().toStdString(); }
    std::string layout() const override { return layout_; }

    void bind(Clip& clip) override;
    Clip* clip() const override;
    Clip* parentClip() const override;
    void attachTo(Visual& parent) override;
    void raise() override;

    Point position() const override { return {item_.x(), item_.y()}; }
    void setPosition(Point position) override { item_.setPosition({position.x, position.y}); }
    void setScale(double x, double y) override;
    void setRotation(double degrees) override;
    Rect bounds() const override;
    void resize(Size size) override { item_.setSize({size.width, size.height}); }
    Point toStage(Point local) const override;
    Point fromStage(Point onStage) const override;

    bool visible() const override;
    bool shown() const override { return item_.isVisible(); }
    void setVisible(bool visible) override;
    double alpha() const override { return alphaUnderVeil_.value_or(item_.opacity()); }
    void setAlpha(double alpha) override;
    void setFlash(double strength) override;
    void setMask(std::optional<Rect> window) override;
    void setFrame(int frame) override { item_.setProperty("frame", frame); }
    void setFrame(std::string_view label) override;
    int frameCount() const override;

    std::unique_ptr<TextVisual> asText() override;
    std::unique_ptr<InputVisual> asInput() override;
    std::unique_ptr<PictureVisual> asPicture() override;

private:
    QuickScene& scene_;
    QQuickItem& item_;
    std::string layout_;
    /// Qt Quick clips to an item's own rectangle only, so a masked item hangs in a window item of its own.
    std::unique_ptr<QQuickItem> window_;
    std::unique_ptr<QQuickItem> windowContent_;
    std::unique_ptr<QQuickItem> root_;
    std::unique_ptr<QQuickItem> flash_;
    QPointer<ScaleTransform> scale_;
    std::optional<double> alphaUnderVeil_;
    bool wantsVisible_ = true;
    bool bound_ = false;
};

}  // namespace quorvo
