#pragma once

#include <QQuickWindow>

#include "platform/display/Stage.h"

namespace quorvo {

/// The window that stands for the phone: the mouse is the finger, Escape the back key, Enter and Tab the next key.
class PhoneWindow final : public QQuickWindow {
public:
    explicit PhoneWindow(QSize size);

    /// From now on the window's events go to `stage`, for as long as that lives.
    void feed(Stage& stage) { stage_ = &stage; }

protected:
    bool event(QEvent* event) override;

private:
    bool onMouse(const QMouseEvent& event);
    bool onTouch(const QTouchEvent& event);
    bool onKey(QKeyEvent& event);
    /// Gathers a gesture's small steps until they make a whole level.
    bool onZoom(QPointF at, qreal levels);

    Watched<Stage> stage_;
    qreal zoom_ = 0;
    qreal pinchSpan_ = 0;
};

}  // namespace quorvo
