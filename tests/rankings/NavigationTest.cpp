/*
 * Walks through the pages of the rankings and checks where the back key, the back button and the
 * help lead from each of them. where() reduces the stage to one string, which is compared with the
 * name of the expected panel or view. The rankings can be entered from the home screen or from the
 * statistics of a game, and the way in decides where back finally ends.
 */
#include "rankings/RankingsTest.h"

namespace quorvo {
namespace {

class Navigation : public RankingsTest {
protected:
    /// The one panel on the stage, or else the screen.
    std::string where() {
        // Once another view has taken over, its name is the answer and the panels no longer
        // matter.
        if (actualView() != screen) return actualView();
        std::string panels;
        // The names are joined, not returned at the first hit, so two panels shown at once give a
        // string that matches no page. A panel that has stopped beside its place, with x other
        // than 0, adds "(astray)" and fails as well.
        for (const char* panel : {"NationalPanel", "FavouritesPanel", "LeadersPanel", "TeamsPanel", "PositionPanel"}) {
            if (shown(panel)) panels += driver().get(panel).area.x == 0 ? panel : "(astray)";
        }
        return panels;
    }

    void follow(const std::vector<const char*>& taps) {
        for (const char* control : taps) tap(control);
    }
};

TEST_F(Navigation, BackLeadsWhereItShouldFromEveryPage) {
    // A case gives the way in, the taps, the page they reach, whether that page has a back button,
    // and where back leads. The same page can differ by the way in: NationalPanel has no button
    // when reached through the live page, but has one when opened from a game.
    const struct {
        bool fromGame;
        std::vector<const char*> taps;
        const char* page;
        bool backButton;
        const char* afterBack;
    } cases[] = {
        {false, {}, "LeadersPanel", true, "DashBoard"},
        {false, {goOn, toWeekly}, "NationalPanel", false, "DashBoard"},
        {false, {goOn, toWeekly, "live_mc"}, "LeadersPanel", true, "DashBoard"},
        {false, {goOn, toWeekly, toFavourites}, "FavouritesPanel", false, "DashBoard"},
        {false, {goOn, toWeekly, toPosition}, "PositionPanel", false, "DashBoard"},
        {false, {goOn, region}, "TeamsPanel", false, "LeadersPanel"},
        {false, {goOn, region, goOn}, "TeamsPanel", false, "LeadersPanel"},
        {false, {goOn, region, goOn, "classifica_nazionale_mobile_mc"}, "LeadersPanel", true, "DashBoard"},
        {false, {goOn, champion}, "TeamsPanel", true, "LeadersPanel"},
        {true, {}, "NationalPanel", true, "Gioca"},
        {true, {toFavourites, toPosition}, "PositionPanel", true, "Gioca"},
        {true, {toFavourites, toPosition, "classifica_mobile_mc"}, "FavouritesPanel", true, "Gioca"},
        {true, {"live_cerchio_mc", goOn, toWeekly}, "NationalPanel", false, "Gioca"},
    };
    standAt({.nickname = "QuartoPiano", .categoria_attuale = 1});
    launchToHome();
    for (const auto& test : cases) {
        for (const bool byButton : {false, true}) {
            // The key is tried on all pages, the button only where one is expected.
            if (byButton && !test.backButton) continue;
            // The loop variable is a reference into the array, so the difference of the addresses
            // is the index of the case.
            SCOPED_TRACE(testing::Message() << "case " << &test - cases << (byButton ? ", button" : ", key"));
            app().openDashBoard();
            openSection(test.fromGame ? "A" : "C");
            if (test.fromGame) app().openClassificaFromStatistichePartita();
            wait(1000);
            follow(test.taps);
            EXPECT_EQ(where(), test.page);
            EXPECT_EQ(shown("myBack_btn"), test.backButton);
            byButton ? tap("myBack_btn") : back();
            EXPECT_EQ(where(), test.afterBack);
        }
    }
}

TEST_F(Navigation, PressesAndBackAreIgnoredThroughBothLegsOfAMove) {
    openWeekly();
    // The wait of 50 ms ends while the move is still running, so the next tap and the thirty back
    // presses, one per frame, fall into it. If one of them were taken or kept for later, the page
    // would not be FavouritesPanel.
    tap(toFavourites, 50);
    tap("live_cerchio_mc", 0);
    for (int frame = 0; frame < 30; ++frame) back(Stage::frameMs);
    wait(100);
    EXPECT_EQ(where(), "FavouritesPanel");
    // The same key works again once the move is over.
    back();
    EXPECT_EQ(where(), "DashBoard");
}

TEST_F(Navigation, EveryPageHasItsOwnHelp) {
    // The rows form one walk: each starts on the page where the row before it ended, so their
    // order matters.
    const std::pair<std::vector<const char*>, const char*> pages[] = {
        {{}, "Ingresso Classifiche Live"},     {{goOn}, "Classifica Nazionale Live"},
        {{champion}, "Classifiche Live"},      {{"myBack_btn", region}, "Verso la classifica regionale"},
        {{goOn}, "Classifica regionale live"}, {{"classifica_nazionale_mobile_mc", toWeekly}, "Classifica settimanale"},
        {{toFavourites}, "I tuoi preferiti"},
    };
    openPreview();
    for (const auto& [taps, title] : pages) {
        follow(taps);
        tap("myHelpIcon_mc", 0);
        EXPECT_EQ(text("HelpPage/titolo_txt"), title);
        // This back closes the help and not the page, otherwise the taps of the next row would
        // start from the wrong place.
        back(0);
    }
}

}  // namespace
}  // namespace quorvo
