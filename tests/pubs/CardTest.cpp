/*
 * Drives the card of a single pub through its five tabs and checks what it shows, what it asks of
 * the service and what it keeps. A test shapes the service's replies through the gateway, opens
 * the card by way of the finder, taps, and then reads the screen, the recorded calls and the live
 * or stored database. A reply has to be altered, held or refused before the step that asks for it.
 * Votes stay in the database within a test, so later steps build on the marks of earlier ones and
 * their order matters.
 */
#include <algorithm>

#include "PubsTest.h"
#include "api/Security/vo/ClassificaLive.h"
#include "api/Security/vo/Risultato.h"
#include "pubs/Ratings.h"
#include "shell/QuorvoMobile.h"

namespace quorvo {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class PubCard : public PubsTest {
protected:
    // Card 1 of the Lazio list is the pub with the id pub-31, which the tests expect in calls,
    // picture addresses and database lookups.
    void openPub() {
        openFinder();
        openLazio();
        openCard(1);
    }

    // The number is a value of the enum below: openTab(Map) taps a2.
    void openTab(int tab) { tap("UI6_mc/UI2_mc/a" + std::to_string(tab)); }
    // Edits the pub in the reply to getLocaleById, not the list that getLocali brought. The change
    // is copied into the handler, so it may run after this call has returned; whatever it captures
    // must live as long.
    void changeFullRecord(const std::function<void(i_gestionale_locali&)>& change) {
        gateway.alter<r_gestionale_locali>("getLocaleById", [change](auto& reply) { change(*reply.result[0]); });
    }
    // Frame 1 is the control without a star, so 4 stars are frame 5.
    int stars(const std::string& control) { return frame("vota_mc/" + control) - 1; }
    // Reads arguments 1 to 7 of the latest vote; argument 0 is no mark. In the expected lists
    // cucina stands first, audio fourth, prezzi fifth and tecnico last. At least one vote must
    // have been sent, or back() has nothing to return.
    std::vector<int> marksSent() const {
        const auto call = gateway.calls("votaLocale").back();
        std::vector<int> marks;
        for (std::size_t index = 1; index <= 7; ++index) marks.push_back(call.argument<int>(index));
        return marks;
    }

    // The values number the tab buttons a0 to a4 and their frames b0 to b4, and index the table of
    // tabs in the first test, so a tab inserted here shifts all of these.
    enum { Photos, Notes, Map, Ranking, Vote };
};

TEST_F(PubCard, OpensOnTheNotesAndShowsOneTabAtATime) {
    openPub();
    EXPECT_EQ(text("UI6_mc/indirizzo_txt"), "Piazza degli Indovinelli 43 - Latina");
    EXPECT_THAT(text("testo_txt"), HasSubstr("21:30: è meglio prenotare"));
    EXPECT_THAT(gateway.fetched(), testing::Contains(EndsWith("/media/photo/localilogo/pub-31_250.jpeg")));
    tap("telefono_da_chiamare_txt");
    EXPECT_THAT(driver().state().opened, ElementsAre("tel:0005550131"));

    // One control for each tab that is visible on that tab alone, in the order of the enum. The
    // nested loops check all 25 pairs, so a control left over from the previous tab is noticed as
    // well as a missing one.
    const std::pair<const char*, const char*> tabs[] = {{"photos", "Gallery_Viewer_Item"},
                                                        {"notes", "testo_txt"},
                                                        {"map", "MapPin"},
                                                        {"ranking", "nome_squadra_txt"},
                                                        {"vote", "voti_txt"}};
    for (int tab = Photos; tab <= Vote; ++tab) {
        openTab(tab);
        for (int other = Photos; other <= Vote; ++other) {
            EXPECT_EQ(shown(tabs[other].second), other == tab) << tab << " " << other;
            EXPECT_EQ(frame("b" + std::to_string(other)), other == tab ? 2 : 1);
        }
        snapshot(std::string("pubs-card-") + tabs[tab].first);
    }
    // One request for the full record serves the whole round of tabs, the photos included.
    EXPECT_EQ(gateway.calls("getLocaleById").size(), 1U);
    EXPECT_EQ(stored()->myLocali[30]->galleryImg.size(), 0U);

    openTab(Map);
    tap("MapPin");
    EXPECT_THAT(text("info_txt"), EndsWith("Tel: 000 555-0131"));
    tap("UI6_mc/myHelpIcon_mc");
    EXPECT_EQ(text("HelpPage/titolo_txt"), "La scheda del pub");
    back();
    back();
    openCard(2);
    // The first card was left on the map, yet the next one begins on the notes again: the open tab
    // is not carried from card to card.
    EXPECT_EQ(frame("b1"), 2);
}

TEST_F(PubCard, RanksTheTeamsOfThisMonth) {
    openPub();
    // The same object serves twice: empty for the first look at the ranking, then filled and
    // answered again. Tapping the tab that is already open has to ask anew, or the second half
    // would still see the empty list.
    const auto reply = makeRef<r_classifiche_live_per_squadra>();
    gateway.answer("getClassificaLocale", reply);
    openTab(Ranking);
    // 2026 and 3 are the year and month that the heading later spells as "Marzo 2026".
    const auto call = gateway.calls("getClassificaLocale").at(0);
    EXPECT_EQ(call.argument<Text>(0), "pub-31");
    EXPECT_THAT(
        (std::array{call.argument<int>(1), call.argument<int>(2), call.argument<int>(3), call.argument<int>(4)}),
        ElementsAre(2026, 3, 1, 100));
    EXPECT_FALSE(shown("classificalocale_data_txt"));
    EXPECT_EQ(alpha("noimage_mc"), 0.5);
    snapshot("pubs-card-ranking-empty");

    const std::string name = "I Formidabili Quizzaroli della Bassa Padana";
    // The second team has no name: its row must stay, with an empty text, so that the third keeps
    // position 3. The points cover a large whole number, a short fraction and 254 / 3, which is
    // shown with all its digits and not rounded.
    reply->result = {makeRef<i_classifiche_live_per_squadra>({.gp_punti = 123456, .gp_nome = "I Gufi"}),
                     makeRef<i_classifiche_live_per_squadra>({.gp_punti = 7.5}),
                     makeRef<i_classifiche_live_per_squadra>({.gp_punti = 254.0 / 3, .gp_nome = name})};
    gateway.answer("getClassificaLocale", reply);
    openTab(Ranking);
    snapshot("pubs-card-ranking");
    EXPECT_EQ(text("classificalocale_data_txt"), "Marzo 2026");
    EXPECT_THAT(texts("posizione_txt"), ElementsAre("1°", "2°", "3°"));
    EXPECT_THAT(texts("nome_squadra_txt"), ElementsAre("I Gufi", "", name));
    EXPECT_THAT(texts("punti_squadra_txt"), ElementsAre("123456", "7.5", "84.66666666666667"));
    // Row 2 joins the long name to the longest points, the pair most likely to get in each other's
    // way.
    const std::string widest = "TrovaPub_Home_Regione_Item_SchedaLocale_Classifiche_Item[2]";
    expectWhole(widest + "/punti_squadra_txt", widest, {widest + "/nome_squadra_txt"});
}

TEST_F(PubCard, AVoteSendsAllSevenMarksAndOutlastsARestart) {
    changeFullRecord([](auto& pub) { pub.myGestionale_locali_statistiche = {}; });
    openPub();
    openTab(Vote);
    tap("cucina/a4");
    tap("tecnico/a2");
    // A vote carries all seven marks, not just the one tapped: the tap on tecnico repeats the 4
    // given to cucina, and untouched categories go as 0.
    EXPECT_THAT(marksSent(), ElementsAre(4, 0, 0, 0, 0, 0, 2));
    EXPECT_EQ(stars("media_cucina_mc"), 4);

    back();
    openCard(2);
    openTab(Vote);
    // Marks belong to one pub, so the neighbouring card starts without any.
    EXPECT_EQ(stars("cucina"), 0);
    EXPECT_EQ(stars("media_cucina_mc"), 0);

    changeFullRecord([](auto& pub) {
        auto& ratings = pub.myGestionale_locali_statistiche.items();
        // Cuts the record to the player's own entry and adds one other rater, so that the averages
        // and the count below rest on two known votes.
        ratings = {findRating(ratings, live().myUser->Id)};
        ratings.push_back(
            makeRef<i_gestionale_locali_statistiche>({.UserId = "other", .cucina = 1, .servizio = 5, .prezzi = 4}));
    });
    openPub();
    openTab(Vote);
    EXPECT_EQ(stars("cucina"), 4);
    EXPECT_EQ(stars("tecnico"), 2);
    tap("prezzi/a3");
    // The player's 3 and the other rater's 4 average 3.5, and a half rounds up to 4.
    EXPECT_EQ(stars("media_prezzi_mc"), 4);
    EXPECT_EQ(text("voti_txt"), "2 Voti");
    snapshot("pubs-card-voted");
}

TEST_F(PubCard, CountsTheVotesThatTheServiceHoldsAndThePlayersOnceCast) {
    openPub();
    openTab(Vote);
    EXPECT_EQ(text("voti_txt"), "2 Voti");
    tap("audio/a3");
    // The player was not among the two voters yet, so the first mark adds one vote.
    EXPECT_EQ(text("voti_txt"), "3 Voti");
    // The service's record, which holds the vote now under the beginning of the player's id.
    back();
    openCard(1);
    openTab(Vote);
    EXPECT_EQ(stars("audio"), 3);
    // A count of 4 would mean that the player's entry in the service's record was taken for a
    // further rater beside the one kept by the app.
    EXPECT_EQ(text("voti_txt"), "3 Voti");

    // A first vote that the service does not take is no vote.
    changeFullRecord([](auto& pub) { pub.myGestionale_locali_statistiche = {}; });
    back();
    openCard(2);
    openTab(Vote);
    EXPECT_EQ(text("voti_txt"), "0 Voti");
    gateway.refuse<RisultatoBoolean>("votaLocale", "errore_generico");
    tap("servizio/a1");
    tap("alert/ok", 50);
    EXPECT_EQ(text("voti_txt"), "0 Voti");
    gateway.restore("votaLocale");
    tap("servizio/a1");
    EXPECT_EQ(text("voti_txt"), "1 Voto");
}

TEST_F(PubCard, AVoteThatTheServiceDoesNotTakeGoesBackAndSaysSo) {
    constexpr auto vote = "votaLocale";
    constexpr auto notTaken = "Il voto non è stato registrato. Riprova più tardi.";
    constexpr auto sessionEnded =
        "Il tuo accesso è scaduto: forse la password è stata cambiata su un altro dispositivo. Accedi di nuovo.";
    // Returns the alert's text and closes it, or returns an empty string and taps nothing when
    // there is no alert.
    const auto dismissAlert = [this] {
        std::string message = alert();
        if (!message.empty()) tap("alert/ok", 50);
        return message;
    };
    // In the database, and in its file.
    const auto marksIn = [](const QuorvoMobileDB& database) {
        const auto& pubs = database.myLocali;
        const auto pub = std::ranges::find_if(pubs, [](const auto& each) { return each->Id == "pub-31"; });
        return *findRating((*pub)->myGestionale_locali_statistiche, live().myUser->Id);
    };
    const auto storedMarks = [&] { return marksIn(live()); };
    const auto fileMarks = [&, this] { return marksIn(*stored()); };
    changeFullRecord([](auto& pub) {
        pub.myGestionale_locali_statistiche = {
            makeRef<i_gestionale_locali_statistiche>({.UserId = "other", .cucina = 1, .prezzi = 4})};
    });
    openPub();
    openTab(Vote);
    // This vote is taken, which gives the failures that follow an earlier mark to preserve: they
    // may undo prezzi but not cucina.
    tap("cucina/a4");
    EXPECT_EQ(dismissAlert(), "");

    // Refused, lost, or refused for an ended session, which the app tells as a whole before it asks for a login.
    const struct {
        std::function<void()> spoil;
        const char* alert;
    } spoils[] = {
        {[this] { gateway.refuse<RisultatoBoolean>(vote, "errore_generico"); }, notTaken},
        {[this] { gateway.drop(vote); }, notTaken},
        {[this] {
             // A registered player's session: the device's own account would get a new one without a word.
             live().is_registrato = true;
             gateway.refuse<RisultatoBoolean>(vote, "credenziali_non_valide");
         },
         sessionEnded},
    };
    for (const auto& spoil : spoils) {
        spoil.spoil();
        tap("prezzi/a2");
        EXPECT_EQ(stars("prezzi"), 0) << spoil.alert;
        // If the refused 2 were still counted, the average with the other rater's 4 would be 3.
        EXPECT_EQ(stars("media_prezzi_mc"), 4) << spoil.alert;
        EXPECT_EQ(stars("cucina"), 4) << spoil.alert;
        if (spoil.alert == notTaken) snapshot("pubs-card-vote-not-taken");
        EXPECT_EQ(dismissAlert(), spoil.alert);
        if (spoil.alert == sessionEnded) {
            // The player leaves the login, and is back on the card.
            ASSERT_EQ(activeView(), "Gioca_RegistratiHome");
            back();
        }
        EXPECT_EQ(storedMarks().prezzi, 0) << spoil.alert;
        EXPECT_EQ(storedMarks().cucina, 4) << spoil.alert;
    }

    // A write while a vote was on its way put it into the file, and its refusal writes the file again.
    gateway.hold(vote);
    gateway.refuse<RisultatoBoolean>(vote, "errore_generico");
    tap("prezzi/a2");
    // Puts the 2 into the file while its reply is still held. Without this write the final 0 would
    // hold even if a refusal never touched the file.
    QuorvoMobile::instance->flushDatabase();
    EXPECT_EQ(fileMarks().prezzi, 2);
    gateway.release(vote);
    wait(100);
    EXPECT_EQ(dismissAlert(), notTaken);
    EXPECT_EQ(fileMarks().prezzi, 0);
    gateway.restore(vote);

    // Of two votes on their way, the later one decides: taken, it stays whatever became of the earlier.
    for (const bool laterTaken : {true, false}) {
        gateway.hold(vote);
        // The answer set before a tap is the one that vote gets, although both replies are held.
        // Each pass gives the earlier vote the opposite fate of the later one.
        laterTaken ? gateway.refuse<RisultatoBoolean>(vote, "errore_generico") : gateway.restore(vote);
        tap("audio/a3");
        laterTaken ? gateway.restore(vote) : gateway.refuse<RisultatoBoolean>(vote, "errore_generico");
        tap("audio/a5");
        gateway.release(vote, laterTaken);
        wait(100);
        // The second pass starts from the 5 that the first one left. Its 3 is taken and its 5
        // refused, so the card must fall back to 3, the mark taken last, and not to the 5 from
        // before.
        EXPECT_EQ(stars("audio"), laterTaken ? 5 : 3) << laterTaken;
        EXPECT_EQ(storedMarks().audio, laterTaken ? 5 : 3) << laterTaken;
        // The refusal of a vote already overtaken by an accepted one raises no alert.
        EXPECT_EQ(dismissAlert(), laterTaken ? "" : notTaken);
        gateway.restore(vote);
    }

    // The marks that went back are those that the next visit finds.
    back();
    openCard(1);
    openTab(Vote);
    EXPECT_EQ(stars("prezzi"), 0);
    EXPECT_EQ(stars("cucina"), 4);
    EXPECT_EQ(stars("audio"), 3);
}

TEST_F(PubCard, NoPressUndoesAnEarlierVoteWheneverTheFullRecordComes) {
    // Opens the card with its full record held back, votes if a star is given, and only then lets
    // the record in, so that it lands on top of the fresh vote. The hold must come before the card
    // opens, as opening sends the request. With nullptr the card just opens and loads.
    const auto voteBeforeTheRecord = [this](const char* star) {
        gateway.hold("getLocaleById");
        openCard(1);
        openTab(Vote);
        if (star) tap(star);
        gateway.release("getLocaleById");
        wait(100);
    };
    openFinder();
    openLazio();
    // The record that comes was asked for before this vote.
    voteBeforeTheRecord("cucina/a4");
    EXPECT_EQ(stars("cucina"), 4);
    openTab(Notes);
    openTab(Vote);
    tap("audio/a2");
    // The 4 is sent again only if the late record has not wiped it from the marks that the card
    // holds.
    EXPECT_THAT(marksSent(), ElementsAre(4, 0, 0, 2, 0, 0, 0));

    // The stored pubs were downloaded before any of them.
    back();
    back();
    back(2000);
    openSection("B");
    passPreview();
    openLazio();
    voteBeforeTheRecord("prezzi/a1");
    EXPECT_THAT(marksSent(), ElementsAre(4, 0, 0, 2, 1, 0, 0));
    // The full record's own entry has taken this vote too: the average is of another rater's 5 and this 1.
    EXPECT_EQ(stars("media_prezzi_mc"), 3);

    // As if they had been cast on another phone.
    openFinder();
    // With the app's own marks gone, only the full record can supply the 4, 2 and 1 that the next
    // vote has to repeat.
    for (const auto& pub : live().myLocali) pub->myGestionale_locali_statistiche = {};
    openLazio();
    voteBeforeTheRecord(nullptr);
    tap("tecnico/a5");
    EXPECT_THAT(marksSent(), ElementsAre(4, 0, 0, 2, 1, 0, 5));
}

TEST_F(PubCard, WithoutAnAccountItShowsTheAveragesAndTakesNoVote) {
    changeFullRecord([](auto& pub) {
        // This entry has no UserId, and soon the player has none either. It counts as a vote and
        // in the average, but must not appear as the player's own 3 stars.
        pub.myGestionale_locali_statistiche = {makeRef<i_gestionale_locali_statistiche>({.audio = 3})};
    });
    openPub();
    // Taken away after the card has opened, so the vote tab itself has to cope with a null user.
    live().myUser = nullptr;
    openTab(Vote);
    tap("audio/a5");
    EXPECT_TRUE(gateway.calls("votaLocale").empty());
    EXPECT_EQ(stars("audio"), 0);
    EXPECT_EQ(stars("media_audio_mc"), 3);
    EXPECT_EQ(text("voti_txt"), "1 Voto");
    snapshot("pubs-card-vote-closed");
}

TEST_F(PubCard, RepliesForAPubOrATabNoLongerShownChangeNothing) {
    // Both replies are held before the card opens, so that each can arrive when its tab or its pub
    // has already been left.
    gateway.hold("getLocaleById");
    gateway.hold("getClassificaLocale");
    openPub();
    openTab(Ranking);
    snapshot("pubs-card-loading");
    openTab(Notes);
    gateway.release("getClassificaLocale");
    wait(100);
    EXPECT_FALSE(shown("classificalocale_data_txt"));

    back();
    openCard(0);
    gateway.release("getLocaleById", true);
    openTab(Notes);
    EXPECT_THAT(text("testo_txt"), HasSubstr("in pausa"));
    // The logo is asked for when the full record is put to use, so a fetch for pub-31 would show
    // that its late record reached the card of another pub.
    EXPECT_THAT(gateway.fetched(), Not(testing::Contains(HasSubstr("pub-31"))));
}

TEST_F(PubCard, AsksAgainUntilItHasPhotosAndBearsABareRecord) {
    gateway.drop("getLocaleById");
    openPub();
    openTab(Photos);
    EXPECT_NEAR(alpha("noimage_mc"), 0.7, 0.001);
    snapshot("pubs-card-no-photos");
    gateway.refuse<r_gestionale_locali>("getLocaleById", "locale_non_trovato");
    openTab(Photos);
    EXPECT_TRUE(shown("noimage_mc"));

    // Assigning a pub with nothing but an Id resets its notes, ratings, position and photos, and
    // each tab then has to show its bare state.
    changeFullRecord([](auto& pub) { pub = {.Id = "pub-31"}; });
    openTab(Vote);
    gateway.hold("getLocaleById");
    openTab(Photos);
    openTab(Vote);
    gateway.release("getLocaleById");
    tap("audio/a5");
    EXPECT_EQ(gateway.calls("votaLocale").size(), 1U);
    EXPECT_EQ(text("voti_txt"), "0 Voti");
    openTab(Notes);
    EXPECT_FALSE(shown("testo_txt"));
    openTab(Map);
    EXPECT_TRUE(shown("senza_posizione_mc"));
    snapshot("pubs-card-no-position");
    openTab(Photos);
    // One request comes from opening the card and one from each of the four taps on Photos. A lost
    // reply, a refusal and a record without photos all leave the next tap free to ask again.
    EXPECT_EQ(gateway.calls("getLocaleById").size(), 5U);
}

TEST_F(PubCard, LongNotesScrollAndLoadNothing) {
    // The image and the link's tag must leave no characters before the word, and the entity must
    // turn into its letter. The sixty further lines make the text taller than its field, so there
    // is something to scroll.
    std::string notes = "<img src=\"http://127.0.0.1:1/x.png\"><a href=\"tel:1\">Perch&eacute;</a>";
    for (int line = 0; line < 60; ++line) notes += "<br/>Una riga ancora";
    changeFullRecord([notes](auto& pub) { pub.note_pubbliche = notes; });
    openPub();
    openTab(Notes);
    EXPECT_THAT(text("testo_txt"), testing::StartsWith("Perché"));
    const double top = driver().get("testo_txt").area.y;
    drag("note_mc", 0, -100);
    // A drag of 100 upwards must move the text by more than 50, and must not be taken for a tap
    // that opens the telephone link.
    EXPECT_LT(driver().get("testo_txt").area.y, top - 50);
    EXPECT_TRUE(driver().state().opened.empty());
}

}  // namespace
}  // namespace quorvo
