/*
 * Drives the weekly ranking page by taps and typed text, and reads it back as texts, tab frames
 * and opacities. The gateway decides what the page gets: a test can replace a reply, refuse or
 * fault a call, or hold replies and let them go later. The replies to the ranking and position
 * calls meet on the same page, so many tests turn on which reply may press a tab, fill the list or
 * write the footer. A replaced answer stays in force for later calls of that method until it is
 * restored or replaced again.
 */
#include "rankings/RankingsTest.h"

namespace quorvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Weekly : public RankingsTest {
protected:
    // Points and position are the same in every row built here, so rows can be told apart only by
    // id, nickname and category. The position of 77 must not show in the list, which numbers its
    // rows itself from 1°.
    static Ref<i_ClassificaMobileSingle> player(const Text& id, const char* nickname, double categoria) {
        return makeRef<i_ClassificaMobileSingle>(
            {.IdUser = id, .nickname = nickname, .punteggio = 184220, .posizione = 77, .categoria_attuale = categoria});
    }

    // Joins the digits of the tabs that stand at frame 2, in ascending order. With cat2 and cat4
    // pressed the result is "24"; with none it is empty.
    std::string pressedTabs() {
        std::string pressed;
        for (const char tab : std::string("01234")) {
            if (frame(std::string("cat") + tab) == 2) pressed += tab;
        }
        return pressed;
    }
    std::vector<std::string> nicknames() { return texts("myViewer_mc/nickname_txt"); }
    // The order of the fields is part of the contract: tests compare the whole list, and one reads
    // the nickname as element 1.
    std::vector<std::string> footer() {
        std::vector<std::string> fields;
        for (const char* field : {"posizione", "nickname", "punti", "categoria", "percentuale_categoria"}) {
            fields.push_back(text("tuaPosizioneAttuale_mc/" + std::string(field) + "_txt"));
        }
        return fields;
    }
    /// The search key, with nothing to look for, loads the week again.
    void reload() { tap("trova_mc"); }

    // The two positions differ on purpose of the checks: the footer must show 12, the place within
    // the category, and the details 42, the overall one. The average of 12000.6 must appear as
    // "12.000", so the fraction is cut and not rounded up. Category 3 is both the tab that opens
    // and the title "Professionista".
    const i_ClassificaMobileSingle standing{.nickname = "QuartoPiano",
                                            .punteggio = 166018,
                                            .numero_partite = 6,
                                            .posizione = 42,
                                            .posizione_in_categoria = 12,
                                            .categoria_attuale = 3,
                                            .risultato_percentuale_superamento_livello = 12.5,
                                            .media_punteggio = 12000.6};
};

TEST_F(Weekly, WithoutAStandingTheMiddleCategoryOpensAndEachTabAsksForItsOwn) {
    openWeekly();
    snapshot("rankings-weekly-unregistered");
    EXPECT_EQ(text("titolo_txt"), "Esperti");
    EXPECT_EQ(pressedTabs(), "2");
    EXPECT_THAT(firstTexts("myViewer_mc/posizione_txt", 2), ElementsAre("1°", "2°"));
    EXPECT_THAT(footer(), ElementsAre("", "non registrato", "", "", ""));
    tap("tuaPosizioneAttuale_mc");
    EXPECT_FALSE(shown("UI5_mc"));

    // Kept from the middle category, so that the first name after the tap can prove that another
    // list was loaded.
    const auto experts = nicknames();
    tap("cat4");
    EXPECT_EQ(text("titolo_txt"), "Campioni");
    EXPECT_EQ(pressedTabs(), "4");
    EXPECT_NE(nicknames().at(0), experts.at(0));
    // Call 0 was made when the page opened, and call 1 by the tap on cat4. Its two dates must
    // enclose the present moment, and argument 6 must be the number of the tapped tab.
    const auto call = gateway.calls(rankingCall).at(1);
    EXPECT_EQ(call.argument<int>(1), 50);
    EXPECT_LE(call.argument<Date>(2), driver().now());
    EXPECT_GE(call.argument<Date>(3), driver().now());
    EXPECT_FALSE(call.argument<bool>(4));
    EXPECT_EQ(call.argument<int>(6), 4);
    EXPECT_EQ(call.argument<Text>(10), "quorvo");
}

// The standing is set before the page opens, because the category it holds decides which tab is
// pressed first.
TEST_F(Weekly, TheFooterShowsTheStandingAndOpensItsDetails) {
    standAt(standing);
    openWeekly();
    EXPECT_EQ(pressedTabs(), "3");
    EXPECT_THAT(footer(), ElementsAre("12", "QuartoPiano", "12.000", "Professionista", "12.5%"));

    tap("tuaPosizioneAttuale_mc");
    snapshot("rankings-position");
    EXPECT_EQ(text("UI5_mc/posizione_txt"), "42");
    EXPECT_EQ(text("data_txt"), "19/03/2026");
    EXPECT_EQ(text("partite_giocate_txt"), "6");
    EXPECT_EQ(text("miglior_punteggio_settimanale_txt"), "166.018");
    // Leaves the details, so that the checks of UI5_mc below would notice them opening again.
    tap("classifica_mobile_mc");

    // A refusal that says nothing of the player takes the last standing away, and opens no details.
    for (const bool refused : {true, false}) {
        // The first pass gets a reply with an error code the page has no text for, the second a
        // failed call. Both must end in the same footer, with the old figures gone.
        refused ? gateway.refuse<r_ClassificaMobileSingle>(positionCall, "errore") : gateway.fault(positionCall);
        reload();
        EXPECT_THAT(footer(), ElementsAre("", "servizio non raggiungibile", "", "", "")) << refused;
        tap("tuaPosizioneAttuale_mc");
        EXPECT_FALSE(shown("UI5_mc")) << refused;
    }

    // This code has a text of its own, unlike the general refusal above.
    gateway.refuse<r_ClassificaMobileSingle>(positionCall, "not_in_week");
    reload();
    EXPECT_THAT(footer(), ElementsAre("", "settimana non giocata", "", "", ""));
}

TEST_F(Weekly, TheWidestFiguresAreWholeAndTheNamesBesideThemYield) {
    const std::string name = "BartolomeoMassimilianoDegliSpiriti";
    i_ClassificaMobileSingle own = standing;
    own.nickname = name;
    own.posizione = std::numeric_limits<int>::max();
    own.punteggio = std::numeric_limits<int>::min();
    own.numero_partite = std::numeric_limits<int>::max();
    own.posizione_in_categoria = 12345;
    own.media_punteggio = 123456789;
    own.risultato_percentuale_superamento_livello = 66.6666666666667;
    standAt(own);
    answerRows(rankingCall,
               {makeRef<i_ClassificaMobileSingle>(
                   {.nickname = name, .punteggio = 12345678, .numero_partite = 12345678, .categoria_attuale = 3})});
    openWeekly();
    snapshot("rankings-widest-weekly");

    EXPECT_THAT(footer(), ElementsAre("12345", name, "123.456.789", "Professionista", "66.6666666666667%"));
    const std::string bar = "tuaPosizioneAttuale_mc";
    const auto in = [&](const char* field) { return bar + "/" + field + "_txt"; };
    // Each figure is checked against the texts beside it, which carry the long name or the
    // category and are the ones that may give way.
    expectWhole(in("posizione"), bar, {in("nickname"), in("categoria")});
    expectWhole(bar + "/posto_mc", bar, {in("nickname"), in("categoria")});
    expectWhole(in("punti"), bar, {in("nickname"), in("percentuale_categoria")});
    expectWhole(in("percentuale_categoria"), bar, {in("categoria"), in("nickname")});

    const std::string row = "ClassificheMobileSettimanali_Viewer_Item[0]";
    const auto of = [&](const char* field) { return row + "/" + field; };
    // Games are printed as bare digits while points are grouped by dots, so the same number
    // 12345678 takes two forms in one row.
    EXPECT_EQ(text(of("partite_txt")), "12345678");
    EXPECT_EQ(text(of("punti_txt")), "12.345.678");
    expectWhole(of("posizione_txt"), of("mySfondo_mc"), {of("nickname_txt"), of("partite_txt")});
    expectWhole(of("partite_txt"), of("mySfondo_mc"), {of("nickname_txt"), of("punti_txt")});
    expectWhole(of("punti_txt"), of("mySfondo_mc"), {of("nickname_txt"), of("preferiti_mc")});

    tap(bar);
    snapshot("rankings-widest-position");
    EXPECT_EQ(text("miglior_punteggio_settimanale_txt"), "-2.147.483.648");
    for (const char* field : {"UI5_mc/posizione_txt", "partite_giocate_txt", "miglior_punteggio_settimanale_txt"}) {
        expectWhole(field, "UI5_mc");
    }
}

TEST_F(Weekly, TheOwnRowIsKnownByItsIdAndPressesItsTab) {
    openWeekly();
    const Text me = live().myUser->Id;
    // The first row shares the player's nickname but not the id, so a match by name would light
    // the wrong row. The player's own category is 2 though cat4 was tapped: both tabs end up
    // pressed, the title and the list follow category 2, and "Altrove" of category 4 is left out.
    // The two rows that remain are numbered anew, and only the second has the 0.3 background.
    answerRows(rankingCall, {player("a", "Gemello", 2), player("b", "Altrove", 4), player(me, "Gemello", 2)});
    tap("cat4");
    EXPECT_EQ(pressedTabs(), "24");
    EXPECT_EQ(text("titolo_txt"), "Esperti");
    EXPECT_THAT(nicknames(), ElementsAre("Gemello", "Gemello"));
    EXPECT_THAT(texts("myViewer_mc/posizione_txt"), ElementsAre("1°", "2°"));
    EXPECT_EQ(text("myViewer_mc/punti_txt"), "184.220");
    EXPECT_EQ(alpha("mySfondo_mc[0]"), 0);
    EXPECT_DOUBLE_EQ(alpha("mySfondo_mc[1]"), 0.3);

    // Category 9 has no tab. The own row then moves nothing: the tapped tab 4 stays, and the list
    // keeps only the rows of category 4.
    answerRows(rankingCall, {player(me, "Fuori", 9), player("b", "Altrove", 4)});
    tap("cat4");
    EXPECT_EQ(pressedTabs(), "4");
    EXPECT_THAT(nicknames(), ElementsAre("Altrove"));
}

TEST_F(Weekly, AFavouriteSurvivesARestartAndLeavesAtTheNextVisit) {
    openWeekly();
    tap("preferiti_cerchio_mc");
    snapshot("rankings-favourites-empty");
    EXPECT_TRUE(shown("vuoto_mc"));
    tap("nazionale_mc");
    const auto names = nicknames();
    // An opacity of 0.2 is a row not marked as favourite, and 1 is a marked one. The indexes count
    // from 0, so the second and fourth rows are marked.
    EXPECT_DOUBLE_EQ(alpha("myViewer_mc/preferiti_mc[1]"), 0.2);
    tap("myViewer_mc/preferiti_mc[1]");
    tap("myViewer_mc/preferiti_mc[3]");
    EXPECT_EQ(alpha("myViewer_mc/preferiti_mc[1]"), 1);

    // Goes through a fresh launch again, so the mark seen next cannot come from the page that was
    // open before.
    openWeekly();
    EXPECT_EQ(alpha("myViewer_mc/preferiti_mc[1]"), 1);
    tap("preferiti_cerchio_mc");
    snapshot("rankings-favourites");
    EXPECT_THAT(nicknames(), ElementsAre(names[1], names[3]));
    EXPECT_THAT(texts("posizione1_txt"), ElementsAre("1°", "2°"));
    EXPECT_FALSE(shown("partite_txt"));
    EXPECT_EQ(footer().at(1), "non registrato");

    // Taking the mark away leaves the row in place, so both names are still listed. It is gone
    // only after the page is left and opened again.
    tap("myViewer_mc/preferiti_mc[0]");
    EXPECT_EQ(nicknames().size(), 2);
    tap("nazionale_cerchio_mc");
    tap("preferiti_cerchio_mc");
    EXPECT_THAT(nicknames(), ElementsAre(names[3]));
}

TEST_F(Weekly, ASearchSpansTheCategoriesAndEmptyingItReturnsToThePlayersOwn) {
    openWeekly();
    const auto experts = nicknames();
    // The beginners' tab is opened first and the name looked for is an expert's, so finding it
    // shows that the search is not bound to the open category. Typing alone must send nothing; the
    // key does.
    tap("cat0");
    typeInto("trova_txt", experts.at(2));
    EXPECT_THAT(gateway.calls(nicknameCall), IsEmpty());
    tap("trova_mc");
    EXPECT_THAT(nicknames(), testing::Contains(experts.at(2)));
    EXPECT_EQ(text("titolo_txt"), "Esordienti");

    typeInto("trova_txt", "zzzz");
    tap("trova_mc");
    snapshot("rankings-weekly-not-found");
    EXPECT_TRUE(shown("vuoto_mc")) << "the position asked when the field was empty must not undo the search";

    // No tap follows: emptying the field is enough to load the list again. It returns to the
    // category the page opened with, not to cat0, which was tapped before the search.
    typeInto("trova_txt", "");
    wait(100);
    EXPECT_EQ(nicknames(), experts);
}

TEST_F(Weekly, ALateReplyGoesToItsOwnPageUnlessItWasOvertaken) {
    openWeekly();
    tap("cat1");
    const auto amateurs = nicknames();
    // From here the replies wait, so that cat4 is overtaken by cat1 while neither has been
    // answered. They are then released newest first, with the favourites in view: the late
    // champions must not replace the amateurs, and neither list may land among the favourites.
    gateway.hold(rankingCall);
    tap("cat4");
    snapshot("rankings-weekly-loading");
    tap("cat1");
    tap("preferiti_cerchio_mc");
    gateway.release(rankingCall, true);
    EXPECT_THAT(nicknames(), IsEmpty());
    tap("nazionale_mc");
    EXPECT_EQ(nicknames(), amateurs);
}

TEST_F(Weekly, TheOwnRowAmongTheFavouritesPressesItsTabButSpoilsNoOtherReply) {
    openWeekly();
    // The row carries the player's own id and category 0, so this one reply is able to press a tab
    // on the national page.
    const auto answerFavourites = [this] { answerRows(rankingCall, {player(live().myUser->Id, "Io", 0)}); };
    answerFavourites();
    tap("preferiti_cerchio_mc");
    tap("nazionale_mc");
    EXPECT_EQ(pressedTabs(), "02");
    EXPECT_EQ(text("titolo_txt"), "Esordienti");

    // The favourites come first, and the champions after them.
    gateway.restore(rankingCall);
    // Held before the tap on cat4, so that this request is still open when the favourites are
    // asked for.
    gateway.hold(rankingCall);
    tap("cat4");
    answerFavourites();
    tap("preferiti_cerchio_mc");
    gateway.release(rankingCall, true);
    tap("nazionale_mc");
    EXPECT_EQ(pressedTabs(), "4");
    EXPECT_THAT(nicknames(), testing::Not(IsEmpty()));

    // The favourites come when the player is back among the champions.
    gateway.hold(rankingCall);
    tap("preferiti_cerchio_mc");
    tap("nazionale_mc");
    gateway.release(rankingCall);
    EXPECT_EQ(pressedTabs(), "4");
    EXPECT_EQ(text("titolo_txt"), "Campioni");
}

TEST_F(Weekly, WithoutAWeekOrWithoutRowsTheListSaysItFailed) {
    gateway.answer(weeksCall, makeRef<r_ListaClassificheSettimanaliMobile>());
    openWeekly();
    tap("cat1");
    reload();
    EXPECT_TRUE(shown("NationalPanel/myViewer_mc/fallito_mc"));
    // The request for the rows carries the dates of a week. With none known it must not be sent at
    // all, neither by a tab nor by the search key.
    EXPECT_THAT(gateway.calls(rankingCall), IsEmpty());

    gateway.restore(weeksCall);
    // Here the week is known and the reply does arrive, but without a result; the list must show
    // the same failure.
    gateway.alter<r_ClassificaMobileSingle>(rankingCall, [](auto& reply) { reply.result = nullptr; });
    openWeekly();
    EXPECT_TRUE(shown("NationalPanel/myViewer_mc/fallito_mc"));
}

}  // namespace
}  // namespace quorvo
