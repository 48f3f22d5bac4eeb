/*
 * Checks how questions reach a device: the initial archive, the weekly packs, resynchronisation
 * and the packs of the market. The tests play the device's side, passing on the ids and versions
 * that earlier replies gave, and expect just what is still lacking. Weeks run from Monday to
 * Sunday in local time, so the date is set before a pack is asked for. Restarts show which facts
 * the service stores.
 */
#include "ServiceTest.h"

namespace quorvo {
namespace {

struct Questions : ServiceTest {
    Ref<i_DomandaPacchetti> weeklyPack() {
        return ASK(phone, r_DomandaPacchetti, client.getListaDomandeSettimanali(reply))->result.get(0);
    }
};

TEST_F(Questions, TheArchiveComesFromTheSeedOrAsADownload) {
    const Text id = phone.account->Id;
    const auto offerSeed = [this](const Text& user, const List<Text>& ids) {
        return ASK(phone, RisultatoBoolean, client.getListaDomandeIniziali_v2(user, ids, reply));
    };
    // An empty list of questions is refused, and so is an offer under a user id other than the
    // phone's.
    EXPECT_TRUE(offerSeed(id, List<Text>::makeEmpty())->failed());
    EXPECT_TRUE(offerSeed("giocatore-1", {Text("geo-001")})->failed());

    const auto first = ASK(phone, r_Domanda, client.getListaDomandeIniziali(id, reply));
    EXPECT_FALSE(first->failed());
    EXPECT_GE(first->result.size(), 600);
    // A second download reports an error code and still carries the whole archive, so a device
    // that lost the first reply can recover.
    const auto second = ASK(phone, r_Domanda, client.getListaDomandeIniziali(id, reply));
    EXPECT_EQ(second->errorCode(), "gia_inizializzato");
    EXPECT_EQ(second->result.size(), first->result.size());
    // The seed is accepted for the phone's own id with a question that the archive contains.
    EXPECT_FALSE(offerSeed(id, {first->result.front()->Id})->failed());
}

TEST_F(Questions, EveryWeekHasAPackDatedFromMondayToSunday) {
    struct Case {
        LocalTime today;
        LocalTime monday;
    };
    Text previous;
    // The days are the last second of a Sunday, a Monday itself, a week that spans two years, and
    // a Sunday before 1970, where a remainder of a negative time could pick the wrong week.
    for (const Case& week :
         {Case{{2026, 3, 29, 23, 59, 59}, {2026, 3, 23}},  // Summer time begins.
          Case{{2026, 3, 30}, {2026, 3, 30}}, Case{{2041, 1, 1}, {2040, 12, 31}}, Case{{1969, 7, 20}, {1969, 7, 14}}}) {
        setDate(week.today);
        const Ref<i_DomandaPacchetti> pack = weeklyPack();
        EXPECT_EQ(pack->questions().size(), 20);
        EXPECT_EQ(pack->data_pubblicazione, toInstant(week.monday));
        // The day may run past the end of the month and toInstant has to carry it over: 31
        // December 2040 plus 6 is day 37, which means 6 January 2041.
        EXPECT_EQ(pack->data_pubblicazione_finale,
                  toInstant({week.monday.year, week.monday.month, week.monday.day + 6, 23, 59, 59, 999}));
        if (week.today.year == 2026) {
            // exchange returns the id from the round before while storing the new one, so the two
            // neighbouring weeks of 2026 must have different packs.
            EXPECT_NE(std::exchange(previous, pack->Id), pack->Id);
        }
    }
}

TEST_F(Questions, ResynchronisationReturnsOnlyThePacksThatTheDeviceLacks) {
    const Ref<i_DomandaPacchetti> old = weeklyPack();
    setDate({2026, 3, 18});
    // A device names a pack it holds by the id of the pack's first question.
    const Text held = weeklyPack()->myDomandePacchettiDomanda.front()->domandaId;

    const auto missing = phone.resync(0, {held})->myDomandePacchettiSettimanali;
    ASSERT_EQ(missing.size(), 1);
    EXPECT_EQ(missing.front()->Id, old->Id);
    EXPECT_EQ(missing.front()->data_pubblicazione, old->data_pubblicazione);
    EXPECT_TRUE(phone.resync(0, {held, old->questions().front()->Id})->myDomandePacchettiSettimanali.empty());
}

TEST_F(Questions, ResynchronisationGivesEachDeviceTheGamesOfTheOtherOnce) {
    phone.signUp("Ada", "ada@posta.example");
    const auto onPhone = phone.publish(game(15, 4000))->result;

    // The tablet's own game has the later version, and must neither hide the phone's nor come back.
    Phone tablet(context());
    tablet.registerDevice();
    // Published before the login, so the game belongs to the tablet's temporary account and joins
    // Ada's at logIn.
    const auto onTablet = tablet.publish(game(11, 4000))->result;
    tablet.logIn("ada@posta.example");
    // The phone's game is older than the version given here, so picking games by version alone
    // would miss it.
    const Ref<i_resyncDomande> caughtUp = tablet.resync(onTablet->version);
    ASSERT_EQ(caughtUp->myPartiteSettimanali.size(), 1);
    EXPECT_EQ(caughtUp->myPartiteSettimanali.front()->agg_punteggio, onPhone->punteggio);
    // 15 right answers identify the phone's game; the tablet's had 11.
    EXPECT_EQ(caughtUp->myPartiteSettimanali.front()->calcolaIndovinate(), 15);

    restart();
    EXPECT_EQ(tablet.resync(caughtUp->version)->myPartiteSettimanali.size(), 0);
    EXPECT_EQ(phone.resync(onPhone->version)->myPartiteSettimanali.size(), 1);
    // Asking again from the same version gives the same game, since what is sent depends on the
    // version that the device reports, not on what was sent before.
    EXPECT_EQ(phone.resync(onPhone->version)->myPartiteSettimanali.size(), 1) << "as after a lost reply";
    EXPECT_EQ(phone.resync(caughtUp->version)->myPartiteSettimanali.size(), 0);
    // From -1 the device gets the full history, its own game included.
    EXPECT_EQ(phone.resync(-1)->myPartiteSettimanali.size(), 2);
}

TEST_F(Questions, TheMarketListsItsPacksAndRemembersAnInstall) {
    const auto list = [this] { return ASK(phone, r_MobilePacchetto, market.getAllPacchetti(200, reply))->result; };
    // The account id is read at each call, so an install after the sign-up goes out under the new
    // account.
    const auto install = [this](const Text& code) {
        return ASK(phone, r_Domanda, market.acquistaPacchetto(code, phone.account->Id, reply));
    };
    const RefList<i_MobilePacchetto> packs = list();
    ASSERT_GE(packs.size(), 2);
    for (const auto& pack : packs) {
        EXPECT_EQ(describePicture(pack->Image), "jpeg 200");
        EXPECT_EQ(describePicture(pack->ImageAdv3), pack->is_sponsor ? "jpeg 200" : "none");
        // The list leaves the questions out; they arrive only as the result of an install.
        EXPECT_FALSE(pack->domande.present());
    }
    EXPECT_EQ(install(packs[1]->codice_prodotto_market)->errorCode(), "not_registered");
    phone.signUp("Ada", "ada@posta.example");
    EXPECT_TRUE(install("nessuno")->failed());
    EXPECT_EQ(install(packs[1]->codice_prodotto_market)->result.size(), packs[1]->numero_domande);

    restart();
    // After the restart the installed pack, and no other, is marked as bought.
    for (const auto& pack : list()) EXPECT_EQ(pack->is_acquistato, pack->Id == packs[1]->Id);
}

}  // namespace
}  // namespace quorvo
