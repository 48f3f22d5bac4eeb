/*
 * Checks how a picture is scaled and centred in a frame, and how a point of the frame is traced
 * back into the picture.
 */
#include <gmock/gmock.h>

#include "platform/display/Fit.h"

namespace quorvo {
namespace {

// One expected result: the frame given, the scale and the top left corner of the picture within
// the frame.
struct Framing {
    Size frame;
    double scale;
    Point offset;
};

TEST(Fit, ShowsThePictureWholeAndCentredWithItsProportions) {
    const Size phone{360, 640};
    // The smaller of the two ratios decides. For 1000 x 400 it is 400 / 640 = 0.625, the picture
    // becomes 225 wide, and (1000 - 225) / 2 = 387.5 is rounded down to 387. An empty frame yields
    // scale 1 rather than 0.
    for (const Framing& framing : {
             Framing{{360, 640}, 1, {0, 0}},
             Framing{{180, 320}, 0.5, {0, 0}},
             Framing{{800, 640}, 1, {220, 0}},
             Framing{{800, 775}, 775.0 / 640, {182, 0}},
             Framing{{1000, 400}, 0.625, {387, 0}},
             Framing{{300, 900}, 300.0 / 360, {0, 183}},
             Framing{{0, 0}, 1, {-180, -320}},
         }) {
        const Fit fit = fitInto(phone, framing.frame);
        EXPECT_DOUBLE_EQ(fit.scale, framing.scale) << framing.frame.width << "x" << framing.frame.height;
        EXPECT_DOUBLE_EQ(fit.offset.x, framing.offset.x) << framing.frame.width << "x" << framing.frame.height;
        EXPECT_DOUBLE_EQ(fit.offset.y, framing.offset.y) << framing.frame.width << "x" << framing.frame.height;
    }
}

TEST(Fit, FindsAPointOfTheFrameInThePicture) {
    // The scale is 2 and the picture 720 wide, which leaves 40 at either side; x = 400 thus
    // becomes (400 - 40) / 2 = 180.
    const Fit fit = fitInto({360, 640}, {800, 1280});
    const Point centre = fit.toPicture({400, 640});
    EXPECT_DOUBLE_EQ(centre.x, 180);
    EXPECT_DOUBLE_EQ(centre.y, 320);
    const Point corner = fit.toPicture({40, 0});
    EXPECT_DOUBLE_EQ(corner.x, 0);
    EXPECT_DOUBLE_EQ(corner.y, 0);
}

}  // namespace
}  // namespace quorvo
