#pragma once

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <map>
#include <unordered_map>

#include "platform/display/Scene.h"

namespace quorvo {

class StageFacts;

/// The scene graph on Qt Quick, drawn into an item whose size is the stage's. Points on the stage are in that item's
/// units, whatever its place and scale in the window.
class QuickScene final : public Scene {
public:
    explicit QuickScene(QQuickItem& stage);

    Size size() const override { return size_; }
    std::unique_ptr<Visual> root() override;
    std::unique_ptr<Visual> create(std::string_view layout) override;
    Clip* clipAt(Point onStage) override { return nearestClip(itemAt(onStage)); }
    void setClock(double elapsedMs) override;

    /// The topmost shown item there that draws something or listens for presses.
    QQuickItem* itemAt(Point onStage) const;
    Clip* clipOf(const QQuickItem& item) const;
    Clip* nearestClip(const QQuickItem* item) const;
    bool isLayoutRoot(const QQuickItem& item) const;
    QQuickItem& stageItem() const { return stage_; }

    void bind(const QQuickItem& item, Clip& clip, bool layoutRoot) { clips_[&item] = {&clip, layoutRoot}; }
    void unbind(const QQuickItem& item) { clips_.erase(&item); }

private:
    struct Binding {
        Clip* clip;
        bool layoutRoot;
    };

    QQuickItem* hit(QQuickItem& item, QPointF onStage) const;

    QQuickItem& stage_;
    Size size_;
    QQmlEngine engine_;
    StageFacts* facts_;
    std::map<std::string, std::unique_ptr<QQmlComponent>, std::less<>> components_;
    std::unordered_map<const QQuickItem*, Binding> clips_;
};

/// The item's children from the bottom to the top.
QList<QQuickItem*> inDrawingOrder(const QQuickItem& item);

}  // namespace quorvo
