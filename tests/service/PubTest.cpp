/*
 * Checks the pubs that the service offers: their list and cards, their pictures, the votes on them
 * and the team rankings. The fixture's helpers send calls from the phone to the running service
 * and hand back the decoded result, so the tests compare what a device would receive. Votes are
 * read back through a new card, in one test after a restart. The ranking tests ask for the same
 * teams by two routes and expect both answers to agree.
 */
#include <algorithm>
#include <array>
#include <set>

#include "ServiceTest.h"
#include "api/Voter.h"
#include "support/LateLibraries.h"

namespace quorvo {
namespace {

using testing::ElementsAre;

struct Pubs : ServiceTest {
    RefList<i_gestionale_locali> all(const char* day = "", const char* country = "") {
        return ASK(phone, r_gestionale_locali, pubs.getLocali(day, 1, 100000, country, reply))->result;
    }
    // An unknown id gives a null card, because get(0) then finds nothing in the result; 120 is the
    // picture size that the gallery test expects back.
    Ref<i_gestionale_locali> card(const Text& id) {
        return ASK(phone, r_gestionale_locali, pubs.getLocaleById(id, 120, reply))->result.get(0);
    }
    // Only the first mark varies; the others are fixed at 1, 2, 3, 4, 5, 0 so that a mix-up of
    // their order shows. The call takes no reply handler, so settle has to finish the request
    // before a test reads the votes.
    void vote(const Text& id, int cucina) {
        phone.pubs.votaLocale(id, cucina, 1, 2, 3, 4, 5, 0);
        settle(context().http);
    }
};

TEST_F(Pubs, TheyCoverSixCountriesAndEveryStateOfTheEvenings) {
    std::set<std::string> countries;
    std::set<int> states;
    for (const auto& pub : all()) {
        countries.insert(orEmpty(pub->nazione));
        states.insert(pub->stato_serate);
        const std::array evenings{pub->Lu, pub->Ma, pub->Me, pub->Gi, pub->Ve, pub->Sa, pub->Do};
        const bool playsSomeEvening =
            std::ranges::any_of(evenings, [](const auto& evening) { return evening && evening->giorno_di_lavoro; });
        // This is an implication: a pub in the playing state must have at least one working
        // evening, while a pub in another state may have one or not.
        EXPECT_TRUE(playsSomeEvening || pub->stato_serate != kSeratePlaying) << orEmpty(pub->Id);
        EXPECT_NE(orEmpty(pub->geoname_address->state), "");
        EXPECT_EQ(pub->stato_locale, 0);
        EXPECT_EQ(pub->posizione.size(), 2);
    }
    // A std::set iterates in sorted order, so the expected values must be listed sorted too.
    EXPECT_THAT(countries, ElementsAre("ES", "IT", "PL", "PT", "UK", "VE"));
    EXPECT_THAT(states, ElementsAre(0, 1, 2));

    // The country is given in lower case and still has to match "IT"; the day keeps the pubs that
    // have an entry for that evening.
    const auto filtered = all("Me", "it");
    ASSERT_FALSE(filtered.empty());
    for (const auto& pub : filtered) EXPECT_TRUE(pub->Me && pub->nazione == "IT");
}

TEST_F(Pubs, ACardHasPhotosALogoAndARankingOnceTheEveningsHaveBegun) {
    setDate({2027, 1, 1});
    std::set<int> statesSeen;
    for (const auto& pub : all()) {
        const Bytes logo = fetch("media/photo/localilogo/" + orEmpty(pub->logoImgId) + "_250.jpeg").body;
        EXPECT_EQ(describePicture(makeBlob(logo)), "jpeg 250");
        // Each logo is checked, but the card and the ranking only for the first pub of each state,
        // which keeps the number of calls small.
        if (!statesSeen.insert(pub->stato_serate).second) continue;

        const auto photos = card(pub->Id)->galleryImg;
        // The gallery is absent in state 0, and present() tells that from the other states.
        EXPECT_EQ(photos.present(), pub->stato_serate != 0);
        for (const auto& photo : photos) EXPECT_EQ(describePicture(photo->raw), "jpeg 120");
        const auto teams =
            ASK(phone, r_classifiche_live_per_squadra, live.getClassificaLocale(pub->Id, 2027, 1, 1, 100, reply))
                ->result;
        EXPECT_EQ(teams.empty(), pub->stato_serate != kSeratePlaying);
        // Comparing with > asks for descending points; equal neighbours pass.
        EXPECT_TRUE(
            std::is_sorted(teams.begin(), teams.end(), [](auto& a, auto& b) { return a->gp_punti > b->gp_punti; }));
    }
    EXPECT_FALSE(card("pub-999"));
    EXPECT_TRUE(fetch("media/photo/localilogo/pub-999_250.jpeg").failure);
}

// A logo is the first JPEG that the service makes, and the test reads it back.
TEST_F(Pubs, ALogoLoadsNoLibraryWithThreadLocals) {
    // The picture has to be made and decoded before the libraries are examined, or the check would
    // run with no JPEG work done.
    const Bytes logo = fetch("media/photo/localilogo/" + orEmpty(all().front()->logoImgId) + "_250.jpeg").body;
    ASSERT_EQ(describePicture(makeBlob(logo)), "jpeg 250");
    EXPECT_THAT(lateLibrariesWithThreadLocals(), testing::IsEmpty());
}

TEST_F(Pubs, APlayersLatestVoteIsKept) {
    // Fetched before the votes, so its statistics give the count to compare with afterwards.
    const auto pub = all().front();
    vote(pub->Id, 2);
    vote(pub->Id, 4);
    vote(pub->Id, 6);
    phone.signUp("Ada", "ada@posta.example");
    // The restart shows that the votes were stored and not just held in memory.
    restart();
    const auto votes = card(pub->Id)->myGestionale_locali_statistiche;
    // Three votes by one player add a single row, not three.
    ASSERT_EQ(votes.size(), pub->myGestionale_locali_statistiche.size() + 1);
    const auto& own = *votes.back();
    EXPECT_EQ(own.UserId, abbreviatedId(orEmpty(phone.account->Id)));
    // The fixed marks must land in the fields in the order of the call: 1 for impiantovideo
    // through 0 for tecnico.
    EXPECT_THAT(
        (std::array{own.cucina, own.impiantovideo, own.servizio, own.audio, own.prezzi, own.presentatore, own.tecnico}),
        ElementsAre(4, 1, 2, 3, 4, 5, 0));
}

TEST_F(Pubs, AVoteGivesNobodyTheGamesOfTheDeviceThatCastIt) {
    phone.publish(game(12, 6000));
    vote("pub-1", 3);
    Phone thief(context());
    // signUp sends account->Id as the device's current account. Here that is the id shown beside
    // the vote, which is abbreviated, so the sign-up succeeds but brings none of the first phone's
    // games with it.
    thief.account->Id = card("pub-1")->myGestionale_locali_statistiche.back()->UserId;
    ASSERT_EQ(thief.signUp("Bea", "bea@posta.example"), "");
    EXPECT_EQ(thief.position()->errorCode(), "not_in_game");
}

TEST_F(Pubs, EachRegionsLeaderHeadsItsSeasonAndTheMonthHasTeamsToo) {
    const auto nation = ASK(phone, r_classifiche_live_per_nazione,
                            live.getClassificaRegionalePrimiPerOgniRegione(2026, 0, true, 62, reply));
    ASSERT_GE(nation->result.size(), 10);
    std::set<Text> names;
    for (const auto& leader : nation->result) {
        // Month 0 stands for the whole season. The flag month != 0 goes with the avatars: the
        // season's rows come without them, the month's with pictures 31 wide.
        const auto region = [&](int month) {
            return ASK(phone, r_classifiche_live_per_squadra,
                       live.getClassificaLiveRegionale(std::stoi(orEmpty(leader->regione)), month, 1, 150, 9,
                                                       month != 0, 31, reply))
                ->result;
        };
        const auto season = region(0);
        EXPECT_EQ(season.front()->gp_nome, leader->nome_squadra);
        EXPECT_EQ(describePicture(leader->raw_avatar), "png 62");
        EXPECT_EQ(describePicture(season.front()->raw_avatar), "none");
        // A set counts a name once, so the total must equal the number of distinct teams over the
        // regions visited.
        for (const auto& team : season) names.insert(team->gp_nome);
        EXPECT_EQ(describePicture(region(3).back()->raw_avatar), "png 31");
    }
    EXPECT_EQ(names.size(), nation->numero_totale_squadre);
}

TEST_F(Pubs, TheTeamSearchAgreesWithTheHallOfFame) {
    const auto hall =
        ASK(phone, r_gestionale_hof_stagionale, live.getClassifica(6, "", 0, 1, 20, true, 82, reply))->result;
    ASSERT_EQ(hall.size(), 20);
    EXPECT_GT(hall.front()->punti_web, hall.back()->punti_web);
    EXPECT_EQ(describePicture(hall[4]->raw_avatar), "png 82");

    const auto search = [this](const Text& name) {
        return ASK(phone, r_Squadra, teams.findSquadraByName(name, true, 62, reply))->result;
    };
    // Index 4 is the fifth row, hence position 5 below. The name must be one that matches a single
    // team, whereas "GUFI" matches several.
    const auto found = search(hall[4]->nome_squadra);
    ASSERT_EQ(found.size(), 1);
    const auto& statistics = *found.front()->mySquadraStatisticheLive;
    EXPECT_EQ(statistics.posizione_in_classifica_stagionale, 5);
    EXPECT_EQ(statistics.totale_partite_giocate_in_una_stagione, hall[4]->partite);
    EXPECT_GT(search("GUFI").size(), 1);
    EXPECT_TRUE(search("zzz").empty());
}

}  // namespace
}  // namespace quorvo
