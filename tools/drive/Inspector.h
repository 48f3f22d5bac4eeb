#pragma once

#include "drive/Shown.h"
#include "scene/QuickScene.h"

namespace quorvo {

/// Finds shown objects by path: names joined by "/", each an instance or a class name at any depth below the one
/// before, with "[n]" to choose among its matches.
class Inspector {
public:
    explicit Inspector(QuickScene& scene) : scene_(scene), root_(scene.stageItem()) {}

    /// In drawing order.
    QList<QQuickItem*> match(std::string_view path) const;
    /// Without its path.
    Shown describe(QQuickItem& item) const;
    std::vector<Shown> tree() const;

private:
    QRectF onStage(QQuickItem& item) const;
    std::string classOf(const QQuickItem& item) const;
    bool answersTo(const QQuickItem& item, const std::string& name) const;
    /// The shown objects below `parent` that `wanted` accepts, in drawing order.
    void collect(QQuickItem& parent, const std::function<bool(QQuickItem&)>& wanted, QList<QQuickItem*>& found) const;
    void addBranch(QQuickItem& parent, const std::string& path, std::vector<Shown>& tree) const;

    QuickScene& scene_;
    QQuickItem& root_;
};

}  // namespace quorvo
