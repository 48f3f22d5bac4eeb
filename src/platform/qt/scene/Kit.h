#pragma once

#include <QObject>

namespace quorvo {

/// What layouts know of the stage, under the name `Stage`.
class StageFacts : public QObject {
    Q_OBJECT
    /// In units of the reference width: 480 on the reference stage, more on a tall one.
    Q_PROPERTY(qreal height MEMBER height CONSTANT)
    /// Pixels to such a unit.
    Q_PROPERTY(qreal scale MEMBER scale CONSTANT)
    /// The app's clock in milliseconds. A binding should read it only while its item is visible.
    Q_PROPERTY(qreal clock MEMBER clock NOTIFY ticked)

public:
    qreal height = 0;
    qreal scale = 1;
    qreal clock = 0;

signals:
    void ticked();
};

/// Readies the process to show layouts: the renderer, the fonts, and the types of the module `Kit`.
void installKit();

}  // namespace quorvo
