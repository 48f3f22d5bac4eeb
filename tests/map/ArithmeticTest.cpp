/*
 * Checks the arithmetic beneath the map without a window or a network: places to tiles, views to
 * levels, the thinning of crowds and the eviction of stored tiles.
 */
#include <gmock/gmock.h>

#include "platform/map/Crowding.h"
#include "platform/map/Mercator.h"
#include "platform/map/TileCache.h"

namespace quorvo {
namespace {

using testing::ElementsAre;

constexpr LatLng roma{41.8902, 12.4922};

TEST(Mercator, NumbersTilesAsEveryTileServerDoes) {
    // Level 10 splits the world into 1024 columns, and (12.4922 + 180) / 360 * 1024 is 547.5,
    // hence column 547.
    const Viewport view{.centre = project(roma), .level = 10, .size = {1, 1}};
    EXPECT_THAT(view.tiles(), ElementsAre(TileId{10, 547, 380}));
    EXPECT_EQ(tileAddress("t/{z}/{x}/{y}{r}.png?z={z}", {10, 547, 380}), "t/10/547/380.png?z=10");
    EXPECT_EQ(tileAddress("{y}{r}", {10, 547, 380}, 3.375), "380@3x");

    EXPECT_NEAR(unproject(project(roma)).latitude, roma.latitude, 1e-9);
    EXPECT_NEAR(project({90, 0}).y, 0, 1e-9);
}

TEST(Mercator, AViewNeverReachesBeyondTheWorld) {
    const Viewport view = Viewport{.centre = {-3, 7}, .size = {300, 2000}}.confined();
    EXPECT_EQ(view.toView({0, 0}).x, 0);
    EXPECT_EQ(view.centre.y, 0.5);
    EXPECT_EQ(view.tiles().size(), 2U * 4);
}

TEST(Mercator, AFitTakesTheDeepestLevelThatHoldsTheBoxBothWays) {
    const Viewport view{.size = {300, 600}};
    const double tileOfLevel6 = 1.0 / 64;
    // A margin of 22 on both sides leaves 300 - 44 = 256, exactly one tile; a margin of 23 leaves
    // 254, so the level drops to 5. In height 600 - 44 = 556 holds the 512 of level 7.
    EXPECT_EQ(view.fittedTo({0.5, 0.3, tileOfLevel6, 0}, 22).level, 6);
    EXPECT_EQ(view.fittedTo({0.5, 0.3, tileOfLevel6, 0}, 23).level, 5);
    EXPECT_EQ(view.fittedTo({0.5, 0.3, 0, tileOfLevel6}, 22).level, 7);
    EXPECT_EQ(view.fittedTo({0.5, 0.3, 0, 0}, 22).level, maxZoom);
    EXPECT_EQ(view.fittedTo({0, 0, 1, 1}, 22).level, minZoom);
}

TEST(Crowding, ThinsTheCrowdAndKeepsTheLonePoint) {
    std::vector<Point> points(500, Point{10, 10});
    points.push_back({900, 900});
    EXPECT_THAT(thinOut(points, 100, 8), ElementsAre(0, 500));
    EXPECT_EQ(thinOut(points, 501, 8).size(), 501U);
}

TEST(TileCache, DropsWhatWasUnusedForLongest) {
    TileCache cache(30);
    for (int x = 0; x < 3; ++x) cache.put({5, x, 0}, Bytes(10));
    // Being found counts as use: tile 1 is now the oldest and gives way to tile 3.
    cache.find({5, 0, 0});
    cache.put({5, 3, 0}, Bytes(10));
    // At 31 bytes this exceeds the whole budget of 30, so it is not kept and must push nothing
    // else out.
    cache.put({5, 4, 0}, Bytes(31));
    cache.drop({5, 3, 0});
    cache.put({5, 1, 0}, Bytes(10));
    std::vector<int> held;
    for (int x = 0; x < 5; ++x) {
        if (cache.find({5, x, 0})) held.push_back(x);
    }
    EXPECT_THAT(held, ElementsAre(0, 1, 2));
}

}  // namespace
}  // namespace quorvo
