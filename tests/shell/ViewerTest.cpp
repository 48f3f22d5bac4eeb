/*
 * Tests the scrolling list by dragging it with the driver and reading the `y` of `target_mc`,
 * which is 0 at first and negative once scrolled on. Rows of 100 pixels meet a window of 300, so
 * ten rows can scroll and three cannot.
 */
#include "shell/TViewerBase.h"
#include "support/app/AppTest.h"

namespace quorvo {
namespace {

class Row final : public TViewerItem {
public:
    Row() : TViewerItem("Kit/Panel") {
        resize(200, 100);
        onTap([this] { ++taps; });
    }
    int taps = 0;
};

/// Rows of 100 pixels behind a window of 300 that starts at 5.
class Viewer : public AppTest {
protected:
    void SetUp() override {
        launchToHome();
        viewer =
            &stage().content().add<TViewerBase>("Kit/Viewer", ViewerSettings{.maskShift = 5, .gap = 0, .startY = 0});
        viewer->setWindow(200, 300);
    }
    void fill(int count) {
        viewer->fill<Row>(std::vector<int>(count), [](Row&, int, int) {});
    }
    double top() const { return viewer->take("target_mc").y(); }
    void moveTo(double y) {
        driver().move({50, y});
        wait(Stage::frameMs);
    }

    TViewerBase* viewer = nullptr;
};

TEST_F(Viewer, GlidesOnFromTheLastStepEvenAfterARest) {
    fill(10);
    driver().press({50, 250});
    moveTo(240);
    wait(400);
    EXPECT_TRUE(shown("barra_scorrimento_mc"));
    // The finger may leave the list, and even the stage.
    driver().release({-10, 240});
    // The last step was 10. Those after it are 7, 4, 2, 1 and 0, and the bar goes away once the
    // list stands still.
    for (const double expected : {-17, -21, -23, -24, -24}) {
        wait(Stage::frameMs);
        EXPECT_EQ(top(), expected);
    }
    EXPECT_FALSE(shown("barra_scorrimento_mc"));
}

TEST_F(Viewer, AStepBeyondTheBoundsIsRefusedWhole) {
    fill(10);
    driver().press({50, 100});
    moveTo(155);
    EXPECT_EQ(top(), 55);
    moveTo(156);
    EXPECT_EQ(top(), 55);
    // 55 - 951 is -896 and refused, 55 - 950 is -895 and allowed. A refused step still moves the
    // point that the next one is measured from.
    moveTo(156 - 951);
    EXPECT_EQ(top(), 55);
    moveTo(156 - 951 - 950);
    EXPECT_EQ(top(), -895);
    EXPECT_EQ(driver().all("Row").size(), 2);
    const Rect bar = driver().get("barra_scorrimento_mc").area;
    EXPECT_NEAR(bar.y, 5 + 0.9 * (300 - bar.height), 0.01);
}

TEST_F(Viewer, AShortListTakesTapsButNeverDrags) {
    fill(3);
    driver().press({50, 150});
    moveTo(120);
    wait(250);
    // A press that moved 30 pixels is no tap, even where the list cannot move.
    driver().release({50, 120});
    EXPECT_EQ(top(), 0);
    EXPECT_EQ(viewer->rows<Row>()[1]->taps, 0);

    tap("Row[1]");
    EXPECT_EQ(viewer->rows<Row>()[1]->taps, 1);
}

TEST_F(Viewer, WhatLiesOutsideTheWindowIsNotPressed) {
    fill(10);
    EXPECT_THROW(driver().tap("Row[3]"), DriveError);
    viewer->caricamentoInCorso();
    EXPECT_FALSE(shown("Row"));
    EXPECT_TRUE(shown("caricamento_mc"));
}

}  // namespace
}  // namespace quorvo
