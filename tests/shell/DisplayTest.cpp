/*
 * Tests the display tree on a 480 by 800 stage: sizes and scaling of nested clips, the way of a
 * press from the innermost clip outwards, and clips that go away while in use. Presses go through
 * the driver, and time passes by `wait`.
 */
#include "platform/display/TextField.h"
#include "shell/QuorvoMobile.h"
#include "support/app/AppTest.h"

namespace quorvo {
namespace {

class Display : public AppTest {
protected:
    Display() {
        options.size = {480, 800};
        launchToHome();
    }
    static TNavigationBase& addBox(Clip& parent, double size) {
        auto& box = parent.add<TNavigationBase>("Kit/Panel");
        box.resize(size, size);
        return box;
    }
};

TEST_F(Display, AGroupIsAsLargeAsItsChildrenHiddenOrNot) {
    Clip& group = stage().content().add();
    addBox(group, 10);
    Clip& far = addBox(group, 10);
    far.moveTo(90, 40);
    far.hide();
    // The boxes reach from 0 to 100 across and from 0 to 50 down, the hidden one included, so a
    // width of 200 is a scale of 2.
    group.setWidth(200);
    EXPECT_EQ(group.scaleX(), 2);
    EXPECT_EQ(group.height(), 50);
}

TEST_F(Display, OnlyScalingByTheWidthIsDoneOnce) {
    Clip& byWidth = addBox(stage().content(), 101);
    Clip& byHeight = addBox(stage().content(), 90);
    for (int twice = 0; twice < 2; ++twice) {
        TNavigationBase::calculateScaleFactorW(byWidth);
        TNavigationBase::calculateScaleFactor(byHeight);
    }
    // Two equal steps of 5/3 take 90 to 150 and then to 250, while 101 becomes 151 and is left
    // alone by the second call.
    EXPECT_DOUBLE_EQ(byWidth.width(), 151);
    EXPECT_DOUBLE_EQ(byHeight.height(), 250);
    EXPECT_EQ(TNavigationBase::calculatePositionCenterX(addBox(stage().content(), 483)).x(), -1);
}

TEST_F(Display, APressBubblesUntilItIsStopped) {
    Clip& outer = addBox(stage().content(), 200);
    Clip& middle = addBox(outer, 100);
    Clip& inner = addBox(middle, 50);
    std::string heard;
    outer.onPress(outer, [&] { heard += "outer "; });
    middle.pressed.connect(middle, [&](Touch& touch) {
        heard += "middle ";
        touch.stopped = touch.onStage.x < 20;
    });
    inner.onPress(inner, [&] { heard += "inner "; });

    // The first press is stopped at `middle`, as 10 is below 20. The second misses `inner` and
    // goes on to `outer`. The mask then cuts `middle` off at 60, so the third reaches `outer`
    // alone.
    driver().press({10, 10});
    driver().press({70, 70});
    middle.setMask(Rect{0, 0, 60, 60});
    driver().press({70, 70});
    EXPECT_EQ(heard, "inner middle middle outer outer ");
}

TEST_F(Display, AClipRemovedInItsOwnHandlerOutlivesItAndThenFallsSilent) {
    struct Brief final : Clip {
        explicit Brief(std::string& heard) : Clip("Kit/Wood") {
            timer.start(100, [&] { heard += "timer "; });
            // `className()` is read after `remove()`, so the clip has to live until this handler
            // returns.
            onPress(*this, [&, this] {
                remove();
                heard += className() + " ";
            });
            onPress(*this, [&] { heard += "second "; });
        }
        Timer timer;
    };
    std::string heard;
    stage().content().add<Brief>(heard);
    driver().press({10, 10});
    wait(200);
    EXPECT_EQ(heard, "Brief ");
}

TEST_F(Display, AMissingChildIsAnErrorThatNamesTheLayoutToo) {
    EXPECT_THAT([] { app().actualView()->take("myDashBoard_Pulsantiera/F"); },
                testing::ThrowsMessage<std::logic_error>(
                    testing::StrEq("Layout shell/DashBoard has no \"myDashBoard_Pulsantiera/F\"")));
}

TEST_F(Display, TheWipeHappensOnceHoweverOftenItIsAskedFor) {
    const Watched<TNavigationBase> wiped = app().actualView();
    app().returnToKeyboard();
    wait(500);
    EXPECT_THROW(driver().tap("DashBoard/A"), DriveError);
    // The wipe still covers the keypad at 500 ms, so one begun anew here would not be over at
    // 1000.
    app().returnToKeyboard();
    wait(500);
    EXPECT_EQ(wiped.get(), nullptr);
    EXPECT_NO_THROW(driver().tap("DashBoard/A"));
}

}  // namespace
}  // namespace quorvo
