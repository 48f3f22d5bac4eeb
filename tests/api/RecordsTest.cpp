/*
 * Checks how records turn into bytes and back, and what decoding tolerates or rejects. Most tests
 * go through real bytes: sent() builds a loose object with arbitrary members, and received()
 * encodes it under a record's wire name and decodes it as that record. This lets them try unknown
 * names, missing members and wrong types that the record structs could not express. The last test
 * covers the scoring of a game, which needs no encoding.
 */
#include "api/Records.h"

#include <gmock/gmock.h>

#include <cmath>

#include "api/Codec.h"
#include "support/fakes/Hex.h"

namespace quorvo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using namespace std::string_literals;

/// An object of that class as a peer might send it, with whatever members.
amf::Value sent(std::string className, amf::Properties members) {
    // The members are not checked against the class named here, so a test can send names and types
    // that the record does not have.
    return {
        std::make_shared<amf::Object>(amf::Object{.className = std::move(className), .sealed = std::move(members)})};
}

template <typename T>
Ref<T> received(amf::Properties members) {
    return decodeRecord<T>(encodeValue(sent(std::string(T::wire().name), std::move(members))));
}

TEST(Records, MatchBytesWorkedOutByHand) {
    const auto text = makeRef<i_TestoLingua>({.testo = ""});
    // The same text appears twice and "testo" is both a member name and a value, so the bytes must
    // use references. In 0A 04 the second text points at object 2, after the wording and its
    // array. In 06 0A the value points at string 5, the member name "testo", and 0A 05 reuses the
    // second class description.
    const auto wording = makeRef<i_DomandaTesto>(
        {.numero_visualizzazioni = 3, .traduzioni = {text, text, makeRef<i_TestoLingua>({.lingua = "testo"})}});
    const Bytes bytes =
        hex("0A 23 37'QuorvoOnLine.i_DomandaTesto' 2D'numero_visualizzazioni' 15'traduzioni' 04 03 09 07 01"
            "0A 33 35'QuorvoOnLine.i_TestoLingua' 0D'lingua' 0B'testo' 1D'autotraduzione' 01 06 01 02"
            "0A 04  0A 05 06 0A 01 02");
    EXPECT_EQ(encodeRecord(wording), bytes);

    const LocalisedText read = decodeRecord<i_DomandaTesto>(bytes)->traduzioni;
    EXPECT_EQ(read[0], read[1]);
    EXPECT_EQ(read[0]->lingua, std::nullopt);
    EXPECT_EQ(read[0]->testo, "");
    EXPECT_EQ(read[2]->lingua, "testo");
}

TEST(Records, EveryRegisteredClassReadsBackWhatItWrites) {
    // The count makes a class that drops out of the registry fail here, since the loop below would
    // just skip it.
    EXPECT_EQ(serviceTypes().classes().size(), 95);
    for (const auto& [name, type] : serviceTypes().classes()) {
        const Bytes bytes = encodeValue({amf::Instance{type, type->create()}});
        // Comparing the bytes of a second encoding avoids the need for an equality on every record
        // type.
        EXPECT_EQ(encodeValue({amf::Instance{type, decodeInstance(*type, bytes, serviceTypes())}}), bytes) << name;
    }
}

TEST(Records, ADateKeepsItsFractionOfAMillisecond) {
    // These values are exact in binary, so they can be compared without a tolerance.
    for (const double ms : {1'773'950'400'000.25, 0.125, -0.5}) {
        const auto read = decodeRecord<i_Domanda>(encodeRecord(makeRef<i_Domanda>({.validita_inizio = Moment(ms)})));
        EXPECT_EQ(read->validita_inizio->ms, ms);
        EXPECT_EQ(toValue(read->validita_inizio).as<amf::Date>()->ms, ms);
    }
    EXPECT_EQ(Moment(1'773'950'400'000.75).instant(), Instant{1'773'950'400'000});
    // Conversion to whole milliseconds goes down, not towards zero, so -0.5 becomes -1.
    EXPECT_EQ(Moment(-0.5).instant(), Instant{-1});
}

TEST(Records, KeepAbsentApartFromEmpty) {
    const auto read = decodeRecord<i_Domanda>(
        encodeRecord(makeRef<i_Domanda>({.validita_inizio = Instant{-5}, .keywords = List<Any>::makeEmpty()})));
    EXPECT_TRUE(read->keywords.present());
    EXPECT_FALSE(read->note_a_video.present());
    EXPECT_EQ(read->validita_inizio, Instant{-5});
    EXPECT_FALSE(read->validita_fine);
    // A real that was never set reads as NaN, so it stays distinct from 0.
    EXPECT_TRUE(std::isnan(read->liv_diff));
    EXPECT_TRUE(read->isNew());
    EXPECT_FALSE(read->myStat);
    // The arrow works although myStat was just found absent, and isNew() takes the change made
    // through it into account.
    ++read->myStat->numero_visualizzazioni_totali;
    EXPECT_FALSE(read->isNew());
}

TEST(Records, ARealWrapsIntoAnInt) {
    // The fraction is cut towards zero, then the value wraps modulo 2^32: 2^32 + 5 gives 5, and
    // 2^31 becomes the lowest int. 1e300 is a multiple of 2^32 and gives 0, as do NaN and
    // infinity.
    const std::pair<double, int> cases[] = {
        {4999.9, 4999},           {-34.5, -34}, {0x1p32 + 5, 5}, {0x1p31, INT32_MIN},
        {-0x1p31 - 1, INT32_MAX}, {1e300, 0},   {kNaN, 0},       {-INFINITY, 0}};
    for (const auto& [real, expected] : cases)
        EXPECT_EQ(received<RisultatoInt64>({{"result", {real}}})->result, expected) << real;
}

TEST(Records, ReservedNamesKeepTheirSpellingOnTheWire) {
    const amf::Value evening = toValue(makeRef<i_brumetta_locali_infoperserata>());
    // One record is sent under both names and must be found in both fields. The peer's spelling
    // has the underscores, the C++ fields do not.
    const auto pub = received<i_gestionale_locali>({{"__Me", evening}, {"__Do", evening}});
    EXPECT_TRUE(pub->Me && pub->Do == pub->Me);
    EXPECT_TRUE(received<i_UserPrivilegiMap_Testi>({{"__delete", {true}}})->delete_);
}

TEST(Records, APacksTwoNamesForItsQuestionsAreOneList) {
    const Bytes bytes = encodeRecord(makeRef<i_MobilePacchetto>({.domande = {makeRef<i_Domanda>()}}));
    // 09 02 is a reference to object 1, the list already written under the first name, so the
    // question is not sent or counted twice.
    EXPECT_EQ(Bytes(bytes.end() - 2, bytes.end()), hex("09 02"));
    EXPECT_EQ(decodeRecord<i_MobilePacchetto>(bytes)->calcolaDomandeTotali(), 1);
    // A peer that sends only the second name must still fill domande.
    EXPECT_EQ(
        received<i_MobilePacchetto>({{"__Domande", toValue(RefList<i_Domanda>{makeRef<i_Domanda>()})}})->domande.size(),
        1);
}

TEST(Records, EveryAreaWithALanguageKeepsItsRightsAndLanguages) {
    const amf::Properties rights{{"create", {true}},
                                 {"__delete", {true}},
                                 {"lingua_madre", {"it"s}},
                                 {"puo_tradurre_in", amf::makeArray({{"en"s}})}};
    // Generic, so that the same checks run on three record types. The member named read was not
    // sent and must stay false.
    const auto check = [&](const auto& read) {
        EXPECT_TRUE(read->create && read->delete_ && !read->read);
        EXPECT_EQ(read->lingua_madre, "it");
        EXPECT_EQ(read->puo_tradurre_in.size(), 1);
    };
    check(received<i_UserPrivilegiMap_DomandeBrumetta>(rights));
    check(received<i_UserPrivilegiMap_Testi>(rights));
    check(received<i_UserPrivilegiMap_DomandeCommunity>(rights));
}

TEST(Records, TolerateWhatAnotherServiceVersionMaySend) {
    // The list first appears under a name that the record lacks, and has a hole.
    const amf::Value texts = amf::makeArray({{}, toValue(localised("ciao")[0])});
    const amf::Value stranger = sent("Not.Registered", {{"n", {1}}});
    // Since "novelty" holds the list itself, "note_a_video" is only a reference to it, so a
    // skipped member must still be remembered. The hole in the list is dropped, which leaves
    // "ciao" first. An integer is accepted for the real liv_diff, and a NaN date reads as absent.
    const auto question = received<i_Domanda>({{"novelty", texts},
                                               {"note_a_video", texts},
                                               {"liv_diff", {2}},
                                               {"validita_fine", {amf::Date{kNaN}}},
                                               {"parola_chiave_esclusione", amf::makeArray({{}})},
                                               {"my_i_Domanda_QuorvoMobile", stranger}});
    EXPECT_EQ(firstText(question->note_a_video), "ciao");
    EXPECT_EQ(question->liv_diff, 2);
    EXPECT_FALSE(question->validita_fine);
    EXPECT_TRUE(question->parola_chiave_esclusione.empty());
    // An object of an unregistered class is carried along and written again with the same bytes.
    EXPECT_EQ(encodeValue(decodeRecord<i_Domanda>(encodeRecord(question))->my_i_Domanda_QuorvoMobile),
              encodeValue(stranger));
}

TEST(Records, AMemberOfTheWrongTypeIsNamed) {
    const amf::Properties cases = {{"Id", {1}},
                                   {"liv_diff", {"2"s}},
                                   {"frullatore", {1}},
                                   {"myStat", toValue(makeRef<Errore>())},
                                   {"note_a_video", {true}},
                                   {"note_a_video", amf::makeArray({{"x"s}})}};
    // Each member is sent alone, so the error can only name that one.
    for (const auto& member : cases) {
        EXPECT_THAT([&] { received<i_Domanda>({member}); },
                    ThrowsMessage<amf::Error>(HasSubstr("i_Domanda." + member.first + ": expected")));
    }
    // One array cannot be a list of two kinds of record.
    const amf::Value texts = toValue(localised("x"));
    EXPECT_THROW(received<i_Domanda>({{"note_a_video", texts}, {"inc_DomandaTesto", texts}}), amf::Error);
}

TEST(Partita, ScoresAndCountsItsAnswers) {
    struct Case {
        std::vector<std::pair<int, int>> kindsAndTimes;
        int score, right, unanswered, wrong;
    };
    // The rows fit a gain of 12000 minus the time for a right answer: 10000 - 1000 = 9000. An
    // unanswered question costs a tenth of that, so 50 - 0.5 = 49.5 is cut to 49, and -10.6 to
    // -10. A wrong one costs half, with -2.5 going to -3 and 2.5 to 2. Kind 0 counts as right, -1
    // as unanswered, and 3 and -2 as wrong; the -2 row adds nothing to the score.
    const Case cases[] = {
        {{}, 0, 0, 0, 0},
        {{{0, 2000}, {0, 13000}}, 9000, 2, 0, 0},
        {{{3, 11995}}, -3, 0, 0, 1},
        {{{3, 12005}}, 2, 0, 0, 1},
        {{{3, 12006}}, 3, 0, 0, 1},                // -3 is whole: rounding must not pull it towards zero.
        {{{0, 11950}, {-1, 11995}}, 49, 1, 1, 0},  // The total is cut, not the term.
        {{{-1, 11894}}, -10, 0, 1, 0},
        {{{-1, 15000}, {-2, 0}}, 300, 0, 1, 1},
    };
    for (const Case& expected : cases) {
        i_MobilePartiteSettimanali_Partita game;
        for (const auto& [kind, time] : expected.kindsAndTimes) {
            game.risposte.push_back(makeRef<i_MobilePartiteSettimanali_Partita_Risposte>(
                {.tempo_risposta = time, .tipologia_risposta = kind}));
        }
        EXPECT_EQ(
            std::tuple(game.calcolaPunteggio(), game.calcolaIndovinate(), game.calcolaAstenute(), game.calcolaErrate()),
            std::tuple(expected.score, expected.right, expected.unanswered, expected.wrong));
    }
}

}  // namespace
}  // namespace quorvo
