/*
 * Tests the rules behind the pub screens without opening any: grouping and sorting, playing days,
 * freshness of the stored pubs, map markers, generated texts and addresses, and average ratings.
 * Small builders make pubs with just the fields a rule reads, and results are mostly compared as
 * short strings or lists of keys.
 */
#include <gmock/gmock.h>

#include <climits>

#include "pubs/PubCache.h"
#include "pubs/PubMarkers.h"
#include "pubs/PubTexts.h"
#include "pubs/Ratings.h"
#include "pubs/Regions.h"
#include "store/QuorvoMobileDB.h"

namespace quorvo {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

Ref<i_gestionale_locali> pubIn(const char* id, Text state, Text county = {}) {
    const auto address =
        makeRef<i_yahoo_geocode_brumetta>({.state = std::move(state), .countycode = std::move(county)});
    return makeRef<i_gestionale_locali>({.Id = id, .geoname_address = address});
}

// The name also serves as the Id, so a marker's key tells which pub it stands for. By default the
// pub is running; a test departs from that by evenings or state.
Ref<i_gestionale_locali> pubAt(const char* name, int region, List<double> position, int evenings = kSeratePlaying,
                               double state = 0) {
    return makeRef<i_gestionale_locali>({.Id = name,
                                         .stato_locale = state,
                                         .stato_serate = evenings,
                                         .nome_locale = name,
                                         .regione = region,
                                         .posizione = std::move(position)});
}

// Joins the one-letter ids, so that a single string shows both which pubs are present and their
// order.
std::string idsOf(const Pubs& pubs) {
    std::string ids;
    for (const auto& pub : pubs) ids += orEmpty(pub->Id);
    return ids;
}

std::vector<std::string> keysOf(const std::vector<MapMarker>& markers) {
    std::vector<std::string> keys;
    keys.reserve(markers.size());
    for (const MapMarker& marker : markers) keys.push_back(marker.key);
    return keys;
}

TEST(PubRules, RegionsIgnoreLetterCaseAndLeaveOutPubsWithoutAState) {
    std::vector<std::string> rows;
    for (const Pubs& group : groupByRegion({pubIn("a", "VENETO"), pubIn("b", "lazio"), pubIn("c", {}), pubIn("d", ""),
                                            makeRef<i_gestionale_locali>(), pubIn("e", "Veneto")})) {
        rows.push_back(regionName(group) + ":" + idsOf(group));
    }
    // Pub c and the blank one have no state and drop out, while d has an empty state and forms a
    // nameless group that sorts first. VENETO and Veneto become one group, named by the spelling
    // met first.
    EXPECT_THAT(rows, ElementsAre(":d", "lazio:b", "VENETO:ae"));

    Pubs pubs{pubIn("a", "", "VR"), pubIn("b", "", "pd"), pubIn("c", "", "BL"), pubIn("d", ""), pubIn("e", "", "PD")};
    sortByCounty(pubs);
    // The empty county comes first, then BL, PD and VR. Pubs b and e differ only in letter case,
    // so they count as equal and keep their order.
    EXPECT_EQ(idsOf(pubs), "dcbea");
}

TEST(PubRules, APubTellsItsPlayingDays) {
    const auto playing = makeRef<i_brumetta_locali_infoperserata>({.giorno_di_lavoro = true});
    // Monday has an entry, but it is not marked as a playing day, so it must not be named.
    i_gestionale_locali pub{.stato_serate = 1, .Lu = makeRef<i_brumetta_locali_infoperserata>()};
    EXPECT_EQ(getSiGiocaIl(pub), "");
    // Set in reverse on purpose: the text follows the week, not the order of assignment.
    pub.Do = pub.Me = pub.Ma = playing;
    EXPECT_EQ(getSiGiocaIl(pub), "Mar-Mer-Dom");
    EXPECT_EQ(getSiGiocaIl(pub, true), "Martedì-Mercoledì-Domenica");
    pub.stato_serate = 2;
    // The other two states of the evenings override the days, which are still set.
    EXPECT_EQ(getSiGiocaIl(pub), "in pausa");
    pub.stato_serate = 3;
    EXPECT_EQ(getSiGiocaIl(pub), "inaug.");
}

TEST(PubRules, StoredPubsAreFreshForLessThanADay) {
    constexpr std::int64_t day = 86'400'000;
    QuorvoMobileDB database{.myLocaliDataDownload = Instant{1000}};
    // A recent download time is not enough while there are no pubs.
    EXPECT_FALSE(hasFreshPubs(database, {1000}));
    database.myLocali.push_back(pubIn("a", "Lazio"));
    EXPECT_TRUE(hasFreshPubs(database, {1000 + day - 1}));
    // At exactly one day the pubs are already stale; one millisecond earlier they were fresh.
    EXPECT_FALSE(hasFreshPubs(database, {1000 + day}));
    database.myLocaliDataDownload.reset();
    EXPECT_FALSE(hasFreshPubs(database, {1000}));
}

TEST(PubRules, OnlyPlacedAndRunningPubsAreClusteredAndFound) {
    // The first six fail for one reason each: paused, closed, no position, only half a position,
    // latitude zero, and latitude not a number. That leaves three pubs in two regions.
    const RefList<i_gestionale_locali> pubs{
        pubAt("Bar in pausa", 3, {45, 9}, kSeratePaused),
        pubAt("Bar chiuso", 3, {45, 9}, kSeratePlaying, 1),
        pubAt("Bar senza posizione", 3, {}),
        pubAt("Bar a metà", 3, {45}),
        pubAt("Bar a zero", 3, {0, 9}),
        pubAt("Bar perduto", 3, {kNaN, 9}),
        pubAt("Il BARONE", 3, {44, 10}),
        pubAt("CAFFÈ", 0, {41, 12}),
        pubAt("Rabarbaro", 3, {43, 11}),
    };
    const auto regions = regionMarkers(pubs, 320);
    ASSERT_EQ(regions.size(), 2U);
    const MapMarker& master = regions[0].master;
    // The region's marker takes the place of Il BARONE; an average with Rabarbaro would give 43.5.
    EXPECT_EQ(master.point.latitude, 44);
    EXPECT_EQ(master.info, "");
    EXPECT_THAT(keysOf(regions[0].children), ElementsAre("Il BARONE", "Rabarbaro"));
    EXPECT_EQ(regions[0].children[0].anchor.value().x - master.anchor.value().x, 1.5 * master.icon.size.width);
    // Nine tenths of the width of 320 passed in.
    EXPECT_EQ(regions[0].children[0].maxInfoWidth, 288);

    // The search ignores case and also matches inside a word, as in Rabarbaro.
    EXPECT_THAT(keysOf(searchMarkers(pubs, "bAr", 320)), ElementsAre("Il BARONE", "Rabarbaro"));
    EXPECT_THAT(keysOf(searchMarkers(pubs, "fè", 320)), ElementsAre("CAFFÈ"));
    // A card's marker asks only for a valid position, so the paused pub gets one too.
    EXPECT_TRUE(cardMarker(*pubs[0], 320));
    for (const int unplaced : {2, 3, 4, 5}) EXPECT_FALSE(cardMarker(*pubs[unplaced], 320)) << unplaced;
}

TEST(PubRules, FieldsCannotChangeWhatATextOrAnAddressMeans) {
    const i_gestionale_locali pub{.logoImgId = "../x?y#z",
                                  .stato_serate = kSeratePaused,
                                  .nome_locale = "<img src=x> & C",
                                  .indirizzo = "Via <b>",
                                  .citta = "Asti</font>",
                                  .telefono = "+39 01/41-5*#;<"};
    // Tags and ampersands in a pub's fields must come out as plain characters; only the markup
    // added by infoText itself may remain.
    EXPECT_EQ(infoText(pub, InfoKind::Card, 480),
              "<font size=\"22.5\"><b>&lt;img src=x&gt; &amp; C</b><br/>Quando si gioca: in pausa<br/>"
              "Indirizzo: Via &lt;b&gt;  Asti&lt;/font&gt;<br/>Tel: +39 01/41-5*#;&lt;</font>");
    EXPECT_THAT(infoText({}, InfoKind::RegionChild, 720),
                AllOf(StartsWith("<font size=\"31.5\"><b></b>"), EndsWith("Tel: <br/><br/></font>")));
    EXPECT_THAT(infoText({}, InfoKind::SearchResult, 320), EndsWith("<br/><br/><B>APRI LA SCHEDA</B></font>"));
    // Spaces, the slash and the hyphen drop out and the plus stays, while characters with a
    // meaning in an address are percent-encoded.
    EXPECT_EQ(phoneAddress(numberToCall(pub)), "tel:+3901415%2A%23%3B%3C");
    // With its slash, question mark and hash encoded, the id stays a single file name and can
    // neither change the folder nor start a query.
    EXPECT_EQ(logoAddress("http://site/", pub), "http://site/media/photo/localilogo/..%2Fx%3Fy%23z_250.jpeg");
}

TEST(PubRules, AveragesCountOnlyRatersAndRoundHalvesUp) {
    // A mark of zero or less is no rating: {5, 0, 0} gives 5, and {-7, 2} gives 2. {4, 3} averages
    // 3.5 and rounds to 4, while {1, 1, 2} averages 1.33 and gives 1. Two marks of INT_MAX must
    // neither overflow the sum nor exceed 5 stars.
    const std::pair<std::vector<int>, int> cases[] = {
        {{}, 0}, {{0}, 0}, {{4, 3}, 4}, {{5, 0, 0}, 5}, {{1, 1, 2}, 1}, {{INT_MAX, INT_MAX}, 5}, {{-7, 2}, 2}};
    for (const auto& [marks, stars] : cases) {
        RefList<Rating> ratings;
        for (const int mark : marks) ratings.push_back(makeRef<Rating>({.cucina = mark}));
        EXPECT_EQ(averageStars(ratings, ratingCategories[0]), stars) << testing::PrintToString(marks);
    }
}

}  // namespace
}  // namespace quorvo
