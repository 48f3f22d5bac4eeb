/*
 * Looks up items of the scene by path and reports on them. match walks a path step by step, each
 * step running collect below every match of the one before; tree goes the other way and writes
 * paths for match to read. Both rely on collect for what counts as shown and on answersTo for what
 * a name means, so a change to either has to suit both. Nothing is cached: each call reads the
 * scene as it is.
 */
#include "drive/Inspector.h"

#include <charconv>

#include "platform/display/Clip.h"
#include "scene/ItemFacets.h"
#include "scene/ItemVisual.h"
#include "scene/Label.h"

namespace quorvo {

namespace {

struct Step {
    std::string name;
    std::optional<qsizetype> index;
};

// "row[2]" gives the name "row" and index 2, and "row" gives no index. "row[", "row[-1]" and
// "row[2]x" throw.
Step parseStep(std::string_view text) {
    const std::size_t open = text.find('[');
    if (open == std::string_view::npos) return {std::string(text)};
    qsizetype index = -1;
    const char* end = std::from_chars(text.data() + open + 1, text.data() + text.size(), index).ptr;
    if (index < 0 || text.substr(end - text.data()) != "]") throw DriveError("bad index in " + std::string(text));
    return {std::string(text.substr(0, open)), index};
}

}  // namespace

QRectF Inspector::onStage(QQuickItem& item) const {
    return item.mapRectToItem(&scene_.stageItem(), contentBounds(item));
}

std::string Inspector::classOf(const QQuickItem& item) const {
    const Clip* clip = scene_.clipOf(item);
    return clip ? clip->className() : qobject_cast<const Label*>(&item) ? "TextField" : "Clip";
}

bool Inspector::answersTo(const QQuickItem& item, const std::string& name) const {
    const Clip* clip = scene_.clipOf(item);
    return item.objectName() == QLatin1StringView(name.c_str()) || (clip && clip->className() == name);
}

void Inspector::collect(QQuickItem& parent, const std::function<bool(QQuickItem&)>& wanted,
                        QList<QQuickItem*>& found) const {
    const Size stage = scene_.size();
    // Applies layout work still pending, so that the children are measured where they will be
    // drawn.
    parent.ensurePolished();
    for (QQuickItem* item : inDrawingOrder(parent)) {
        // Hiding an item hides what is inside it, so the whole subtree is passed over.
        if (!item->isVisible()) continue;
        // `found` is shared between calls: when one match of a step lies inside another, the same
        // item is reached from both and must be listed once.
        if (wanted(*item) && !found.contains(item)) {
            // An empty text has no width, and is still there.
            const QRectF area = onStage(*item);
            const QRectF solid(area.topLeft(), area.size().expandedTo({1, 1}));
            if (solid.intersects({0, 0, stage.width, stage.height})) found += item;
        }
        // Searched even when the item itself is off the stage or unwanted, since a child may reach
        // beyond its parent's area.
        collect(*item, wanted, found);
    }
}

QList<QQuickItem*> Inspector::match(std::string_view path) const {
    QList<QQuickItem*> matches{&root_};
    // The bound is inclusive so that an empty path and a trailing slash yield an empty step and
    // throw. "a/b" is read at 0 and 2, then start is 4 and the loop ends.
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const Step step = parseStep(path.substr(start, end - start));
        if (step.name.empty()) throw DriveError("a path needs a name at each step");
        start = end + 1;

        QList<QQuickItem*> below;
        for (QQuickItem* parent : matches) {
            collect(
                *parent, [&](QQuickItem& item) { return answersTo(item, step.name); }, below);
        }
        // An index past the end leaves an empty list, which means no match and not an error.
        matches = step.index ? below.mid(*step.index, 1) : below;
    }
    return matches;
}

Shown Inspector::describe(QQuickItem& item) const {
    const QRectF area = onStage(item);
    const Clip* clip = scene_.clipOf(item);
    Shown shown{.className = classOf(item),
                .name = item.objectName().toStdString(),
                .area = {area.x(), area.y(), area.width(), area.height()},
                .alpha = clip ? clip->alpha() : item.opacity(),
                .pressable = clip && clip->pressed.heard()};

    // A frame is a label or a number; an item without the property keeps the default of 1.
    if (const QVariant frame = item.property("frame"); frame.typeId() == QMetaType::QString) {
        shown.frame = frame.toString().toStdString();
    } else if (frame.isValid()) {
        shown.frame = frame.toInt();
    }
    const QQuickItem* editor = editorOf(item);
    if (const QVariant text = (editor ? *editor : item).property("text"); text.isValid()) {
        shown.text = text.toString().toStdString();
    }
    if (auto* label = qobject_cast<Label*>(&item)) shown.cut = label->cut();
    return shown;
}

void Inspector::addBranch(QQuickItem& parent, const std::string& path, std::vector<Shown>& tree) const {
    // Items with neither an instance name nor a class of their own get an empty label and are left
    // out, and what is named inside them moves up to the nearest labelled ancestor.
    const auto labelOf = [this](const QQuickItem& item) {
        if (!item.objectName().isEmpty()) return item.objectName().toStdString();
        return scene_.clipOf(item) && classOf(item) != "Clip" ? classOf(item) : std::string();
    };
    QList<QQuickItem*> named;
    collect(
        parent, [&](QQuickItem& item) { return !labelOf(item).empty(); }, named);

    const QQuickItem* branch = nullptr;
    for (QQuickItem* item : named) {
        // collect returns descendants of every depth, each subtree right after its root. Those
        // inside the branch just taken are left to the recursive call, which gives them their
        // longer path.
        if (branch && branch->isAncestorOf(item)) continue;
        branch = item;
        const std::string label = labelOf(*item);
        QList<QQuickItem*> alike = named;
        // Counted with the same test as match and over all depths, so the index is the one match
        // expects: two items called "row" become "row[0]" and "row[1]", and a single one stays
        // "row".
        alike.removeIf([&](const QQuickItem* other) { return !answersTo(*other, label); });
        const std::string index = alike.size() > 1 ? "[" + std::to_string(alike.indexOf(item)) + "]" : "";

        std::string own = path;
        own.append(label).append(index);
        tree.push_back(describe(*item));
        tree.back().path = own;
        addBranch(*item, own + "/", tree);
    }
}

std::vector<Shown> Inspector::tree() const {
    std::vector<Shown> tree;
    addBranch(root_, "", tree);
    return tree;
}

}  // namespace quorvo
