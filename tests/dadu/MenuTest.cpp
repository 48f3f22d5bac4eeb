/*
 * Checks how the play menu treats its pack cards: a game needs a ticked card, a rebuild keeps the
 * ticks while it counts the questions again, and leaving for the home screen drops them. The tests
 * add their packs to the live data before they open the menu, which makes them appear as cards.
 */
#include "dadu/PlayTest.h"
#include "shell/QuorvoMobile.h"

namespace quorvo {
namespace {

using testing::ElementsAre;
using Menu = PlayTest;

TEST_F(Menu, PlayNeedsATickedPack) {
    launchToHome();
    openMenu();
    EXPECT_EQ(driver().state().track, "SoundBase_SceltaTipoPartita");
    EXPECT_EQ(text("titolo_txt"), "Il tuo personale Archivio Quorvo");
    EXPECT_EQ(text("domande_estratte_txt"), std::to_string(app().myDatabaseMaster()->myDomande.size()));
    snapshot("play-menu");

    // The second tap takes the tick away again, so play is pressed with nothing chosen.
    tick(0);
    tick(0);
    download();
    EXPECT_EQ(alert(), "Seleziona almeno un Pacchetto per giocare");
    EXPECT_EQ(text("alert/title"), "Quorvo Mobile");
    snapshot("play-menu-nothing-ticked");
    EXPECT_EQ(driver().get("Gioca/header_mc").area.x, 0);
    EXPECT_THAT(gateway.calls("getListaDomandeIniziali_v2"), testing::IsEmpty());
}

TEST_F(Menu, ARebuildKeepsTheTicksAndCountsAgain) {
    launchToHome();
    const auto pack = installPack("Spazio", 30, 10);
    app().myGestionePacchettiDomandaMarket.getAllPacchetti(
        320, {app(), [&](const Ref<r_MobilePacchetto>& reply) { pack->Image = reply->result.front()->Image; }});
    wait(100);
    openMenu();
    EXPECT_THAT(texts("domande_inedite_txt"), ElementsAre("0", "30"));
    tick(1);
    snapshot("play-menu-packs");
    download();

    // The rebuild puts the archive's question back to one view, but the pack's keeps its three, so
    // the pack goes from 30 new and 10 seen to 29 and 11.
    live().myDomande.front()->myStat->numero_visualizzazioni_totali = 3;
    pack->domande.front()->myStat->numero_visualizzazioni_totali = 3;
    tap("myBack_btn");
    EXPECT_EQ(activeView(), "Gioca");
    EXPECT_FALSE(shown(setUpView));
    EXPECT_EQ(frame("check_mc[0]"), 1);
    EXPECT_EQ(frame("check_mc[1]"), 2);
    EXPECT_EQ(text("domande_inedite_txt[1]"), "29");
    EXPECT_EQ(text("domande_estratte_txt[1]"), "11");
    EXPECT_EQ(live().myDomande.front()->views(), 1);
    EXPECT_EQ(pack->domande.front()->views(), 3);

    tap("Gioca/back_mc");
    EXPECT_EQ(actualView(), "DashBoard");
    openMenu();
    EXPECT_EQ(frame("check_mc[1]"), 1);
}

TEST_F(Menu, APackScrolledOutOfSightStaysTicked) {
    launchToHome();
    for (const char* id : {"A", "B", "C", "D", "E", "F"}) installPack(id, 1);
    openMenu();
    tick(1);
    drag("myViewer_mc", 0, -400 * stage().scale());
    EXPECT_THAT(texts("titolo_txt"), testing::Not(testing::Contains("Pacchetto A")));
    download();
    // Pack A holds one new question, so "1" shows that its tick still counts out of sight.
    EXPECT_EQ(text("myPanelStatistiche_mc/domande_inedite_txt"), "1");
}

TEST_F(Menu, TheHelpDependsOnTheRegistration) {
    launchToHome();
    for (const bool registered : {false, true}) {
        live().is_registrato = registered;
        openMenu();
        tap("Gioca/help_mc");
        EXPECT_EQ(text("HelpPage/titolo_txt"), registered ? "Scegli i pacchetti" : "Gioca subito");
        // One back closes the help and the other the menu, as openMenu() starts from the home
        // screen.
        back();
        back();
    }
}

}  // namespace
}  // namespace quorvo
