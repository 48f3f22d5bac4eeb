/*
 * Plays one continuous evening through the whole app, from registration to leaving it, then starts
 * again a day later to see what was kept. The helpers depend on their order: the game needs the
 * installed pack, and the rankings show the nickname once a game has been published.
 */
#include "support/app/PlayerTest.h"

namespace quorvo {
namespace {

using testing::Contains;

/// One evening of a new player, by taps and typing alone.
class Journey : public PlayerTest {
protected:
    void signUp() {
        tap("configura_mc", 1500);
        tap("registrati_btn");
        fillRegistration();
        tap("myRegistra_mc", 4200);
        tap("myTornaIndietro_mc");
    }

    void installAPack() {
        tap("market_mc", 1500);
        tap("Gioca_QvMarket_Viewer_Item[0]");
        tap("installa_mc");
        back();
        back();
    }

    void playAndPublish() {
        tap("check_mc[0]", 100);
        tap("check_mc[1]", 100);
        tap("Gioca/registrati_mc", 3500);
        drag("selettore_domande_mc", 0, -60);
        tap("myGiocaBottone_mc", 3000);
        // The counter is checked before each answer, so a tap that failed to move on stops the
        // helper at that question. A fatal assertion leaves only the helper, not the test that
        // called it.
        for (int question = 1; question <= 20; ++question) {
            ASSERT_EQ(text("quesito_txt"), std::to_string(question) + "/20");
            tap("A_mc", 2500);
            tap("chiudi_adv_mc", 2200);
        }
        tap("myGioca_NuovaPartita_ConclusioneSettimanale_PubblicaESalva_mc");
    }

    void goHome() {
        // The limit of eight steps keeps a screen that ignores back from looping forever.
        for (int step = 0; step < 8 && actualView() != "DashBoard"; ++step) back();
        ASSERT_EQ(actualView(), "DashBoard");
    }
};

TEST_F(Journey, LeadsThroughEverySectionAndIsRememberedTheNextDay) {
    signUp();
    installAPack();
    playAndPublish();
    goHome();

    openSection("C");
    tap("prosegui_mc");
    EXPECT_TRUE(shown("ClassificheMobileSettimanali_Live_Viewer_Item[3]"));
    tap("classifica_nazionale_mobile_mc");
    EXPECT_EQ(text("tuaPosizioneAttuale_mc/nickname_txt"), "Gufo");
    goHome();

    openSection("B");
    wait(800);
    tap("prosegui_mc");
    tap("switch_map_mc");
    EXPECT_TRUE(shown("MapPin"));
    tap("switch_map_mc");
    tap("TrovaPub_Home_Item[2]", 1800);
    tap("prosegui_mc");
    tap("TrovaPub_Home_Regione_Item[1]");
    tap("telefono_mc");
    EXPECT_THAT(driver().state().opened, Contains(testing::StartsWith("tel:")));
    goHome();

    openSection("D");
    EXPECT_TRUE(shown("Gallery_Viewer_Item"));
    goHome();
    openSection("E");
    EXPECT_TRUE(shown("SocialNews_Viewer_Item"));
    goHome();
    // Back on the home screen leaves the app.
    back();
    EXPECT_TRUE(driver().state().exited);

    // Moves the clock on by 86,400,000 ms, one day, before the restart.
    options.date->ms += 24 * 3600 * 1000;
    launchToHome();
    EXPECT_EQ(stored()->myPartiteSettimanali.size(), 1);
    EXPECT_EQ(stored()->myPacchettiAcquistati.size(), 1);
    tap("configura_mc");
    EXPECT_EQ(text("citta"), "Forlì");
}

}  // namespace
}  // namespace quorvo
