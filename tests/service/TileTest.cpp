/*
 * Fetches map tiles over HTTP, compares single pixels with places known to be land or sea, and
 * checks that addresses outside the map get a 404.
 */
#include "ServiceTest.h"
#include "platform/map/Mercator.h"

namespace quorvo {
namespace {

using Tiles = ServiceTest;

TEST_F(Tiles, LandAndSeaLieWhereTheyDoOnEarthAtEveryLevel) {
    const struct {
        const char* name;
        LatLng place;
        int fromLevel;
        bool land;
    } cases[] = {
        {"Gennargentu", {40.02, 9.2}, 8, true}, {"Tyrrhenian Sea", {40.7, 11.5}, 4, false},
        {"Caspian Sea", {42, 50.5}, 3, false},  {"Chukotka, beyond the date line", {67, -177}, 4, true},
        {"Antarctica", {-82, 40}, 0, true},     {"Pacific Ocean", {-30, -120}, 0, false},
    };
    for (const auto& known : cases) {
        for (const int level : {known.fromLevel, 11, maxZoom}) {
            // A view of one pixel centred on the place, so its first tile is the one that holds
            // the place.
            const Viewport view{.centre = project(known.place), .level = level, .size = {1, 1}};
            const TileId tile = view.tiles().front();
            const Bytes file = fetch(tileAddress("tiles/{z}/{x}/{y}.png", tile)).body;
            const QImage image = QImage::fromData(file.data(), static_cast<int>(file.size()), "png");
            ASSERT_EQ(image.size(), QSize(256, 256));
            // The tile's area is relative to the view, so its negated corner is the place within
            // the tile: a corner at x = -100.4 means pixel 100.
            const Rect area = view.areaOf(tile);
            const QColor colour = image.pixelColor(static_cast<int>(-area.x), static_cast<int>(-area.y));
            EXPECT_EQ(colour.red() > colour.blue(), known.land) << known.name << " at level " << level;
        }
    }
}

TEST_F(Tiles, OnlyThoseThatExistAreServed) {
    EXPECT_EQ(describePicture(makeBlob(fetch("tiles/6/34/23@3x.png").body)), "png 768");
    // Level 2 has columns and rows 0 to 3, so 4 is the first outside; 99999999999 does not fit in
    // 32 bits.
    for (const char* path : {"2/4/0", "2/0/4", "19/0/0", "99/0/0", "5/-1/0", "5/99999999999/0", "5/1/1@9x"}) {
        EXPECT_EQ(fetch("tiles/" + std::string(path) + ".png").failure, "HTTP status 404") << path;
    }
}

}  // namespace
}  // namespace quorvo
