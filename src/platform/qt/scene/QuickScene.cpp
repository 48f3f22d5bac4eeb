/*
 * Builds visuals from QML layouts and finds what lies under a point of the stage. A hit test goes
 * down the item tree, topmost child first, to an item that draws or listens; nearestClip then
 * climbs through the parents to the first one bound to a clip. The bindings are keyed by item
 * address and hold plain pointers, so they must be removed before an item or its clip dies.
 */
#include "QuickScene.h"

#include <stdexcept>

#include "ItemFacets.h"
#include "ItemVisual.h"
#include "Kit.h"
#include "platform/display/Clip.h"

namespace quorvo {

QList<QQuickItem*> inDrawingOrder(const QQuickItem& item) {
    QList<QQuickItem*> children = item.childItems();
    // Siblings of equal z keep their order, later ones on top: z values 0, 1, 0 give first, third,
    // second.
    std::stable_sort(children.begin(), children.end(), [](auto* a, auto* b) { return a->z() < b->z(); });
    return children;
}

QuickScene::QuickScene(QQuickItem& stage)
    : stage_(stage), size_{stage.width(), stage.height()}, facts_(new StageFacts) {
    facts_->setParent(&engine_);
    facts_->scale = size_.width / referenceWidth;
    // The height in units of the reference width: a stage twice that wide and 1600 high gives
    // scale 2 and height 800.
    facts_->height = size_.height / facts_->scale;
    engine_.addImportPath("qrc:/layouts");
}

std::unique_ptr<Visual> QuickScene::root() {
    return std::make_unique<ItemVisual>(*this, stage_, "");
}

std::unique_ptr<Visual> QuickScene::create(std::string_view layout) {
    if (layout.empty()) return std::make_unique<ItemVisual>(*this, std::make_unique<QQuickItem>(), "");

    auto known = components_.find(layout);
    // Each layout's component is made once and reused. One that failed to load stays here too, so
    // asking again throws again.
    if (known == components_.end()) {
        const QUrl url("qrc:/layouts/" + toQString(layout) + ".qml");
        known = components_.emplace(layout, std::make_unique<QQmlComponent>(&engine_, url)).first;
    }
    QQmlComponent& component = *known->second;
    std::unique_ptr<QQuickItem> item(component.isReady() ? qobject_cast<QQuickItem*>(component.create()) : nullptr);
    if (!item) throw std::logic_error("Layout " + known->first + ": " + component.errorString().toStdString());
    return std::make_unique<ItemVisual>(*this, std::move(item), known->first);
}

void QuickScene::setClock(double elapsedMs) {
    facts_->clock = elapsedMs;
    emit facts_->ticked();
}

QQuickItem* QuickScene::itemAt(Point onStage) const {
    if (!Rect{0, 0, size_.width, size_.height}.contains(onStage)) return nullptr;
    return hit(stage_, {onStage.x, onStage.y});
}

QQuickItem* QuickScene::hit(QQuickItem& item, QPointF onStage) const {
    if (!item.isVisible() || !item.isEnabled()) return nullptr;
    // Pending layout work is done first, as it may still move or resize what is measured below.
    item.ensurePolished();
    const bool inside = QRectF(QPointF(), item.size()).contains(item.mapFromItem(&stage_, onStage));
    // Without clipping, children may reach beyond their parent, so a miss here does not rule them
    // out.
    if (item.clip() && !inside) return nullptr;

    const QList<QQuickItem*> children = inDrawingOrder(item);
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (QQuickItem* found = hit(**child, onStage)) return found;
    }
    const Clip* clip = clipOf(item);
    // A bare container that nobody listens to lets the point through to whatever lies beneath.
    const bool solid = item.flags().testFlag(QQuickItem::ItemHasContents) || (clip && clip->pressed.heard());
    return inside && solid ? &item : nullptr;
}

Clip* QuickScene::clipOf(const QQuickItem& item) const {
    const auto found = clips_.find(&item);
    return found == clips_.end() ? nullptr : found->second.clip;
}

Clip* QuickScene::nearestClip(const QQuickItem* item) const {
    for (; item; item = item->parentItem()) {
        if (Clip* clip = clipOf(*item)) return clip;
    }
    return nullptr;
}

bool QuickScene::isLayoutRoot(const QQuickItem& item) const {
    const auto found = clips_.find(&item);
    return found != clips_.end() && found->second.layoutRoot;
}

}  // namespace quorvo
