/*
 * Walks the finder from countries to regions, a region's list and a card, and checks when pubs are
 * downloaded and when the stored ones serve. Opening the section starts a download if the stored
 * pubs are too old or absent, so replies are arranged beforehand. A country or a region first
 * shows a preview picture, which has to be passed before its list can be read.
 */
#include "PubsTest.h"
#include "platform/Letters.h"

namespace quorvo {
namespace {

using testing::ElementsAre;
using Finder = PubsTest;

constexpr auto previewCall = "getGalleryImageByCodiceUnivoco";

TEST_F(Finder, LeadsFromACountryToACardAndBackAgain) {
    launchToHome();
    openSection("B");
    const auto download = gateway.calls("getLocali").at(0);
    EXPECT_EQ(download.argument<Text>(0), "");
    EXPECT_EQ(download.argument<int>(1), 1);
    EXPECT_EQ(download.argument<int>(2), 100000);
    EXPECT_EQ(download.argument<Text>(3), "");
    EXPECT_EQ(gateway.calls(previewCall).back().argument<Text>(0), "quorvomobile-classifichelive-trovapub-italia");
    EXPECT_EQ(gateway.calls(previewCall).back().argument<Text>(4), "png");
    EXPECT_EQ(driver().state().track, "SoundBase_TrovaPub");
    // The switch to the map is hidden during the preview and on a card, and returns with the
    // region's list.
    EXPECT_FALSE(shown("switch_map_mc"));
    wait(500);
    snapshot("pubs-country-preview");

    passPreview();
    EXPECT_EQ(firstRegion(), "Campania");
    EXPECT_EQ(text("TrovaPub_Home_Item[2]/nregione_txt"), "5");
    snapshot("pubs-regions");

    tap("TrovaPub_Home_Item[2]", 1500);
    EXPECT_EQ(gateway.calls(previewCall).back().argument<Text>(0),
              "quorvomobile-classifichelive-trovapub-italia-lazio");
    snapshot("pubs-region-preview");
    passPreview();
    EXPECT_EQ(text("UI4_mc/regione_txt"), "Lazio");
    // One row for each pub, ordered by county code, so RM appears twice. Row 1, in LT, is the card
    // opened below.
    EXPECT_THAT(texts("provincia_txt"), ElementsAre("FR", "LT", "RM", "RM", "VT"));
    EXPECT_EQ(text("TrovaPub_Home_Regione_Item[0]/giorni_txt"), "in pausa");
    EXPECT_EQ(text("TrovaPub_Home_Regione_Item[0]/telefono_txt"), "Tel. 000 555-0132");
    snapshot("pubs-list");

    openCard(1);
    EXPECT_EQ(text("nomepub_txt"), "Il Fulmine Educato");
    EXPECT_FALSE(shown("switch_map_mc"));
    tap("UI_mc/myBack_btn");
    EXPECT_EQ(text("UI4_mc/regione_txt"), "Lazio");
    EXPECT_TRUE(shown("switch_map_mc"));
    back();
    EXPECT_EQ(firstRegion(), "Campania");
    back();
    EXPECT_EQ(actualView(), "DashBoard");
}

TEST_F(Finder, EachFlagOpensItsCountryWithoutAnotherDownload) {
    openFinder();
    const std::array<std::string, 3> countries[] = {{"ES", "spagna", "Andalusia"},
                                                    {"PT", "portogallo", "Lisbona"},
                                                    {"PL", "polonia", "Masovia"},
                                                    {"VE", "venezuela", "Distretto Capitale"},
                                                    {"UK", "inghilterra", "Londra"}};
    for (const auto& [code, title, region] : countries) {
        tap("TrovaPub_Pulsante_" + code + "_mc");
        EXPECT_EQ(gateway.calls(previewCall).back().argument<Text>(0),
                  "quorvomobile-classifichelive-trovapub-" + title);
        // The countries abroad ask for a jpeg, whereas the preview of Italy above is a png.
        EXPECT_EQ(gateway.calls(previewCall).back().argument<Text>(4), "jpeg");
        passPreview();
        EXPECT_EQ(firstRegion(), region);
        EXPECT_EQ(lowerCase(text("TrovaPub_Pulsante_" + code + "_mc/titolo_txt")), title);
        // The cursor must stand under the flag just tapped, give or take one unit.
        EXPECT_NEAR(driver().get("cursore_mc").area.centre().x,
                    driver().get("TrovaPub_Pulsante_" + code + "_mc").area.centre().x, 1);
    }
    snapshot("pubs-regions-abroad");

    // Comes after the loop, which still needs these pubs. As no further download follows, Poland
    // now has no region to list and must show its empty page.
    std::erase_if(live().myLocali.items(), [](const auto& pub) { return pub->nazione == "PL"; });
    tap("TrovaPub_Pulsante_PL_mc");
    passPreview();
    EXPECT_TRUE(shown("vuoto_mc"));
    snapshot("pubs-regions-empty");

    openFinder();
    EXPECT_EQ(firstRegion(), "Campania");
    // Still the call made when the section opened: one reply holds the pubs of all the countries
    // visited.
    EXPECT_EQ(gateway.calls("getLocali").size(), 1U);
}

TEST_F(Finder, DayOldPubsStayUntilAGoodReplyReplacesThem) {
    openFinder();
    const std::size_t count = stored()->myLocali.size();
    // Far more than a day ago, so each reopening tries to download again.
    const Instant longAgo{1000};
    const auto reopen = [this] {
        back(2000);
        openSection("B");
        passPreview();
    };
    live().myLocaliDataDownload = longAgo;

    // A refusal, a reply without any pubs, a fault and no connection. Being offline comes last
    // because it stays in force while the card below is opened from stored pubs.
    const std::function<void()> failures[] = {
        [this] { gateway.refuse<r_gestionale_locali>("getLocali", "errore"); },
        [this] { gateway.answer("getLocali", makeRef<r_gestionale_locali>()); },
        [this] { gateway.fault("getLocali"); },
        [this] { gateway.setOffline(true); },
    };
    for (const auto& fail : failures) {
        fail();
        reopen();
        EXPECT_EQ(firstRegion(), "Campania");
        EXPECT_EQ(stored()->myLocali.size(), count);
        // The old time has to stay as well: a failure that renewed it would make the stored pubs
        // pass for fresh and put off the next attempt.
        EXPECT_EQ(live().myLocaliDataDownload, longAgo);
    }
    openLazio();
    openCard(1);
    EXPECT_TRUE(shown("testo_txt"));
    back();
    back();

    gateway.setOffline(false);
    // A good reply replaces the stored pubs and is not merged with them: the one pub left in it is
    // the only one stored afterwards.
    gateway.alter<r_gestionale_locali>("getLocali", [](auto& reply) { reply.result.items().resize(1); });
    reopen();
    EXPECT_EQ(firstRegion(), "Lombardia");
    EXPECT_EQ(stored()->myLocali.size(), 1U);
    EXPECT_GT(stored()->myLocaliDataDownload, longAgo);
}

TEST_F(Finder, WithoutPubsBackLeadsHomeAndALateReplyIsStillStored) {
    launchToHome();
    gateway.drop("getLocali");
    openSection("B");
    EXPECT_TRUE(shown("noimage_mc"));
    snapshot("pubs-failed");
    tap("myBack_btn");
    EXPECT_EQ(actualView(), "DashBoard");

    gateway.restore("getLocali");
    gateway.hold("getLocali");
    openSection("B");
    EXPECT_TRUE(shown("caricamento_mc"));
    snapshot("pubs-loading");
    // Leaves while the download is still held, so its reply finds the finder closed and must be
    // stored all the same.
    back();
    EXPECT_EQ(actualView(), "DashBoard");
    gateway.release("getLocali");
    wait(100);
    EXPECT_FALSE(stored()->myLocali.empty());
}

TEST_F(Finder, LeavingARegionDuringItsPreviewBringsTheKeysBack) {
    openFinder();
    // The preview is not passed here. The back button tapped next is its own, so the region's list
    // is never reached and the keys hidden by the preview must return.
    tap("TrovaPub_Home_Item[2]");
    tap("anteprima_mc/myBack_btn");
    EXPECT_EQ(firstRegion(), "Campania");
    EXPECT_TRUE(shown("switch_map_mc"));
}

}  // namespace
}  // namespace quorvo
