/*
 * Brings the app past its intro, then advances it and draws in step with the benchmark loop, so
 * that each timed pass covers one step and one whole frame.
 */
#include "DisplayRig.h"

#include <QGuiApplication>
#include <QWindow>

#include "platform/display/Stage.h"

namespace quorvo {

DisplayRig::DisplayRig()
    : driver({.size = Size{1080, 1920}, .dataDir = folder_.path().toStdString(), .seed = 1}),
      window_(*QGuiApplication::allWindows().front()) {
    driver.tap("IntroMovie");
    driver.wait(1000);
    window_.show();
    frame();
}

DisplayRig::~DisplayRig() {
    setLogSink(formerSink_);
}

void DisplayRig::frame() {
    driver.run(Stage::frameMs);
    // `sendEvent` returns only after the window has handled the event, which keeps the drawing
    // inside the measured time.
    QEvent draw(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window_, &draw);
}

void DisplayRig::timeFrames(benchmark::State& state, const std::function<void(double)>& step) {
    frame();
    const SystemClock clock;
    std::vector<double> times;
    // `times.size()` counts the passes done: the first steps to -30, the 400th to -12000 and the
    // 800th back to 0.
    for ([[maybe_unused]] const auto iteration : state) {
        const double start = clock.elapsedMs();
        // 400 frames up at 30 pixels each, and as many down again.
        step(30.0 * (std::abs(static_cast<int>(times.size() + 1) % 800 - 400) - 400));
        frame();
        times.push_back(clock.elapsedMs() - start);
    }
    std::sort(times.begin(), times.end());
    // Of 800 sorted times this takes index 792. At least one pass must have run.
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
}

void DisplayRig::timeDrag(benchmark::State& state, Point from) {
    driver.press(from);
    timeFrames(state, [&](double travel) { driver.move({from.x, from.y + travel}); });
}

}  // namespace quorvo
