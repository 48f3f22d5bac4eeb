/*
 * Drives the question download that runs between the menu and the set-up screen: the seed is
 * offered, or the service's archive fetched, then come the weekly pack and the resynchronisation.
 * The gateway holds, drops, refuses, faults or alters one call at a time, so that a test can stop
 * the chain at a chosen step. Results are checked in three places: the screen, the live database
 * and the stored one. Holds and failures stay in force until released or restored, so the order of
 * the gateway lines matters.
 */
#include "api/Security/vo/Risultato.h"
#include "dadu/PlayTest.h"
#include "shell/QuorvoMobile.h"

namespace quorvo {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* offerSeed = "getListaDomandeIniziali_v2";
constexpr const char* getArchive = "getListaDomandeIniziali";
constexpr const char* getWeekly = "getListaDomandeSettimanali";
constexpr const char* resync = "resyncDomande";
constexpr const char* downloading = "scaricamentoDomandeInCorsoMc_mc";

// Builds a played game with one answer for each id given. Nothing but the question's id is filled
// in, which is enough for the view counts; an empty list makes a game without answers.
Ref<i_MobilePartiteSettimanali_Partita> gameWith(std::initializer_list<Text> questionIds) {
    auto game = makeRef<i_MobilePartiteSettimanali_Partita>();
    for (const Text& id : questionIds) {
        game->risposte.push_back(makeRef<i_MobilePartiteSettimanali_Partita_Risposte>({.DomandaId = id}));
    }
    return game;
}

class Download : public PlayTest {
protected:
    void expectMenuIsBack() {
        EXPECT_EQ(activeView(), "Gioca");
        // The header at x 0 shows that the menu has finished sliding in, beyond being the active
        // view.
        EXPECT_EQ(driver().get("Gioca/header_mc").area.x, 0);
        EXPECT_FALSE(shown(downloading));
    }
    /// The download says that it has stopped, in the middle of the stage, and offers the menu and another try.
    void expectFailure() {
        // The frame tells a stopped download from a running one, as the same clip shows both.
        EXPECT_EQ(std::get<std::string>(driver().get(downloading).frame), "failed");
        EXPECT_FALSE(shown("Gioca/header_mc"));
        EXPECT_TRUE(shown(std::string(downloading) + "/riprova_mc"));
    }
    void expectFailureThenMenu() {
        expectFailure();
        tap("indietro_mc");
        expectMenuIsBack();
    }
};

TEST_F(Download, TheFirstPlayAdoptsTheSeedAndLaterOnesStoreNothingTwice) {
    launchToHome();
    const std::size_t seedSize = app().myDatabaseMaster()->myDomande.size();
    // Without spots to store, only the chain's own writes keep each step.
    gateway.fault("getAllSpotForMobile");
    // Holding the weekly call freezes the chain after the seed, so the stored file can be checked
    // between two steps.
    gateway.hold(getWeekly);
    openSetUp();
    EXPECT_TRUE(shown(downloading));
    snapshot("play-downloading");
    EXPECT_THAT(stored()->myDomande, SizeIs(seedSize));
    // The next call is held before this one is released; otherwise the chain would run on past the
    // state to be checked.
    gateway.hold(resync);
    gateway.release(getWeekly);
    wait(1000);
    // The weekly pack is already on disk while the resynchronisation is still waiting, so stopping
    // here would not lose it.
    EXPECT_THAT(stored()->myDomandeSettimanali, SizeIs(1));
    gateway.release(resync);
    wait(1000);
    EXPECT_EQ(activeView(), setUpView);

    const Gateway::Call offer = gateway.calls(offerSeed).at(0);
    EXPECT_EQ(offer.argument<Text>(0), live().myUser->Id);
    // The offer names every seed question by id, in the order in which they are kept.
    ASSERT_THAT(offer.argument<List<Text>>(1), SizeIs(seedSize));
    EXPECT_EQ(offer.argument<List<Text>>(1).back(), live().myDomande.back()->Id);
    EXPECT_TRUE(std::is_sorted(live().myDomande.begin(), live().myDomande.end(),
                               [](const auto& a, const auto& b) { return a->liv_diff < b->liv_diff; }));
    const auto weekly = stored()->myDomandeSettimanali.get(0);
    ASSERT_TRUE(weekly);
    EXPECT_EQ(weekly->questions().at(0)->views(), 1);
    // With nothing synchronised yet the version sent is -1. The reply in a later test brings 41,
    // which is then stored.
    EXPECT_EQ(gateway.calls(resync).at(0).argument<int>(0), -1);
    EXPECT_THAT(gateway.calls(resync).at(0).argument<List<Text>>(1).toVector(),
                testing::ElementsAre(weekly->myDomandePacchettiDomanda.front()->domandaId));

    back();
    // The service sends back the weekly pack that is already stored. The count of one further down
    // shows that it is recognised and not added again.
    gateway.alter<r_resyncDomande>(resync,
                                   [&](auto& reply) { reply.result->myDomandePacchettiSettimanali = {weekly}; });
    download();
    back();
    // The seed was offered on the first visit alone, while the weekly pack is asked for on each of
    // the two.
    EXPECT_THAT(gateway.calls(offerSeed), SizeIs(1));
    EXPECT_THAT(gateway.calls(getWeekly), SizeIs(2));
    EXPECT_THAT(stored()->myDomandeSettimanali, SizeIs(1));
    EXPECT_EQ(text("domande_totali_txt"), std::to_string(seedSize + weekly->questions().size()));
}

TEST_F(Download, ARefusedSeedBringsTheServicesArchiveAndARefusedArchiveSaysSo) {
    // Both refusals are set before the set-up opens: the first sends the chain to the archive, the
    // second leaves it with no questions at all.
    launchToHome();
    gateway.refuse<RisultatoBoolean>(offerSeed, "no");
    gateway.refuse<r_Domanda>(getArchive, "no");
    openSetUp();
    EXPECT_THAT(live().myDomande, IsEmpty());
    expectFailureThenMenu();
    back();

    gateway.alter<r_Domanda>(getArchive, [](r_Domanda& reply) {
        *reply.code = {true, "gia_inizializzato"};
        // The statistics are removed so that the download has to create them.
        for (const auto& question : reply.result) question->myStat = nullptr;
    });
    openSetUp();
    EXPECT_EQ(activeView(), setUpView);
    const RefList<i_Domanda> archive = stored()->myDomande;
    ASSERT_GT(archive.size(), 500U);
    // The first 500 archive questions, 0 to 499, come in as viewed once; from index 500 on they
    // are new. The archive must hold more than 500 for both sides to be seen.
    EXPECT_EQ(archive[499]->views(), 1);
    EXPECT_TRUE(archive[500]->myStat && archive[500]->isNew());
}

TEST_F(Download, WithoutASeedTheFirstGameUsesTheServicesArchive) {
    // The data folder holds no seed, so the app starts with zero questions and has nothing to
    // offer.
    options.installDir = options.dataDir;
    launchToHome();
    openMenu();
    EXPECT_EQ(text("domande_totali_txt"), "0");
    tick(0);
    download();
    EXPECT_THAT(gateway.calls(offerSeed), IsEmpty());
    pressPlay();
    EXPECT_EQ(activeView(), "Gioca_NuovaPartita");
}

TEST_F(Download, WithNothingToPlayWithItSaysSoOrTheMenuComesBack) {
    // Offline with no pack stored, the menu comes back without a failure notice and the seed is
    // not offered.
    gateway.setOffline(true);
    launchToHome();
    openSetUp();
    expectMenuIsBack();
    EXPECT_THAT(gateway.calls(offerSeed), IsEmpty());

    gateway.setOffline(false);
    launchToHome();
    // A lost reply to the offer ends in the failure notice. Below, a refused offer leads to the
    // archive instead, and there the fault ends the chain.
    gateway.drop(offerSeed);
    openSetUp();
    expectFailureThenMenu();

    gateway.refuse<RisultatoBoolean>(offerSeed, "no");
    gateway.fault(getArchive);
    download();
    expectFailureThenMenu();

    // Without a weekly pack, stored or brought by the resynchronisation, there is nothing to play either.
    gateway.restore(offerSeed);
    gateway.alter<r_resyncDomande>(resync, [](auto& reply) { reply.result->myDomandePacchettiSettimanali = {}; });
    // Three ways to get no weekly pack: no reply, a refusal, and a good reply with nothing in it.
    // Each one replaces the behaviour set by the one before.
    const std::pair<const char*, std::function<void()>> weeklyFailures[] = {
        {"lost", [this] { gateway.drop(getWeekly); }},
        {"refused", [this] { gateway.refuse<r_DomandaPacchetti>(getWeekly, "domande_mancanti"); }},
        {"empty", [this] { gateway.alter<r_DomandaPacchetti>(getWeekly, [](auto& reply) { reply.result = {}; }); }},
    };
    for (const auto& [failure, spoil] : weeklyFailures) {
        SCOPED_TRACE(failure);
        spoil();
        download();
        if (std::string_view(failure) == "refused") snapshot("play-weekly-refused");
        expectFailureThenMenu();
        EXPECT_THAT(live().myDomandeSettimanali, IsEmpty());
    }
    // Three weekly failures but two resynchronisation calls: at least one of them ends the chain
    // before that step.
    EXPECT_THAT(gateway.calls(resync), SizeIs(2));
}

TEST_F(Download, AnotherTryAfterAFailureRunsTheWholeDownloadAgain) {
    launchToHome();
    gateway.drop(offerSeed);
    openSetUp();
    expectFailure();
    snapshot("play-download-failed");
    gateway.restore(offerSeed);
    // The long wait gives the whole chain time to run again before the view is checked.
    tap("riprova_mc", 3500);
    EXPECT_EQ(activeView(), setUpView);
    // Two offers but one weekly call: the first try stopped at the offer, and the second began
    // again from there.
    EXPECT_THAT(gateway.calls(offerSeed), SizeIs(2));
    EXPECT_THAT(gateway.calls(getWeekly), SizeIs(1));

    back();
    gateway.drop(getWeekly);
    // A stored weekly pack would be enough to play with, so it is cleared to make the lost call a
    // real failure.
    live().myDomandeSettimanali = {};
    download();
    expectFailure();
    gateway.restore(getWeekly);
    tap("riprova_mc", 3500);
    EXPECT_EQ(activeView(), setUpView);
    EXPECT_THAT(live().myDomandeSettimanali, SizeIs(1));

    // The back key leads home from the failure, as from the menu.
    back();
    gateway.drop(getWeekly);
    live().myDomandeSettimanali = {};
    download();
    expectFailure();
    back();
    EXPECT_EQ(actualView(), "DashBoard");
}

TEST_F(Download, OfflineTheStoredPacksStillLeadToTheSetUp) {
    launchToHome();
    // This first visit, still online, is what puts the packs in the database for the offline
    // launch below.
    openSetUp();
    gateway.setOffline(true);
    launchToHome();
    openSetUp();
    EXPECT_EQ(activeView(), setUpView);
    EXPECT_EQ(alpha("myGiocaBottone_mc"), 1);
}

TEST_F(Download, GamesPlayedElsewhereAreStoredAndCountAsViews) {
    launchToHome();
    installPack("p", 3);
    // The id of a question from the seed, to be named in one of the games sent.
    const Text archived = app().myDatabaseMaster()->myDomande.front()->Id;
    gateway.alter<r_resyncDomande>(resync, [&](r_resyncDomande& reply) {
        const auto older = makeRef<i_DomandaPacchetti>({.Id = "older"});
        // The question w arrives in the same reply as the game that uses it, so packs must be
        // taken in before the games are counted.
        older->myDomandePacchettiDomanda = {makeRef<i_DomandaPacchetti_Domanda>({"w", makeRef<i_Domanda>()})};
        *reply.result = {{older}, {gameWith({"p-0", "w", archived}), gameWith({"p-0", "p-1"}), gameWith({})}, 41};
    });
    openSetUp();

    const auto db = stored();
    EXPECT_EQ(db->resync_version, 41);
    // The game without answers is stored as well, though it adds no view.
    EXPECT_THAT(db->myPartiteSettimanali, SizeIs(3));
    EXPECT_EQ(db->myDomandeSettimanali.back()->questions().at(0)->views(), 1);
    std::vector<int> views;
    for (const auto& question : db->myPacchettiAcquistati.front()->domande) views.push_back(question->views());
    // p-0 is in two of the games, p-1 in one and p-2 in none, hence 2, 1, 0.
    EXPECT_THAT(views, testing::ElementsAre(2, 1, 0));
    // The seed question named in a game reads 1 like the rest: the game adds nothing to the view
    // it has from the download.
    for (const auto& question : db->myDomande) ASSERT_EQ(question->views(), 1);
}

TEST_F(Download, AGameThatComesBackIsNotStoredOrCountedAgain) {
    launchToHome();
    installPack("p", 3);
    // Played here, before a login again made the service send every game of the account.
    const auto played = gameWith({"p-0"});
    // The local game has no id yet. What it shares with the copy sent as g1 is its date and its
    // answer, and that must be enough to match them.
    played->data_partita = Instant{1'000};
    live().myPartiteSettimanali.push_back(played);
    app().flushDatabase();
    gateway.alter<r_resyncDomande>(resync, [](r_resyncDomande& reply) {
        const auto sent = gameWith({"p-0"});
        *sent = {.Id = "g1", .UserId = "ada", .data_partita = Instant{1'000}, .risposte = sent->risposte};
        const auto elsewhere = gameWith({"p-1"});
        *elsewhere = {.Id = "g2", .UserId = "ada", .data_partita = Instant{2'000}, .risposte = elsewhere->risposte};
        *reply.result = {{}, {sent, elsewhere, elsewhere}, 8};
    });
    openSetUp();

    const auto db = stored();
    // Four games meet here, one local and three sent, and two remain: g1 is the local one, and g2
    // was sent twice.
    ASSERT_THAT(db->myPartiteSettimanali, SizeIs(2));
    EXPECT_EQ(db->myPartiteSettimanali[1]->Id, "g2");
    std::vector<int> views;
    for (const auto& question : db->myPacchettiAcquistati.front()->domande) views.push_back(question->views());
    // The local game was put straight into the list, without counting its view. The 0 for p-0
    // therefore shows that g1 was not counted on its return, and the 1 for p-1 that g2 was counted
    // once.
    EXPECT_THAT(views, testing::ElementsAre(0, 1, 0));
}

TEST_F(Download, LateRepliesAreStoredOnceAndShowNothing) {
    launchToHome();
    gateway.alter<r_resyncDomande>(resync, [](auto& reply) { *reply.result = {{}, {gameWith({"q"})}, 7}; });
    gateway.hold(resync);
    openSetUp();
    back();
    openSetUp();
    // Both visits must have a call pending, as the test is about two replies that bring the same
    // game.
    ASSERT_THAT(gateway.calls(resync), SizeIs(2));
    // The replies come while the menu is still on its way out.
    back(100);
    gateway.release(resync);
    wait(2000);

    EXPECT_EQ(actualView(), "DashBoard");
    // The replies must neither open a view nor change the music, since the player is already back
    // on the dashboard.
    EXPECT_EQ(activeView(), "");
    EXPECT_EQ(driver().state().track, "SoundBase_PulsDashBoard");
    EXPECT_THAT(stored()->myPartiteSettimanali, SizeIs(1));
}

}  // namespace
}  // namespace quorvo
