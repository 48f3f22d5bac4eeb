/*
 * Turns hand-made questions and packs into the records that the game reads, and checks them field
 * by field. One question fills every member and the other leaves the optional ones out, so both
 * the copied values and the defaults are covered. A weekly pack hands its questions over, while a
 * market pack in the list gives only their number.
 */
#include "questions/Conversion.h"

#include <gmock/gmock.h>

namespace quorvo::questions {
namespace {

using testing::ElementsAre;
using testing::Gt;
using testing::Pair;

// The initialisers follow the order of the members; the false after the options is the one that
// ends up in frullatore.
const Question river{"geo-1", 2, 12, "Quale fiume?", {{"Po"}, {"Adige", true}}, false, {"verona", "adige"}, "Lungo."};
const Question bare{"geo-2", 4, 10, "Davvero?", {{"Sì", true}, {"No"}}};

TEST(Conversion, AWeeklyPackCarriesWhatTheGameReads) {
    const auto pack = toRecord(WeeklyPack{"uno", "Prima", {river, bare}});
    ASSERT_EQ(pack->myDomandePacchettiDomanda.size(), 2U);
    EXPECT_EQ(pack->myDomandePacchettiDomanda[1]->domandaId, "geo-2");

    const auto first = pack->questions().at(0);
    EXPECT_EQ(first->Id, "geo-1");
    EXPECT_EQ(first->liv_diff, 2);
    EXPECT_EQ(first->tempo_domanda, 12);
    EXPECT_EQ(firstText(first->inc_DomandaTesto[0]->traduzioni), "Quale fiume?");
    // The kind of an option is 0 for the right answer and above 0 for a wrong one, the reverse of
    // the flag in Question.
    std::vector<std::pair<std::string, double>> options;
    for (const auto& option : first->inc_DomandaRisposte) {
        options.emplace_back(firstText(option->traduzioni), option->tipologia_risposta);
    }
    EXPECT_THAT(options, ElementsAre(Pair("Po", Gt(0)), Pair("Adige", 0)));
    EXPECT_FALSE(first->frullatore);
    EXPECT_THAT(first->getParolaChiaveEsclusioneArray(), ElementsAre("verona", "adige"));
    EXPECT_EQ(firstText(first->note_a_video), "Lungo.");

    const auto second = pack->questions().at(1);
    EXPECT_TRUE(second->frullatore);
    EXPECT_THAT(second->getParolaChiaveEsclusioneArray(), ElementsAre());
    // Marking one question as seen must not touch its neighbour, so the two records may not share
    // that state.
    first->markSeen();
    EXPECT_TRUE(second->isNew());
}

TEST(Conversion, AListedMarketPackCountsItsQuestionsButWithholdsThem) {
    const auto pack = toRecord(MarketPack{"bar", "Al bar", "Bar", 1.99, true, "Prima", "Dopo", {}, {}, {river, bare}});
    EXPECT_EQ(pack->Id, "bar");
    EXPECT_EQ(pack->codice_prodotto_market, "Bar");
    EXPECT_EQ(pack->prezzo, 1.99);
    EXPECT_TRUE(pack->is_sponsor);
    EXPECT_EQ(firstText(pack->descrizione_preAcquisto), "Prima");
    EXPECT_EQ(firstText(pack->descrizione_postAcquisto), "Dopo");
    EXPECT_EQ(pack->numero_domande, 2);
    EXPECT_FALSE(pack->domande.present());
}

}  // namespace
}  // namespace quorvo::questions
