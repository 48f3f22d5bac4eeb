/*
 * Checks the weekly ranking: how a game is scored, which bonuses it wins, and where the player
 * then stands. Games go in through phone.publish, and the tests read the effect in its reply, in
 * the player's position or in the ranking's rows. Ada is signed up before each test, because a
 * device without a registered player gets no position. Tests that cross into another week move the
 * date to 16 March 2026, a Monday, or later.
 */
#include <set>

#include "ServiceTest.h"

namespace quorvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

struct Ranking : ServiceTest {
    Ranking() { phone.signUp("Ada", "ada@posta.example"); }

    // Category -1 asks for the whole ranking, 0 to 4 for one category. Pages count from 1.
    RefList<i_ClassificaMobileSingle> rows(int category, bool favourites = false, int page = 1, int size = 50) {
        return ASK(phone, r_ClassificaMobileSingle,
                   client.getClassificaSettimanale(page, size, now(), now(), favourites, 3, category, "quorvo", reply))
            ->result->classifica;
    }
    Ref<r_Mobile_Bonus_User> bonuses() {
        return ASK(phone, r_Mobile_Bonus_User, client.getBonusPerUtenteConnesso(reply));
    }
};

std::vector<std::string> idsOf(const RefList<i_Mobile_Bonus_User>& won) {
    std::vector<std::string> ids;
    for (const auto& bonus : won) ids.push_back(orEmpty(bonus->bonus->Id));
    return ids;
}

TEST_F(Ranking, AGameIsScoredFromItsAnswersAndThePercentage) {
    // A blank costs 1000 and a mistake 4000, so this game makes 190,000 - 1000 = 189,000.
    const Ref<Game> withABlank = game(19, 2000);
    withABlank->risposte.back()->tipologia_risposta = kNoAnswer;
    EXPECT_EQ(phone.publish(withABlank)->result->punteggio, 19 * 10000 - 1000);
    // The percentage scales the right answers but not the mistakes: at 4000 ms an answer is worth
    // 8000, so 110 gives 8800 each and 132,000 - 20,000 = 112,000, while 80 gives 96,000 - 20,000
    // = 76,000.
    EXPECT_EQ(phone.publish(game(15, 4000), 110)->result->punteggio, 15 * 8800 - 5 * 4000);
    EXPECT_EQ(phone.publish(game(15, 4000), 80)->result->punteggio, 15 * 6400 - 5 * 4000);
    // Eighteen mistakes take off 72,000, more than two right answers bring, and the score stops at
    // zero.
    EXPECT_EQ(phone.publish(game(2, 1000))->result->punteggio, 0);
    EXPECT_EQ(phone.publish(game(0, 15000))->result->punteggio, 0) << "slow mistakes earn nothing";

    // A negative answer time, a percentage out of range and a game without answers are refused.
    // The count below stays at 5, the games accepted above, including the two that scored nothing.
    EXPECT_TRUE(phone.publish(game(20, -5))->failed());
    EXPECT_TRUE(phone.publish(game(20, 1000), 2'000'000'000)->failed());
    EXPECT_TRUE(phone.publish(makeRef<Game>())->failed());
    EXPECT_EQ(phone.position()->result->classifica.front()->numero_partite, 5);
}

TEST_F(Ranking, BonusesAreWonOnceAWeekOneOfACodeAtATimeAndAddToTheBestScore) {
    const auto first = phone.publish(game(15, 4000))->result;
    EXPECT_THAT(idsOf(first->myMobileBonusUser), UnorderedElementsAre("esatte-2", "velocita-1", "serie-1"));
    EXPECT_EQ(first->totale_bonus_ultima_partita, 5500);
    // The first game took "esatte-2" and left "esatte-1" for this one, as a game wins at most one
    // bonus of a code.
    EXPECT_THAT(idsOf(phone.publish(game(15, 4100))->result->myMobileBonusUser), ElementsAre("esatte-1"));
    const auto third = phone.publish(game(7, 1000))->result;
    EXPECT_THAT(idsOf(third->myMobileBonusUser), ElementsAre("partite_settimanali-1"));
    EXPECT_EQ(third->totale_bonus_partite, 8000);
    // The bonuses of the whole week are added once to the best game, which is still the first:
    // 5500 from it and 2500 from the next two games make 8000.
    EXPECT_EQ(third->agg_punteggio, first->punteggio + 8000);
    EXPECT_THAT(idsOf(phone.publish(game(12, 4000))->result->myMobileBonusUser), IsEmpty());

    const auto week = bonuses();
    // Five bonuses were won, but under four codes, since "esatte" occurs twice.
    EXPECT_EQ(week->result.size(), 5);
    EXPECT_EQ(week->punti_totali, 8000);
    std::set<std::string> codes;
    for (const auto& bonus : week->resultTotal) codes.insert(orEmpty(bonus->codice_univoco));
    EXPECT_THAT(codes, ElementsAre("esatte", "partite_settimanali", "serie", "velocita"));

    // A new week begins, and its bonuses start from nothing.
    setDate({2026, 3, 16});
    EXPECT_EQ(bonuses()->punti_totali, 0);
}

TEST_F(Ranking, AGameSentTwiceCountsOnceAndAnAbandonedOneNotAtAll) {
    const Ref<Game> played = game(15, 4000);
    const auto first = phone.publish(played);
    restart();
    // The resent game keeps its data_partita, and the reply must be the same byte for byte, even
    // from a restarted service.
    EXPECT_EQ(encodeRecord(phone.publish(played)), encodeRecord(first));

    // A percentage of -1 marks an abandoned game: it changes neither the total, the version nor
    // the number of games.
    const auto abandoned = phone.publish(game(20, 1000), -1)->result;
    EXPECT_EQ(abandoned->punteggio, 0);
    EXPECT_EQ(abandoned->agg_punteggio, first->result->agg_punteggio);
    EXPECT_EQ(abandoned->version, first->result->version);
    EXPECT_EQ(phone.position()->result->classifica.front()->numero_partite, 1);
}

TEST_F(Ranking, APlayerWithoutAPositionIsToldWhyAndWhichWeekItIs) {
    Phone anonymous(context());
    anonymous.registerDevice();
    anonymous.publish(game(20, 1000));
    EXPECT_EQ(anonymous.position()->errorCode(), "not_registered");
    // The unregistered game would have been the best, yet the first row still has position 1, so
    // no gap is left for it.
    EXPECT_EQ(rows(-1).front()->posizione, 1) << "the anonymous game takes nobody's place";

    // The codes differ by cause: "not_in_game" before the first game, "not_in_week" when the games
    // belong to an earlier week.
    EXPECT_EQ(phone.position()->errorCode(), "not_in_game");
    phone.publish(game(15, 4000));
    setDate({2026, 3, 17});
    const auto reply = phone.position();
    EXPECT_EQ(reply->errorCode(), "not_in_week");
    // Even with an error the reply carries the current week; 17 March is a Tuesday, so it starts
    // on the 16th.
    EXPECT_EQ(reply->result->dal, toInstant({2026, 3, 16}));
}

TEST_F(Ranking, BetterGamesMoveThePlayerUpTheRankingAndItsCategories) {
    phone.publish(game(10, 6000));
    const auto weak = phone.position()->result->classifica.front();
    EXPECT_EQ(weak->categoria_attuale, 0);
    EXPECT_EQ(weak->risultato_percentuale_superamento_livello, 75);
    // Positions count from 1 and the list from 0, hence the subtraction.
    EXPECT_EQ(rows(0)[static_cast<std::size_t>(weak->posizione_in_categoria) - 1]->nickname, "Ada");
    // With one row to a page, the page number equals the position.
    EXPECT_EQ(rows(-1, false, weak->posizione, 1).front()->nickname, "Ada");

    phone.publish(game(20, 500));
    const auto strong = phone.position()->result;
    EXPECT_EQ(strong->posizione_in_classifica, 1);
    EXPECT_EQ(strong->classifica.front()->media_punteggio, 130'000);
    EXPECT_EQ(strong->classifica.front()->categoria_attuale, 3);

    setDate({2026, 3, 17});
    const auto weeks =
        ASK(phone, r_ListaClassificheSettimanaliMobile, client.getListaClassificheSettimanali(reply))->result;
    // The newest week comes first, so index 1 is the finished week that Ada won.
    EXPECT_EQ(weeks[0]->dal, toInstant({2026, 3, 16}));
    EXPECT_EQ(weeks[1]->nickname_primo_classificato, "Ada");
}

TEST_F(Ranking, EveryCategoryHasPlayersInOrderWhateverTheDate) {
    // Ada has not played here, so the rows come from the service's own players, who must exist for
    // distant years too.
    for (const int year : {2026, 2039}) {
        setDate({year, 1, 1});
        for (int category = 0; category < 5; ++category) {
            const auto list = rows(category);
            EXPECT_GE(list.size(), 5) << year << " " << category;
            for (std::size_t index = 1; index < list.size(); ++index) {
                EXPECT_EQ(list[index]->categoria_attuale, category);
                EXPECT_GE(list[index - 1]->punteggio, list[index]->punteggio);
            }
        }
    }
    // Page times size is about 4 * 10^18, far beyond a 32-bit int, and must give an empty page.
    EXPECT_TRUE(rows(-1, false, 2'000'000'000, 2'000'000'000).empty());
}

TEST_F(Ranking, APlayerIsFoundByPartOfTheNicknameAndKeptAsAFavourite) {
    const auto search = [this](const char* text) {
        return ASK(phone, r_ClassificaMobileSingle, client.cercaInClassifica(text, reply))->result->classifica;
    };
    // The percent sign is searched for as plain text, not as a wildcard that would match everyone.
    EXPECT_TRUE(search("%").empty());
    // Upper case with an accent has to match the middle of a lower-case nickname.
    const auto found = search("MISÙ");
    ASSERT_EQ(found.size(), 1);
    EXPECT_FALSE(found.front()->is_preferito);

    phone.client.aggiungiAiPreferiti(found.front()->IdUser);
    // The call has no reply handler; without settling, the restart could come before the favourite
    // is stored.
    settle(context().http);
    restart();
    EXPECT_TRUE(search("tiramisù").front()->is_preferito);
    EXPECT_EQ(rows(-1, true).size(), 1);

    phone.client.rimuoviDaiPreferiti(found.front()->IdUser);
    settle(context().http);
    EXPECT_TRUE(rows(-1, true).empty());
}

}  // namespace
}  // namespace quorvo
