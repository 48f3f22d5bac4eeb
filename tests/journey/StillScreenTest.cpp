#include <QGuiApplication>
#include <QQuickWindow>
#include <QThread>

#include "support/app/AppTest.h"

namespace quorvo {
namespace {

using StillScreen = AppTest;

TEST_F(StillScreen, DrawsNoFrames) {
    launchToHome();
    auto& window = *qobject_cast<QQuickWindow*>(QGuiApplication::allWindows().at(0));
    int drawn = 0;
    const QObject listener;
    QObject::connect(&window, &QQuickWindow::beforeSynchronizing, &listener, [&] { ++drawn; });
    const auto framesDrawnInAWhile = [&] {
        drawn = 0;
        // The window draws by the real clock, a few milliseconds after a change.
        for (int turn = 0; turn < 20; ++turn) {
            QThread::msleep(8);
            wait(100);
        }
        return drawn;
    };
    window.show();
    EXPECT_GT(framesDrawnInAWhile(), 0);
    EXPECT_EQ(framesDrawnInAWhile(), 0);

    // A whole tap lasts a frame, in which the page may be drawn before the count starts.
    driver().press(driver().get("help_mc").area.centre());
    EXPECT_GT(framesDrawnInAWhile(), 0);
    EXPECT_EQ(framesDrawnInAWhile(), 0);
}

}  // namespace
}  // namespace quorvo
