#pragma once

#include <QQuickItem>

#include "platform/display/Scene.h"

namespace quorvo {

inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// What an item of a special kind can do beyond any other; null for an item of another kind.
std::unique_ptr<TextVisual> textFacet(QQuickItem& item);
/// `stage` is the item whose units are the stage's.
std::unique_ptr<InputVisual> inputFacet(QQuickItem& item, const QQuickItem& stage);
std::unique_ptr<PictureVisual> pictureFacet(QQuickItem& item);

/// The editable line inside an `Input` of the layout kit, or null.
QQuickItem* editorOf(const QQuickItem& item);

}  // namespace quorvo
