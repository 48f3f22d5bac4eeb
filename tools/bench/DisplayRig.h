#pragma once

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "drive/Driver.h"
#include "platform/Log.h"

class QWindow;

namespace quorvo {

/// The app on its home screen at 1080x1920, really drawing its frames.
class DisplayRig {
public:
    DisplayRig();
    ~DisplayRig();

    /// One tick and the drawing of whatever it changed.
    void frame();
    /// Times `step` and a frame after it, and reports the 99th percentile too.
    void timeFrames(benchmark::State& state, const std::function<void(double fingerTravel)>& step);
    /// Times the frames of a finger that drags up and down from that point.
    void timeDrag(benchmark::State& state, Point from);

private:
    QTemporaryDir folder_;
    LogSink formerSink_ = setLogSink({});

public:
    Driver driver;

private:
    QWindow& window_;
};

}  // namespace quorvo
