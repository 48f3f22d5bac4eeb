#pragma once

#include <QQuickItem>
#include <QQuickWindow>

#include "platform/display/Fit.h"
#include "platform/display/Stage.h"

namespace quorvo {

/// The window that stands for the phone: the mouse is the finger, Escape the back key, Enter and Tab the next key.
/// The phone's screen keeps its size, since screens lay themselves out once; the window shows it whole and centred,
/// scaled to fit, with the wood's darkest colour beside it.
class PhoneWindow final : public QQuickWindow {
public:
    explicit PhoneWindow(QSize size);

    /// From now on the window's events go to `stage`, for as long as that lives.
    void feed(Stage& stage) { stage_ = &stage; }
    /// The item that the stage draws into, at the phone's size.
    QQuickItem& screen() { return screen_; }

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// On the phone's screen, from the window's pixels.
    Point toStage(QPointF inWindow) const { return fit_.toPicture({inWindow.x(), inWindow.y()}); }
    bool onMouse(const QMouseEvent& event);
    bool onTouch(const QTouchEvent& event);
    bool onKey(QKeyEvent& event);
    /// Gathers a gesture's small steps until they make a whole level.
    bool onZoom(QPointF at, qreal levels);

    QQuickItem screen_;
    Fit fit_;
    Watched<Stage> stage_;
    qreal zoom_ = 0;
    qreal pinchSpan_ = 0;
};

}  // namespace quorvo
