/*
 * Exercises the database's lookups, counts and question finders on small records built in memory,
 * with no file or service involved. The helpers build questions and packs, and join record ids
 * into one string, so that a comparison shows both the choice and its order. Random choices are
 * driven by a fixed value where the exact pick matters and by a seeded generator elsewhere.
 */
#include "store/QuorvoMobileDB.h"

#include <gtest/gtest.h>

namespace quorvo {
namespace {

using DB = QuorvoMobileDB;

// The value can be changed between draws, which lets a test step across the border between two
// picks.
struct FixedRandom final : Random {
    explicit FixedRandom(double value) : value(value) {}
    double next() override { return value; }
    double value;
};

Ref<i_Domanda> question(const char* id, int views, int level = 2, const std::vector<std::string>& keywords = {}) {
    auto made = makeRef<i_Domanda>({.Id = id, .liv_diff = static_cast<double>(level)});
    // With zero views the counter stays as a new record has it, so unseen questions are tested in
    // that state.
    if (views != 0) made->myStat->numero_visualizzazioni_totali = views;
    for (const std::string& keyword : keywords) made->parola_chiave_esclusione.append(localised(keyword));
    return made;
}

PackHandle packOf(const RefList<i_Domanda>& questions) {
    return {makeRef<i_MobilePacchetto>({.Id = "pack", .domande = questions})};
}

// The records need an Id, as it is dereferenced without a check.
template <typename T>
std::string ids(const RefList<T>& records) {
    std::string joined;
    for (const auto& record : records) joined += *record->Id;
    return joined;
}

TEST(Database, TheCurrentWeeklyPackIsTheLatestPublished) {
    DB db;
    EXPECT_EQ(db.getPacchettoSettimanale(), nullptr);
    const auto pack = [](const char* id, Date date) {
        return makeRef<i_DomandaPacchetti>({.Id = id, .data_pubblicazione = date});
    };
    // One pack is taken from a list, its first: "ignored" has the latest date of all and still
    // leaves no trace. An empty list adds nothing.
    db.addDomandeSettimanali({pack("c", Instant{8}), pack("ignored", Instant{9})});
    db.addDomandeSettimanali({});
    db.addDomandeSettimanali({pack("b", Instant{-1})});
    db.addDomandeSettimanali({pack("a", std::nullopt)});
    EXPECT_EQ(db.getPacchettoSettimanale()->Id, "c");
    // The list is kept in ascending order of date, with an undated pack before even a negative
    // instant, so the current pack is the last one.
    EXPECT_EQ(ids(db.myDomandeSettimanali), "abc");
}

TEST(Database, CountsTheGamesOfAWeekWithBothEnds) {
    DB db;
    // Instants 10 and 20 lie on the ends of the week and count; 9, 21 and the missing date do not.
    for (const Date date : {Date(), Date(Instant{9}), Date(Instant{10}), Date(Instant{20}), Date(Instant{21})}) {
        db.myPartiteSettimanali.push_back(makeRef<i_MobilePartiteSettimanali_Partita>({.data_partita = date}));
    }
    EXPECT_EQ(db.calcolaTotalePartiteSettimanali(Instant{10}, Instant{20}), 2);
}

TEST(Database, TellsOneGameInTwoRecordsByItsIdOrByItsStartAndAccount) {
    using Game = i_MobilePartiteSettimanali_Partita;
    // As this phone stored it, and as the service sends it back.
    const Game played{.data_partita = Instant{500}};
    // An id and an account are what the service's record has beyond the stored one. A missing
    // account matches "ada" when the starts are equal, while two different accounts at the same
    // start remain two games.
    const Game sent{.Id = "g1", .UserId = "ada", .data_partita = Instant{500}};
    const struct {
        const char* what;
        Game a;
        Game b;
        bool same;
    } cases[] = {
        {"played here and sent back", played, sent, true},
        {"sent twice", sent, sent, true},
        {"the same id, whatever else", {.Id = "g1"}, {.Id = "g1", .data_partita = Instant{9}}, true},
        {"a millisecond apart", played, {.Id = "g1", .UserId = "ada", .data_partita = Instant{501}}, false},
        {"another account's", sent, {.Id = "g2", .UserId = "bea", .data_partita = Instant{500}}, false},
        {"neither id nor start", {}, {}, false},
        {"no id and no start beside one", {.UserId = "ada"}, {.Id = "g1", .UserId = "ada"}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isSameGame(c.a, c.b), c.same) << c.what;
        // The answer must not depend on which record comes first, so the pairs are tried both ways
        // round.
        EXPECT_EQ(isSameGame(c.b, c.a), c.same) << c.what;
    }

    // A file of an older version may hold the pair: it counts once, and the list stays as it was.
    DB db;
    db.myPartiteSettimanali = {makeRef<Game>(played), makeRef<Game>(sent),
                               makeRef<Game>({.data_partita = Instant{600}})};
    // The pair at 500 counts once and the game at 600 once, which makes 2. From 550 on, just the
    // game at 600 is left.
    EXPECT_EQ(db.calcolaTotalePartiteSettimanali(Instant{0}, Instant{1000}), 2);
    EXPECT_EQ(db.calcolaTotalePartiteSettimanali(Instant{550}, Instant{1000}), 1);
    EXPECT_EQ(db.myPartiteSettimanali.size(), 3);
    EXPECT_TRUE(db.holdsGame(sent));
    // Sharing an account with a stored game is not enough: neither the id nor the start matches
    // here.
    EXPECT_FALSE(db.holdsGame({.Id = "g3", .UserId = "ada", .data_partita = Instant{700}}));
}

TEST(Database, PicksAdvertsFromTheListSortedByViews) {
    DB db;
    FixedRandom random(0);
    EXPECT_EQ(db.getNextADV(random), nullptr);
    const auto spot = [](const char* id, int views) {
        return makeRef<i_ADVSpot>({.Id = id, .myADVSpot_Statistiche = makeRef<i_ADVSpot_Statistiche>({views})});
    };
    // Sorted by views this is a, b, c: the advert without statistics goes before the one with 4
    // views.
    db.myADV = {spot("c", 9), makeRef<i_ADVSpot>({.Id = "a"}), spot("b", 4)};
    std::string picks;
    // The picks are those of the draw times the last index, rounded: 0.24 gives 0.48 and index 0,
    // 0.25 gives 0.5 and index 1, 0.74 gives 1.48 and index 1, 0.75 gives 1.5 and index 2. The two
    // ends thus get half the share of the middle one.
    for (const double draw : {0.24, 0.25, 0.74, 0.75}) {
        random.value = draw;
        picks += *db.getNextADV(random)->Id;
    }
    EXPECT_EQ(picks, "abbc");
}

TEST(Database, MakesUpADeviceIdWithoutKeepingIt) {
    const auto db = DB::makeNew();
    FixedRandom random(0.5);
    // The id is the draw times 10^14 written as text. The second draw gives another id, which
    // shows that the first was not stored, and its fraction .5 stays in the text. An id already
    // held wins over the draw.
    EXPECT_EQ(db->getIMEI(random), "50000000000000");
    random.value = 0x1p-15;
    EXPECT_EQ(db->getIMEI(random), "3051757812.5");
    db->IMEI = "held";
    EXPECT_EQ(db->getIMEI(random), "held");
}

TEST(Database, ListsACountrysPubsWithFullAddressesFirst) {
    const auto pub = [](const char* id, const Text& country, const Ref<i_yahoo_geocode_brumetta>& address) {
        return makeRef<i_gestionale_locali>({.Id = id, .nazione = country, .geoname_address = address});
    };
    const auto address = [](const Text& state, const Text& code) {
        return makeRef<i_yahoo_geocode_brumetta>({.state = state, .countycode = code});
    };
    const DB db{.myLocali = {pub("A", "IT", address("Lazio", "RM")), pub("B", "It", nullptr), pub("x", "CH", nullptr),
                             pub("C", "IT", address({}, {})), pub("D", "IT", address("", "RM")), pub("y", {}, nullptr),
                             pub("E", "IT", address("Lazio", ""))}};
    // The country is compared without regard to case, so "It" is found too. C, whose address has
    // neither field set, comes first; the others keep the order of the list, B without an address
    // among them.
    EXPECT_EQ(ids(db.findLocaliForLanguage("it")), "CABDE");
    // An empty language finds nothing, not even the pub that has no country.
    EXPECT_EQ(ids(db.findLocaliForLanguage("")), "");
}

TEST(Database, CountsNewAndSeenQuestions) {
    const auto entry = [](const Ref<i_Domanda>& domanda) {
        return makeRef<i_DomandaPacchetti_Domanda>({.myDomanda = domanda});
    };
    const PackHandle pack = packOf({question("e", 0), question("f", 0), question("g", 1)});
    // The last weekly entry has no question, so a count that walks these entries meets a null.
    const DB db{.myDomande = {question("a", 0), question("b", 1)},
                .myDomandeSettimanali = {makeRef<i_DomandaPacchetti>(
                    {.myDomandePacchettiDomanda = {entry(question("c", 2)), entry(question("d", 0)), entry(nullptr)}})},
                .myPacchettiAcquistati = {pack.record}};
    EXPECT_EQ(db.calcolaDomandeInArchivio(), 3);
    EXPECT_EQ(db.calcolaDomandeInArchivioInedite(), 1);
    EXPECT_EQ(db.calcolaDomandeSettimanaliInedite(), 3);
    // A pack selected twice is counted twice: its two unseen questions make 4 and its one seen
    // question makes 2.
    EXPECT_EQ(DB::calcolaDomandePacchettiSelezionatiInedite({pack, pack}), 4);
    EXPECT_EQ(DB::calcolaDomandePacchettiSelezionatiEdite({pack, pack}), 2);
}

TEST(Finders, TakeTheLeastSeenOfTheLevelOnce) {
    SeededRandom random(1);
    const PackHandle pack =
        packOf({question("c", 4), question("a", 2), question("n", 0), question("x", 1, 3), question("b", 3)});
    RefList<i_Domanda> game;
    // Asking for none still sorts the pack itself by views, so its order changes for later
    // callers.
    EXPECT_EQ(ids(DB::findDomandeForPartitaTematicaEdite(random, 2, 0, pack, 100, &game)), "");
    EXPECT_EQ(ids(pack.record->domande), "nxabc");
    // The unseen "n" and the level 3 "x" are passed over, which leaves "a" with 2 views as the
    // least seen. It joins the game list, and so the next call, though it asks for nine, returns
    // just "bc".
    EXPECT_EQ(ids(DB::findDomandeForPartitaTematicaEdite(random, 2, 1, pack, 100, &game)), "a");
    EXPECT_EQ(ids(DB::findDomandeForPartitaTematicaEdite(random, 2, 9, pack, 100, &game)), "bc");
    EXPECT_EQ(ids(DB::findDomandeForPartitaTematicaInedite(random, 2, 9, pack, 100, &game)), "n");
    EXPECT_EQ(ids(game), "abcn");
    EXPECT_EQ(game[0]->PacchettoId, "pack");
    // After the sort index 1 is "x", which was never picked and so carries no pack id.
    EXPECT_EQ(pack.record->domande[1]->PacchettoId, std::nullopt);

    // No game list is passed, so "a" may be picked again. The results fit a percentage of the
    // number asked for, rounded: 50% of 3 is 1.5 and takes two, 33.3% of 1 is 0.333 and takes
    // none.
    EXPECT_EQ(ids(DB::findDomandeForPartitaTematicaEdite(random, 2, 3, pack, 50)), "ab");
    EXPECT_EQ(ids(DB::findDomandeForPartitaTematicaEdite(random, 2, 1, pack, 33.3)), "");
}

TEST(Finders, KeepSharedKeywordsApartUntilToldNotTo) {
    SeededRandom random(1);
    const PackHandle pack = packOf(
        {question("a", 1, 2, {"Po", "Roma"}), question("b", 2, 2, {"roma"}), question("c", 3), question("d", 4)});
    RefList<i_Domanda> game{question("g", 1, 1, {"Tevere", "Roma"})};
    // One shared keyword is enough to keep "a" out, since "Roma" is already in the game. Keywords
    // are compared by case, so "roma" lets "b" in.
    EXPECT_EQ(ids(DB::findDomandeForPartitaTematicaEdite(random, 2, 9, pack, 100, &game)), "bcd");
    // With the keyword rule off "a" is accepted; the other three are not repeated, being in the
    // game already.
    EXPECT_EQ(ids(DB::findDomandeForPartitaTematicaEdite(random, 2, 9, pack, 100, &game, false)), "a");
}

TEST(Finders, ChooseAtRandomAmongEquals) {
    SeededRandom random(7);
    int firsts = 0;
    for (int i = 0; i < 1000; ++i) {
        // The pack is built anew in each round, because a finder reorders the pack it is given.
        firsts += ids(DB::findDomandeForPartitaTematicaInedite(
                      random, 2, 1, packOf({question("a", 0), question("b", 0)}), 100)) == "a";
    }
    // For a fair choice the standard deviation is about 16, so 60 leaves nearly four of them. The
    // fixed seed makes the count the same in each run.
    EXPECT_NEAR(firsts, 500, 60);
}

}  // namespace
}  // namespace quorvo
