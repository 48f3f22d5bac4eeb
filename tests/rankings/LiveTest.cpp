/*
 * Covers the live rankings: the list of leaders, the hall of fame behind the champion's row, the
 * page of a region and the search for teams. The tests alter or hold the replies of the service
 * before they open a page, then read what the stage shows. The hall of fame and the regions share
 * the viewer and the search field, so late replies and leftover text from one page could spoil the
 * other. Row 0 of the leaders is the champion, and the service's own list starts at row 1.
 */
#include "platform/Letters.h"
#include "rankings/RankingsTest.h"

namespace quorvo {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using Live = RankingsTest;

TEST_F(Live, TheChampionHeadsTheLeadersAndOpensTheHallOfFame) {
    std::string best;
    gateway.alter<r_classifiche_live_per_nazione>(leadersCall, [&](auto& reply) {
        // Entry 2 is made the best by a wide margin. It is therefore expected twice, in row 0 as
        // the champion and in row 3 in its own place, moved down by one.
        reply.result[2]->punteggio_medio_domanda = 99999;
        best = *reply.result[2]->nome_squadra;
        reply.numero_totale_locali = 64;
        reply.numero_totale_squadre = 1200;
    });
    gateway.alter<r_gestionale_hof_stagionale>(hallOfFameCall, [](auto& reply) { reply.result[0]->punti_web = 4321; });
    openLive();
    snapshot("rankings-live");
    EXPECT_EQ(driver().state().track, "SoundBase_Classifica");
    EXPECT_EQ(text("nickname_txt[0]"), best);
    EXPECT_EQ(text("nickname_txt[3]"), best);
    // The sum holds when a row carries either a region or a bandiera_mc, but not both.
    EXPECT_EQ(texts("nickname_txt").size(), texts("regione_txt").size() + driver().all("bandiera_mc").size());
    // Row 3 is faded by three hundredths: 1 - 0.03 = 0.97.
    EXPECT_DOUBLE_EQ(alpha("ClassificheMobileSettimanali_Live_Viewer_Item[3]"), 0.97);

    tapLeader(0);
    snapshot("rankings-hall-of-fame");
    EXPECT_FALSE(shown("anteprima_mc"));
    EXPECT_THAT(firstTexts("posizione_txt", 2), ElementsAre("1", "2"));
    EXPECT_EQ(text("punti_txt[0]"), "4321");
    // Both totals came with the reply for the leaders, so they have to be carried over to the hall
    // of fame.
    EXPECT_EQ(text("UI4_mc/locali_txt"), "64");
    EXPECT_EQ(text("UI4_mc/squadre_txt"), "1200");
}

TEST_F(Live, ARegionOpensBehindItsOwnSponsor) {
    gateway.alter<r_classifiche_live_per_nazione>(leadersCall, [](auto& reply) {
        // Entry 0 of the reply is shown in row 1, below the champion, which is why tapLeader(1)
        // opens this region.
        reply.result[0]->regione = "9";
        reply.result[0]->regione_str = "Valle d'Aosta";
    });
    gateway.alter<r_classifiche_live_per_squadra>(regionCall, [](auto& reply) {
        reply.result[0]->punteggio_medio_domanda = 9876;
        // Entry 4 gets an empty picture while entry 3 keeps its own, so the two checks on mask_mc
        // at the end see both outcomes.
        reply.result[4]->raw_avatar = makeBlob({});
    });
    openLive();
    tapLeader(1);
    snapshot("rankings-region-preview");
    EXPECT_EQ(text("anteprima_mc/regione_txt"), "Valle d'Aosta");
    EXPECT_EQ(gateway.calls(galleryCall).back().argument<Text>(0), "quorvomobile-classifichelive-valle d'aosta");
    // The call has gone out while the preview still covers the page, so the list can load behind
    // the sponsor. The region is sent as the number 9, though the reply held it as the text "9".
    const auto call = gateway.calls(regionCall).at(0);
    EXPECT_EQ(call.argument<int>(0), 9);
    EXPECT_EQ(call.argument<int>(1), 3);
    EXPECT_EQ(call.argument<int>(3), 150);
    // The size is given for a layout 320 wide and scaled to the stage: on a stage 640 wide, 62 *
    // 640 / 320 = 124. Multiplying first keeps the integer division from losing the scale.
    EXPECT_EQ(call.argument<int>(6), 62 * stage().width() / 320);
    EXPECT_FALSE(shown("myViewer_mc"));

    tap("prosegui_mc");
    snapshot("rankings-region");
    EXPECT_EQ(text("regione_txt"), "Valle d'Aosta");
    EXPECT_EQ(text("punti_txt[0]"), "9876");
    EXPECT_TRUE(shown("ClassificheMobileSettimanali_LiveRegione_Viewer_Item[3]/mask_mc"));
    EXPECT_FALSE(shown("ClassificheMobileSettimanali_LiveRegione_Viewer_Item[4]/mask_mc"));
    EXPECT_FALSE(shown("tuaPosizioneAttuale_mc"));
}

// The region is left before its list or its picture has arrived, and the hall of fame is opened in
// its place. Neither the late list nor the end of the preview's waiting time may then change what
// is shown.
TEST_F(Live, ARegionsLateRepliesLeaveTheHallOfFameAlone) {
    openLive();
    gateway.hold(regionCall);
    gateway.hold(galleryCall);
    tapLeader(1);
    back();
    tapLeader(0);
    // Read before the search begins, so that the end of the test can tell whether clearing the
    // text brings back these very names.
    const auto famous = texts("nickname_txt");
    typeInto("trova_txt", "a");
    gateway.release(regionCall);
    // The picture is still held, so this wait is long enough for the preview of the region to give
    // up.
    wait(5000);
    EXPECT_FALSE(shown("myViewer_mc")) << "the hidden preview has timed out during the search";
    typeInto("trova_txt", "");
    EXPECT_EQ(texts("nickname_txt"), famous);
}

TEST_F(Live, OnlyTheTeamsOfTheLatestTextAreShown) {
    openLive();
    tapLeader(0);
    const std::string team = text("nickname_txt[1]");
    gateway.hold(searchCall);
    typeInto("trova_txt", team);
    wait(100);
    // Each character typed sends a search of its own. characterCount counts characters and not
    // bytes, so an accented name gives the right number too.
    EXPECT_EQ(gateway.calls(searchCall).size(), characterCount(team));
    gateway.release(searchCall, true);
    // Shorter texts match more teams, and their replies are let go as well, so a name without the
    // full text would betray an outdated reply. Each also accepts an empty list, hence the check
    // that there are rows.
    EXPECT_THAT(texts("nome_squadra"), testing::AllOf(testing::Not(testing::IsEmpty()), Each(HasSubstr(team))));

    typeInto("trova_txt", "gufi");
    wait(100);
    snapshot("rankings-team-search");

    // punti_web_stagionali is set to 1 so that a mix-up shows: the field punti_web_stagionali_txt
    // has to display the average per question, 7300.
    const auto figures = makeRef<i_Squadra_Statistiche_Live>({.punti_web_stagionali = 1,
                                                              .velocita_media_risposta = 4.25,
                                                              .punteggio_medio_domanda_stagionali = 7300,
                                                              .punteggio_medio_domanda_storici = 6900.5});
    // One team has figures but no name, the other a name but no figures. The second must leave its
    // fields empty and not show the numbers of the row above.
    gateway.answer(searchCall, makeRef<r_Squadra>({{},
                                                   {makeRef<i_Squadra>({.mySquadraStatisticheLive = figures}),
                                                    makeRef<i_Squadra>({.nome = "Senza numeri"})}}));
    // One more character triggers a new search, which fetches the answer set just before.
    driver().type("x");
    wait(100);
    EXPECT_THAT(texts("punti_web_stagionali_txt"), ElementsAre("7300", ""));
    EXPECT_THAT(texts("punti_web_storici_txt"), ElementsAre("6900.5", ""));
    EXPECT_THAT(texts("velocita_media_risposta_txt"), ElementsAre("4.25", ""));

    // The page must not remember the search: after leaving and coming back the field is empty and
    // the finder is gone.
    back();
    tapLeader(0);
    EXPECT_EQ(text("trova_txt"), "");
    EXPECT_FALSE(shown("myViewerFinder_mc"));
}

// Long numbers and a long name are put into the same rows to see which gives way. Thirds are used
// because they have no finite decimal form, so 254 / 3 is displayed with all its digits as
// 84.66666666666667.
TEST_F(Live, TheWidestFiguresAreWholeAndTheNamesBesideThemYield) {
    const std::string name = "I Formidabili Quizzaroli della Bassa Padana";
    gateway.alter<r_classifiche_live_per_nazione>(leadersCall, [&](auto& reply) {
        for (const auto& leader : reply.result) {
            leader->partite = 254.0 / 3;
            leader->nome_squadra = name;
        }
    });
    gateway.alter<r_gestionale_hof_stagionale>("getClassifica", [&](auto& reply) {
        reply.result[0]->punti_web = 123456789;
        reply.result[0]->partite = 12345678;
        reply.result[0]->nome_squadra = name;
    });
    // 21106 / 3 gives 7035.333333333333, the longest of the averages checked here.
    const auto average = makeRef<i_Squadra_Statistiche_Live>({.posizione_in_classifica_stagionale = 12345678,
                                                              .totale_partite_giocate_in_una_stagione = 12345678,
                                                              .posizione_in_classifica_storica = 12345678,
                                                              .miglior_punteggio_ottenuto_in_partita = 12345678,
                                                              .percentuale_risposte_esatte = 200.0 / 3,
                                                              .velocita_media_risposta = 10.0 / 3,
                                                              .punteggio_medio_domanda_stagionali = 21106.0 / 3,
                                                              .punteggio_medio_domanda_storici = 21106.0 / 3});
    gateway.answer(searchCall,
                   makeRef<r_Squadra>({{}, {makeRef<i_Squadra>({.nome = name, .mySquadraStatisticheLive = average})}}));

    openLive();
    snapshot("rankings-widest-live");
    const std::string leader = "ClassificheMobileSettimanali_Live_Viewer_Item[1]";
    EXPECT_EQ(text(leader + "/partite_txt"), "84.66666666666667");
    expectWhole(leader + "/partite_txt", leader, {leader + "/nickname_txt", leader + "/regione_txt"});

    tapLeader(0);
    snapshot("rankings-widest-hall-of-fame");
    const std::string famous = "ClassificheMobileSettimanali_LiveRegione_Viewer_Item[0]";
    const auto of = [&](const std::string& row, const char* field) { return row + "/" + field; };
    EXPECT_EQ(text(of(famous, "punti_txt")), "123456789");
    expectWhole(of(famous, "posizione_txt"), famous, {of(famous, "mask_mc")});
    expectWhole(of(famous, "punti_txt"), famous, {of(famous, "nickname_txt")});
    expectWhole(of(famous, "partite_txt"), famous, {of(famous, "regione_txt")});

    typeInto("trova_txt", "quizzaroli");
    wait(100);
    snapshot("rankings-widest-team-search");
    const std::string found = "ClassificheMobileSettimanali_SquadraFinder_Viewer_Item[0]";
    EXPECT_EQ(text(of(found, "punti_web_stagionali_txt")), "7035.333333333333");
    // Each inner list is one line of the row. A field is checked against the next one in its line,
    // and the last field of a line has no neighbour to check.
    for (const auto& line : std::vector<std::vector<const char*>>{
             {"pos_classifica_stagionale_txt", "punti_web_stagionali_txt", "tot_partite_stagionali_txt"},
             {"pos_classifica_storica_txt", "punti_web_storici_txt", "miglior_punteggio_ottenuto_in_partita_txt"},
             {"percentuale_risposte_esatte_txt", "velocita_media_risposta_txt"}}) {
        for (std::size_t index = 0; index < line.size(); ++index) {
            std::vector<std::string> beside;
            if (index + 1 < line.size()) beside.push_back(of(found, line[index + 1]));
            expectWhole(of(found, line[index]), found, beside);
        }
    }
}

TEST_F(Live, ADragScrollsTheLeadersAndOpensNothing) {
    openLive();
    // The distance is 120 units of the layout, multiplied by the scale of the stage. The
    // champion's row has to scroll out of sight, and the press that began the drag must not open
    // the hall of fame, whose totals are in UI4_mc.
    drag("myViewer_mc", 0, -120 * stage().scale());
    EXPECT_FALSE(shown("bandiera_mc"));
    EXPECT_FALSE(shown("UI4_mc"));
}

}  // namespace
}  // namespace quorvo
