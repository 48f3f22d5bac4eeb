/*
 * Exercises the map of pubs: region markers at low zoom, single pubs from level 7, and the search
 * that replaces both. The tests open the map by its switch or the search field, set centre and
 * zoom, and count markers on the live MapView.
 */
#include "PubsTest.h"
#include "platform/map/MapView.h"
#include "shell/QuorvoMobile.h"

namespace quorvo {
namespace {

using testing::HasSubstr;

class PubMap : public PubsTest {
protected:
    // Starts at whatever clip lies at the map's centre and climbs to the MapView around it. The
    // map must be open, as the climb ends only there.
    MapView& map() {
        const Rect area = driver().get("MapView").area;
        Clip* clip = stage().scene().clipAt(area.centre());
        while (!dynamic_cast<MapView*>(clip)) clip = clip->parent();
        return dynamic_cast<MapView&>(*clip);
    }

    // Goes one level per tap and reads the zoom afresh each time, so the level must be within the
    // map's reach.
    void zoomTo(int level) {
        while (map().zoom() != level) tap(map().zoom() < level ? "zoomIn" : "zoomOut", 200);
    }

    std::size_t markerCount() { return map().markers().size(); }

    static constexpr std::size_t regions = 21;
    static constexpr std::size_t runningPubs = 44;
};

TEST_F(PubMap, ShowsRegionsBelowLevelSevenAndPubsFromIt) {
    openFinder();
    tap("switch_map_mc");
    EXPECT_EQ(markerCount(), regions);
    EXPECT_NEAR(map().centre().longitude, 6, 1);
    EXPECT_NEAR(map().centre().latitude, 46, 1);
    snapshot("pubs-map");

    map().setCentre({44.6, 10.4});
    zoomTo(6);
    EXPECT_EQ(markerCount(), regions);
    snapshot("pubs-map-clusters");
    tap("MapPin[1]");
    // A region's marker carries no text, so tapping it opens nothing.
    EXPECT_FALSE(shown("info_txt"));

    zoomTo(7);
    EXPECT_EQ(markerCount(), runningPubs);
    map().setCentre({44.4949, 11.3426});
    wait(500);
    const Point centre = driver().get("MapView").area.centre();
    // The offset is multiplied by the stage's scale to hit the same marker at any screen size.
    const Point bologna{centre.x + 16 * stage().scale(), centre.y - 14 * stage().scale()};
    driver().press(bologna);
    driver().release(bologna);
    wait(1000);
    EXPECT_THAT(text("info_txt"), AllOf(HasSubstr("Il Boccale Dotto"), HasSubstr("Quando si gioca: Martedì-Sabato")));
    snapshot("pubs-map-pubs");
    zoomTo(6);
    EXPECT_EQ(markerCount(), regions);
}

TEST_F(PubMap, TheSearchOpensItAndTakesOverFromTheSecondCharacter) {
    openFinder();
    typeInto("find_txt", "è");
    EXPECT_EQ(markerCount(), regions);

    typeInto("find_txt", "GUFO");
    EXPECT_EQ(markerCount(), 2U);
    map().setCentre({41.5, 11.5});
    zoomTo(7);
    // Found pubs are not gathered into regions: there are two at level 7 and at level 4.
    EXPECT_EQ(markerCount(), 2U);
    zoomTo(4);
    tap("MapPin[0]");
    EXPECT_THAT(text("info_txt"), AllOf(HasSubstr("Il Gufo Distratto"), HasSubstr("APRI LA SCHEDA")));
    snapshot("pubs-map-search");

    typeInto("find_txt", "g");
    EXPECT_EQ(markerCount(), regions);
    // Typing adds to the "g" already there, and "gqq" matches no pub.
    driver().type("qq");
    EXPECT_EQ(markerCount(), 0U);

    back();
    EXPECT_EQ(firstRegion(), "Campania");
    tap("find_txt");
    EXPECT_EQ(text("find_txt"), "gqq");
    // The text outlives the closed map, but its search does not run again by itself.
    EXPECT_EQ(markerCount(), regions);
}

TEST_F(PubMap, OpenedFromARegionItClosesOntoThatRegion) {
    openFinder();
    openLazio();
    // Without positions there is nothing to centre on, so the map falls back to fixed values.
    for (const auto& pub : live().myLocali) pub->posizione = {};
    tap("switch_map_mc");
    EXPECT_EQ(map().zoom(), 4);
    EXPECT_NEAR(map().centre().latitude, 42.5, 0.01);
    EXPECT_TRUE(shown("find_txt"));

    back();
    EXPECT_FALSE(shown("MapView"));
    EXPECT_FALSE(shown("find_txt"));
    EXPECT_EQ(text("UI4_mc/regione_txt"), "Lazio");
    back();
    EXPECT_EQ(firstRegion(), "Campania");
}

}  // namespace
}  // namespace quorvo
