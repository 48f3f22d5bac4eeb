/*
 * Turns the window's mouse, touch, key, wheel and trackpad events into calls on the stage that it
 * was given. Positions pass through the fit that the last resize computed, so window pixels become
 * points on the phone's screen. Wheel, trackpad and two-finger pinch add to one running total,
 * from which the stage hears whole levels only. While there is no stage, events take Qt's usual
 * path.
 */
#include "PhoneWindow.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <cmath>

#include "ItemFacets.h"

namespace quorvo {

PhoneWindow::PhoneWindow(QSize size) {
    setTitle("Quorvo Mobile");
    setColor(QColor(0x1E, 0x12, 0x0A));
    screen_.setSize(size);
    // With its origin in the corner, the item scales without moving, so the fit's offset can serve
    // as its position unchanged.
    screen_.setTransformOrigin(QQuickItem::TopLeft);
    // What has slid off the phone's edge stays out of sight beside it.
    screen_.setClip(true);
    screen_.setParentItem(contentItem());
    // Comes after the screen has its size, which resizeEvent needs for the fit.
    resize(size);
    connect(this, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
        if (stage_) stage_->setActive(state != Qt::WindowMinimized);
    });
}

bool PhoneWindow::event(QEvent* event) {
    if (!stage_) return QQuickWindow::event(event);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease: return onMouse(*static_cast<QMouseEvent*>(event));
        // Qt sends a window the second press as well as this event; acting on both would press
        // twice.
        case QEvent::MouseButtonDblClick: return true;
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel: return onTouch(*static_cast<QTouchEvent*>(event));
        case QEvent::KeyPress: return onKey(*static_cast<QKeyEvent*>(event));
        case QEvent::Wheel: {
            const auto& wheel = *static_cast<QWheelEvent*>(event);
            // One ordinary notch of 120 units is one level; a fine wheel's step of 30 adds a
            // quarter.
            return onZoom(wheel.position(), wheel.angleDelta().y() / qreal{QWheelEvent::DefaultDeltasPerStep});
        }
        case QEvent::NativeGesture: {
            const auto& gesture = *static_cast<QNativeGestureEvent*>(event);
            return gesture.gestureType() == Qt::ZoomNativeGesture && onZoom(gesture.position(), 2 * gesture.value());
        }
        default: return QQuickWindow::event(event);
    }
}

void PhoneWindow::resizeEvent(QResizeEvent* event) {
    QQuickWindow::resizeEvent(event);
    // The scene graph draws the scaled items at the size shown, so text and art stay sharp.
    fit_ = fitInto({screen_.width(), screen_.height()}, {static_cast<double>(width()), static_cast<double>(height())});
    screen_.setScale(fit_.scale);
    screen_.setPosition({fit_.offset.x, fit_.offset.y});
}

bool PhoneWindow::onMouse(const QMouseEvent& event) {
    const Point at = toStage(event.position());
    if (event.type() == QEvent::MouseMove) {
        stage_->move(at);
    } else if (event.button() == Qt::LeftButton) {
        event.type() == QEvent::MouseButtonPress ? stage_->press(at) : stage_->release(at);
    }
    return true;
}

bool PhoneWindow::onTouch(const QTouchEvent& event) {
    const auto& points = event.points();
    // A finger that lands starts a new gesture, to which the last one leaves nothing.
    if (event.isBeginEvent()) zoom_ = pinchSpan_ = 0;
    if (points.size() == 2) {
        const QLineF span(points[0].position(), points[1].position());
        // A second finger ends the drag of the first.
        stage_->release({-1, -1});
        // The first event with two fingers only records their distance. After that, a spread from
        // 100 to 200 adds two levels, and one from 100 to about 141 adds one.
        if (pinchSpan_ > 0 && span.length() > 0) onZoom(span.center(), 2 * std::log2(span.length() / pinchSpan_));
        pinchSpan_ = span.length();
        return true;
    }
    pinchSpan_ = 0;
    // This point lies outside the stage, where QuickScene finds no clip. It stands in for a
    // cancelled touch or one without points.
    const Point at =
        points.isEmpty() || event.type() == QEvent::TouchCancel ? Point{-1, -1} : toStage(points[0].position());
    if (event.type() == QEvent::TouchBegin) {
        stage_->press(at);
    } else {
        event.type() == QEvent::TouchUpdate ? stage_->move(at) : stage_->release(at);
    }
    return true;
}

bool PhoneWindow::onKey(QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Escape:
        case Qt::Key_Back:
            // A held key would walk all the way out of the app.
            if (!event.isAutoRepeat()) stage_->back();
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab: stage_->next(); break;
        default:
            if (QQuickItem* editor = contentItem()->scopedFocusItem()) {
                stage_->dispatch([&] { QCoreApplication::sendEvent(editor, &event); });
            }
    }
    return true;
}

bool PhoneWindow::onZoom(QPointF at, qreal levels) {
    zoom_ += levels;
    // The total is cleared before the stage is called, and any excess goes with it: 0.8 and then
    // 0.5 make 1.3, which zooms one level and leaves 0.
    if (std::abs(zoom_) >= 1) stage_->zoom(toStage(at), std::exchange(zoom_, 0) > 0 ? 1 : -1);
    return true;
}

}  // namespace quorvo
