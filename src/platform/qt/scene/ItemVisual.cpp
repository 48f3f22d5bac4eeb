/*
 * Lets the display layer find, move, show, mask and flash Qt Quick items. A visual from `find`
 * refers to an item owned elsewhere, while one built from a root owns that root. Scale, flash and
 * mask need helper objects, which are made on first use. Once a mask has been set the item hangs
 * inside a window item, and attaching and raising then act on the window. The requested visibility
 * and, during a fade, the requested alpha are kept apart, because the item's own values then tell
 * something else.
 */
#include "ItemVisual.h"

#include <QMatrix4x4>

#include "ItemFacets.h"
#include "QuickScene.h"
#include "Shapes.h"

namespace quorvo {

/// An item's own `scale` is the same both ways.
class ScaleTransform final : public QQuickTransform {
public:
    // The item is also the parent and deletes the transform. The factors start at zero, which
    // would shrink the item to nothing, so `set` must follow at once, as it does in `setScale`.
    explicit ScaleTransform(QQuickItem& item) : QQuickTransform(&item) { appendToItem(&item); }

    void set(double x, double y) {
        scale_ = QVector3D(static_cast<float>(x), static_cast<float>(y), 1);
        update();
    }
    void applyTo(QMatrix4x4* matrix) const override { matrix->scale(scale_); }

private:
    QVector3D scale_;
};

namespace {

/// Columns and rows arrange their children only before a frame is drawn, unless asked.
void arrange(QQuickItem& item) {
    // Children go first, since a column or row is arranged by the sizes of what it holds.
    for (QQuickItem* child : item.childItems()) {
        if (child->objectName() != u"target_mc") arrange(*child);
    }
    item.ensurePolished();
}

QRectF measure(const QQuickItem& item) {
    // One declared side is enough: a width of 100 with no height gives 100 by 0, and the children
    // are not asked.
    if (item.width() > 0 || item.height() > 0) return {0, 0, item.width(), item.height()};
    QRectF all;
    // Mapping takes in each child's position, scale and rotation. Children spanning 10 to 60 and
    // 40 to 90 give a width of 80.
    for (const QQuickItem* child : item.childItems()) all |= child->mapRectToItem(&item, measure(*child));
    return all;
}

}  // namespace

QRectF contentBounds(QQuickItem& item) {
    arrange(item);
    return measure(item);
}

ItemVisual::ItemVisual(QuickScene& scene, QQuickItem& item, std::string layout)
    : scene_(scene), item_(item), layout_(std::move(layout)) {}

// `item_` is declared before `root_`, so the pointer is read before it is moved from. The members
// must keep that order.
ItemVisual::ItemVisual(QuickScene& scene, std::unique_ptr<QQuickItem> root, std::string layout)
    : scene_(scene), item_(*root), layout_(std::move(layout)), root_(std::move(root)) {}

ItemVisual::~ItemVisual() {
    // This runs before the members are destroyed, so an owned item still exists while it is
    // unbound.
    if (bound_) scene_.unbind(item_);
}

std::unique_ptr<Visual> ItemVisual::find(std::string_view name) const {
    const QLatin1StringView wanted(name.data(), static_cast<qsizetype>(name.size()));
    QList<QQuickItem*> queue = item_.childItems();
    // The search goes level by level, so the match nearest to this item wins. The list grows
    // during the loop, which is why it is walked by index. A nested layout's root is skipped with
    // all below it, so its names stay its own.
    for (qsizetype next = 0; next < queue.size(); ++next) {
        QQuickItem* item = queue[next];
        if (scene_.isLayoutRoot(*item)) continue;
        if (item->objectName() == wanted) return std::make_unique<ItemVisual>(scene_, *item, layout_);
        queue += item->childItems();
    }
    return nullptr;
}

void ItemVisual::bind(Clip& clip) {
    bound_ = true;
    scene_.bind(item_, clip, root_ != nullptr);
}

Clip* ItemVisual::clip() const {
    return scene_.clipOf(item_);
}

Clip* ItemVisual::parentClip() const {
    return scene_.nearestClip(item_.parentItem());
}

// The cast requires `parent` to be an ItemVisual as well. The child goes into the parent's item,
// not its window, and so falls under the parent's mask.
void ItemVisual::attachTo(Visual& parent) {
    (window_ ? *window_ : item_).setParentItem(&static_cast<ItemVisual&>(parent).item_);
}

void ItemVisual::raise() {
    QQuickItem& outer = window_ ? *window_ : item_;
    if (!outer.parentItem()) return;
    if (const QQuickItem* top = outer.parentItem()->childItems().last(); top != &outer) outer.stackAfter(top);
}

void ItemVisual::setScale(double x, double y) {
    if (!scale_) scale_ = new ScaleTransform(item_);  // The item owns it.
    scale_->set(x, y);
}

void ItemVisual::setRotation(double degrees) {
    // Qt Quick turns an item about its centre unless told otherwise.
    item_.setTransformOrigin(QQuickItem::TopLeft);
    item_.setRotation(degrees);
}

Rect ItemVisual::bounds() const {
    const QRectF bounds = contentBounds(item_);
    return {bounds.x(), bounds.y(), bounds.width(), bounds.height()};
}

Point ItemVisual::toStage(Point local) const {
    const QPointF point = item_.mapToItem(&scene_.stageItem(), QPointF(local.x, local.y));
    return {point.x(), point.y()};
}

Point ItemVisual::fromStage(Point onStage) const {
    const QPointF point = item_.mapFromItem(&scene_.stageItem(), QPointF(onStage.x, onStage.y));
    return {point.x(), point.y()};
}

bool ItemVisual::visible() const {
    // Under a hidden parent Qt Quick reports every item as invisible.
    const QQuickItem* parent = item_.parentItem();
    // After `setVisible(true)` under a hidden parent this gives true, while `shown` gives false.
    return parent && parent->isVisible() ? item_.isVisible() : wantsVisible_;
}

void ItemVisual::setVisible(bool visible) {
    wantsVisible_ = visible;
    item_.setVisible(visible);
}

void ItemVisual::setAlpha(double alpha) {
    if (alphaUnderVeil_) {
        // During a fade the new alpha is only noted; the next `setFlash` works it into the
        // opacity.
        alphaUnderVeil_ = alpha;
    } else {
        item_.setOpacity(alpha);
    }
}

void ItemVisual::setFlash(double strength) {
    QQuickItem* face = qobject_cast<Box*>(&item_) ? &item_ : item_.property("face").value<QQuickItem*>();
    if (!face) {
        // `alpha` gives the value from before the fade, so repeated calls do not add up: from 0.8,
        // a strength of 0.5 gives 0.4, and 0.25 after it gives 0.6. Strength 0 brings back 0.8.
        const double own = alpha();
        alphaUnderVeil_ = strength > 0 ? std::optional(own) : std::nullopt;
        item_.setOpacity(own * (1 - strength));
        return;
    }
    if (strength <= 0) return flash_.reset();
    if (!flash_) {
        flash_ = std::make_unique<Box>();
        flash_->setProperty("color", QColor(Qt::white));
        flash_->setProperty("radius", face->property("radius"));
        flash_->setSize(face->size());
        // The overlay must not take the touches meant for the face below it.
        flash_->setEnabled(false);
        flash_->setParentItem(face);
    }
    flash_->setOpacity(0.85 * strength);
}

void ItemVisual::setMask(std::optional<Rect> window) {
    // The first call puts the window in the item's place. It is stacked while the two are still
    // siblings, as `stackAfter` demands, and only then does the item move inside. The wrapping
    // stays when the mask is lifted; just the clipping ends.
    if (!window_) {
        window_ = std::make_unique<QQuickItem>();
        windowContent_ = std::make_unique<QQuickItem>();
        windowContent_->setParentItem(window_.get());
        window_->setParentItem(item_.parentItem());
        if (item_.parentItem()) window_->stackAfter(&item_);
        item_.setParentItem(windowContent_.get());
    }
    const Rect area = window.value_or(Rect{});
    window_->setClip(window.has_value());
    window_->setPosition({area.x, area.y});
    window_->setSize({area.width, area.height});
    // The content is shifted back by the window's offset, so the item keeps its coordinates: with
    // a window at x 30 the content lies at -30, and an item at 50 still appears at 50.
    windowContent_->setPosition({-area.x, -area.y});
}

void ItemVisual::setFrame(std::string_view label) {
    item_.setProperty("frame", toQString(label));
}

int ItemVisual::frameCount() const {
    const QVariant frames = item_.property("frames");
    return frames.isValid() ? frames.toInt() : 1;
}

std::unique_ptr<TextVisual> ItemVisual::asText() {
    return textFacet(item_);
}

std::unique_ptr<InputVisual> ItemVisual::asInput() {
    return inputFacet(item_, scene_.stageItem());
}

std::unique_ptr<PictureVisual> ItemVisual::asPicture() {
    return pictureFacet(item_);
}

}  // namespace quorvo
