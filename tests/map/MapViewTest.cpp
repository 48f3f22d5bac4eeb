/*
 * Drives a real MapView inside the running app, through taps, drags, wheel turns and touches, and
 * judges it by what the stage shows. The fixture launches to the home screen, adds the map to the
 * stage's content and records the levels that zoomEnd announces. Tests place markers, bring a
 * place into view with lookAt, act, and wait for the map to settle before they read pin areas,
 * window texts or the gateway's list of fetched tiles. Positions are stage units, whereas marker
 * anchors are given before scaling.
 */
#include "platform/map/MapView.h"

#include <QtTest/qtesttouch.h>

#include <QGuiApplication>
#include <cmath>
#include <set>

#include "platform/map/MarkerLayer.h"
#include "shell/QuorvoMobile.h"
#include "support/app/AppTest.h"

namespace quorvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr LatLng roma{41.8902, 12.4922};
constexpr LatLng milano{45.4642, 9.19};
constexpr LatLng palermo{38.1157, 13.3615};

class Map : public AppTest {
protected:
    void SetUp() override {
        launchToHome();
        map = &stage().content().add<MapView>(app().configuration.mapTileAddress, app().configuration.mapCredit);
        // Connected before any test acts, so levels also holds what lookAt causes; a test that
        // wants only its own changes has to clear it.
        map->zoomEnd.connect(*map, [this](int level) { levels.push_back(level); });
    }

    // The level and the centre change without a wait between them, so the map passes through a
    // state that is never meant to settle. The wait afterwards is what lets a test read positions.
    void lookAt(LatLng place, int level) {
        map->setZoom(level);
        map->setCentre(place);
        wait(500);
    }
    void tapAt(Point at) {
        driver().press(at);
        driver().release(at);
        wait(1500);
    }
    Rect pin() { return driver().get("MapPin").area; }
    std::size_t pins() { return driver().all("MapPin").size(); }

    MapView* map = nullptr;
    std::vector<int> levels;
};

TEST_F(Map, EveryChangeOfLevelIsAnnouncedAndStaysInRange) {
    // With no markers there is nothing to fit. The map already stands at level 2, the lowest, so
    // none of these three steps may announce anything.
    map->bestFit();
    map->setZoom(2);
    tap("zoomOut");
    EXPECT_THAT(levels, ElementsAre());

    tap("zoomIn");
    driver().wheel({100, 100}, +1);
    // 40 is cut to 18, the deepest level, and announced as 18. The wheel turn after it changes
    // nothing and therefore adds no entry.
    map->setZoom(40);
    driver().wheel({100, 100}, +1);
    tap("zoomOut");
    EXPECT_THAT(levels, ElementsAre(3, 4, 18, 17));
}

TEST_F(Map, ThePlaceUnderTheFingerStaysThereThroughDragAndWheel) {
    map->addMarker({.point = roma, .info = "Roma"});
    lookAt(roma, 6);
    const Point from = pin().centre();
    const Point to{from.x - 70, from.y + 90};
    driver().press(from);
    driver().move(to);
    wait(200);
    driver().release(to);
    wait(500);
    // Zooming at the point where the drag ended must leave the pin there; zooming about the middle
    // of the view would carry it away.
    driver().wheel(to, +1);
    wait(500);
    EXPECT_NEAR(pin().centre().x, to.x, 3);
    EXPECT_NEAR(pin().centre().y, to.y, 3);
    EXPECT_FALSE(shown("InfoWindow"));
}

TEST_F(Map, TwoFingersZoomAboutTheirMiddleAndNeitherTapNorDrag) {
    QWindow* window = QGuiApplication::topLevelWindows().at(0);
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    // A touch sequence is sent when the temporary is destroyed, at the end of the full statement.
    // Both fingers chained in one statement thus arrive as one event.
    const auto touch = [&] { return QTest::touchEvent(window, screen.get()); };
    map->addMarker({.point = roma, .anchor = Point{-9, -13}, .info = "Roma"});
    lookAt(roma, 6);
    const QPoint middle = QPointF(pin().centre().x, pin().centre().y).toPoint();
    const auto left = [&](int reach) { return middle - QPoint(reach, 0); };
    const auto right = [&](int reach) { return middle + QPoint(reach, 0); };
    const auto pinch = [&](int from, int to) {
        // Drops what lookAt or an earlier pinch announced, so the returned list belongs to this
        // pinch alone. The level itself carries over from one pinch to the next.
        levels.clear();
        touch().press(0, left(from)).press(1, right(from));
        for (int reach = from; reach != to;) {
            reach += to > from ? 1 : -1;
            touch().move(0, left(reach)).move(1, right(reach));
        }
        touch().release(0, left(to)).release(1, right(to));
        wait(500);
        return levels;
    };
    // Spreading from 20 to 50 makes the span 2.5 times as wide, which takes the map from 6 through
    // 7 to 8.
    EXPECT_THAT(pinch(20, 50), ElementsAre(7, 8));
    // Nothing of one pinch is left over for the next.
    EXPECT_THAT(pinch(100, 125), ElementsAre());
    // Two spreads by 1.25 would make 1.56 if they were added up across gestures. The map is still
    // at 8 here, which is why closing from 100 to 60 gives 7.
    EXPECT_THAT(pinch(100, 125), ElementsAre());
    EXPECT_THAT(pinch(100, 60), ElementsAre(7));

    // The fingers seldom land and lift together.
    touch().press(0, left(5));
    touch().stationary(0).press(1, right(60));
    touch().stationary(0).release(1, right(60));
    // One finger is left of the two and travels 55 units. It must not turn into a drag, nor its
    // release into a tap.
    touch().move(0, left(60));
    touch().release(0, left(60));
    wait(500);
    EXPECT_NEAR(pin().centre().x, middle.x(), 3);
    EXPECT_NEAR(pin().centre().y, middle.y(), 3);
    EXPECT_FALSE(shown("InfoWindow"));

    // Once all fingers are up, a plain touch counts as a tap again.
    touch().press(0, middle);
    touch().release(0, middle);
    wait(500);
    EXPECT_TRUE(shown("InfoWindow"));
}

TEST_F(Map, ABestFitShowsEveryMarkerThatHasAPlace) {
    // A latitude that is not a number and a longitude of 1e300 have no place on the map. Such
    // markers must neither spoil the fit nor get a pin.
    const auto towns = makeMarkerCollection({{.point = milano}, {.point = {NAN, 5}}, {.point = {45, 1e300}}});
    map->addCollection(towns);
    // Adding the same collection again has no effect: Milano still gets one pin, which together
    // with Palermo makes 2.
    map->addCollection(towns);
    map->addMarker({.point = palermo, .key = "PA"});
    map->bestFit();
    wait(500);
    // At level 6 the two towns lie about 449 units apart in height, so with the margins that level
    // needs a stage taller than about 510 unscaled units; otherwise the fit stays at 5. The jump
    // is announced once, without the levels between.
    EXPECT_THAT(levels, ElementsAre(5 + (stage().height() / stage().scale() > 510 ? 1 : 0)));
    EXPECT_EQ(pins(), 2U);
    snapshot("map-fit");

    map->removeCollection(towns);
    // A null collection is accepted and removes nothing.
    map->removeCollection(nullptr);
    wait(50);
    EXPECT_EQ(pins(), 1U);
    map->removeMarker("PA");
    wait(50);
    EXPECT_EQ(pins(), 0U);
}

TEST_F(Map, AnInfoWindowComesWholeIntoViewAndGoesWithItsMarker) {
    const std::string size = std::to_string(14 * stage().scale());
    const int widest = stage().width() * 9 / 10;
    map->addMarker({.point = roma,
                    .anchor = Point{130, -stage().height() / stage().scale() / 2 + 20},
                    .info = "<font size='" + size + "'><b>La Botte</b><br/>Indirizzo: Via dei Santi Quattro Coronati " +
                            "112 00184 Roma<br/>Tel: 06 555<br/><br/></font>",
                    .maxInfoWidth = widest});
    lookAt(roma, 10);
    EXPECT_NEAR(pin().y, 20 * stage().scale(), 2);
    tap("MapPin", 1500);
    const Rect window = driver().get("InfoWindow").area;
    // The closing line breaks of the text are trimmed, and the others become newlines.
    EXPECT_THAT(text("info_txt"), testing::EndsWith("Roma\nTel: 06 555"));
    EXPECT_LE(window.width, widest);
    EXPECT_GE(window.x, 0);
    EXPECT_GE(window.y, 0);
    EXPECT_LE(window.x + window.width, stage().width());
    snapshot("map-info");

    tap("info_txt");
    tap("InfoWindow/close");
    EXPECT_FALSE(shown("InfoWindow"));
    tap("MapPin");
    // A tap on the bare map, away from pin and window, closes the window too.
    tapAt({20, stage().height() * 0.8});
    EXPECT_FALSE(shown("InfoWindow"));
    tap("MapPin");
    map->removeAllMarkers();
    wait(50);
    EXPECT_FALSE(shown("InfoWindow"));
}

TEST_F(Map, DeclutteringMakesEachOfAStackOfMarkersReachable) {
    for (const char* key : {"a", "b", "c", "d", "e"}) map->addMarker({.point = milano, .key = key, .info = key});
    map->setDeclutter(Declutter::Forced);
    map->setLeaderLines(LeaderLines{});
    lookAt(milano, 8);
    // Five markers share one spot but four lines are drawn, so one of them goes without.
    EXPECT_EQ(driver().all("leaderLine").size(), 4U);
    snapshot("map-declutter");

    std::set<std::string> opened;
    // The pin areas are read once, before the first tap. Opening and closing a window must
    // therefore leave the pins where they were, or later taps would miss.
    for (const Shown& icon : driver().all("MapPin")) {
        tapAt(icon.area.centre());
        opened.insert(text("info_txt"));
        tap("InfoWindow/close");
    }
    EXPECT_EQ(opened.size(), 5U);
}

TEST_F(Map, ThousandsOfMarkersMakeOnlyAFewClips) {
    std::vector<MapMarker> crowd;
    // 71 and 73 have no common factor, so a pair of remainders repeats only after 5183 steps and
    // all 5000 points differ.
    for (int n = 0; n < 5000; ++n) crowd.push_back({.point = {40 + n % 71 * 0.07, 9 + n % 73 * 0.08}});
    map->addCollection(makeMarkerCollection(std::move(crowd)));
    lookAt(roma, 5);
    EXPECT_GT(pins(), MarkerLayer::mostPins / 4);
    EXPECT_LE(pins(), MarkerLayer::mostPins);
    lookAt({10, 10}, 5);
    EXPECT_EQ(pins(), 0U);
}

TEST_F(Map, ATileIsFetchedOnceAndOnlyForWhatIsShown) {
    // Level 4 is left again before the map has had time to settle, so no tile of it may be
    // fetched.
    map->setZoom(4);
    lookAt(roma, 7);
    const auto first = gateway.fetched();
    EXPECT_THAT(first, testing::Each(HasSubstr("/tiles/7/")));
    EXPECT_THAT(first, testing::Contains(HasSubstr("/tiles/7/68/47")));
    const std::size_t tiles = driver().all("tile").size();
    EXPECT_EQ(tiles, first.size());

    lookAt(roma, 8);
    const std::size_t fetched = gateway.fetched().size();
    lookAt(roma, 7);
    // Tiles of level 7 seen before come back without another request, although level 8 was shown
    // in between.
    EXPECT_EQ(gateway.fetched().size(), fetched);
    EXPECT_EQ(driver().all("tile").size(), tiles);
}

TEST_F(Map, WithoutTilesTheMarkersWorkAndTheTilesAreAskedForAgain) {
    gateway.setOffline(true);
    map->addMarker({.point = roma, .info = "Roma"});
    lookAt(roma, 7);
    tap("MapPin");
    EXPECT_EQ(text("info_txt"), "Roma");
    snapshot("map-offline");

    gateway.setOffline(false);
    const std::size_t failed = gateway.fetched().size();
    // Within these thirty seconds each tile on show is asked for once more, which the count of new
    // requests confirms.
    wait(30'000);
    EXPECT_EQ(gateway.fetched().size() - failed, driver().all("tile").size());
}

}  // namespace
}  // namespace quorvo
