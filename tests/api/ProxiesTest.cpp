/*
 * Drives the service proxies against a fake HTTP layer that records each request and holds it
 * until the test answers. All proxies share one context, so http.exchanges lists their calls in
 * sending order and its index ties an answer to its call. Requests are decoded and turned into
 * short text for comparison, while callbacks append to heard, which shows both what arrived and in
 * which order. The tests cover the wire form of the calls, the credentials header, the matching of
 * replies, failures, logging and the end of a session.
 */
#include <gmock/gmock.h>

#include "amf/Remoting.h"
#include "api/Codec.h"
#include "api/Mobile/Client.h"
#include "api/Mobile/GestionePacchettiDomandaMarket.h"
#include "api/Security/ClassificheLive.h"
#include "api/Security/GestioneADV.h"
#include "api/Security/Locali.h"
#include "api/Security/Squadre.h"
#include "api/Security/User.h"
#include "api/Web/GestioneFotoGallery.h"
#include "platform/Log.h"
#include "support/fakes/HeldHttp.h"

namespace quorvo {
namespace {

using testing::ElementsAre;

/// A value with its type showing: 1 is an integer, 1r a real, @1 a date.
std::string show(const amf::Value& value);

// Calls the overload for a single value, which calls this one for arrays, so nested lists come out
// in nested brackets. The other overload is declared beforehand for that reason.
std::string show(const std::vector<amf::Value>& values) {
    std::string text;
    for (const amf::Value& value : values) text += (text.empty() ? "" : " ") + show(value);
    return text;
}

std::string show(const amf::Value& value) {
    if (const auto* text = value.as<std::string>()) return "'" + *text + "'";
    if (const auto* number = value.as<int>()) return std::to_string(*number);
    // The fraction is cut off, so this text tells a real from an integer but not 4.5 from 4.
    if (const auto* real = value.as<double>()) return std::to_string(wrapToInt(*real)) + "r";
    if (const auto* flag = value.as<bool>()) return *flag ? "true" : "false";
    if (const auto* date = value.as<amf::Date>()) return "@" + std::to_string(wrapToInt(date->ms));
    // Only the part after the last dot is kept. Without a dot, rfind returns npos, and npos + 1
    // wraps to 0, which keeps the whole name.
    if (const auto* record = value.as<amf::Instance>())
        return std::string(record->type->name.substr(record->type->name.rfind('.') + 1));
    // Null ends up here and shows as its type name, as in the "(@10 @20 null)" expected below.
    return value.array() ? "[" + show(value.array()->items) + "]" : value.typeName();
}

/// The envelope of a call that the service refuses with that code.
template <typename Reply>
amf::Value refusal(const std::string& code) {
    // The refusal travels inside an ordinary reply record, not as a fault, so listeners get it as
    // a result and read it with errorCode().
    auto reply = makeRef<Reply>();
    reply->code = makeRef<Errore>({true, code});
    return toValue(reply);
}

// Members are initialised in the order of declaration, so http and clock must stay above context,
// and context above the proxies built from it. The context's callbacks use token and heard only
// when they are called.
class Proxies : public testing::Test {
protected:
    amf::Request request(std::size_t index) const {
        return amf::decodeRequest(*http.exchanges.at(index).request.body, serviceTypes());
    }

    /// The latest call, as "target userid/password arguments".
    std::string lastCall() const {
        // Needs at least one call sent before, since size() - 1 would wrap round on an empty list.
        const amf::Request last = request(http.exchanges.size() - 1);
        // A request without credentials has no such header and shows "-", which differs from a
        // header with an empty userid, shown as "/7".
        const amf::Object* header = last.header("Credentials");
        return last.calls.at(0).target + " " +
               (header ? header->text("userid") + "/" + header->text("password") : "-") + " (" +
               show(last.calls.at(0).arguments) + ")";
    }

    // Takes the response name from the recorded request, so the reply is addressed to that very
    // call. The request must have been sent already.
    HttpResponse resultFor(std::size_t index, const amf::Value& body) const {
        return {.body = amf::encodeReplies({{request(index).calls.at(0).responseName, false, body}})};
    }

    // Notes each outcome as name, kind and code. An empty code leaves a trailing space, which is
    // why expectations such as "weekly result " end in one.
    template <typename Reply>
    Responder<Reply> listen(const std::string& name) {
        return {owner,
                [this, name](const Ref<Reply>& reply) { heard.push_back(name + " result " + reply->errorCode()); },
                [this, name](const Fault& fault) { heard.push_back(name + " fault " + fault.code); }};
    }
    // Leaves out the fault, so heard shows only that the status callback ran.
    StatusCallback status() {
        return {owner, [this](const Fault&) { heard.emplace_back("status"); }};
    }

    HeldHttp http;
    // The final 7 is what the expected headers show as password in "S/7" and "D/7"; 35 ms later it
    // becomes 42.
    SimulatedClock clock{Instant{1'700'000'000'007}};
    std::string token = "S";
    // The token is fetched through a callback, so a test changes what later calls send just by
    // assigning to token. "D" and "P" are fixed values that show up in the headers, as in "D/P".
    ServiceContext context{http,
                           clock,
                           "http://service/gate",
                           "D",
                           "P",
                           [this] { return token; },
                           [this] { heard.emplace_back("session ended"); }};
    Client client{context};
    GestionePacchettiDomandaMarket market{context};
    User user{context};
    Locali locali{context};
    ClassificheLive live{context};
    Squadre squadre{context};
    GestioneFotoGallery gallery{context};
    GestioneADV adv{context};
    Owner owner;
    std::vector<std::string> heard;
};

TEST_F(Proxies, AllThirtyCallsGoOutAsTheServiceExpects) {
    const Date dal = Instant{10};
    const Date al = Instant{20};
    const auto game = makeRef<i_MobilePartiteSettimanali_Partita>();
    // The order of the rows matters for user: the first two calls expect "-" because no earlier
    // call has set a header on that proxy yet. After registraUserTemporaneoWithImei they would
    // carry one. The expected text also pins what a proxy adds by itself, such as the V2 ending,
    // the '-1' false '' in getClassificaSettimanale, the true in getLocaleById and the 'jpeg' of
    // the gallery call.
    const std::pair<std::function<void()>, std::string> calls[] = {
        {[&] { client.getListaDomandeIniziali("u", {}); }, "Mobile.Client.getListaDomandeIniziali S/P ('u')"},
        {[&] {
             // The list must go out as one nested argument, not as two further strings.
             client.getListaDomandeIniziali_v2("u", {"a", "b"}, {});
         },
         "Mobile.Client.getListaDomandeIniziali_v2 S/P ('u' ['a' 'b'])"},
        {[&] { client.getListaDomandeSettimanali({}, {}); }, "Mobile.Client.getListaDomandeSettimanali S/P ()"},
        {[&] { client.resyncDomande(-1, {"a"}, {}, {}, {}); }, "Mobile.Client.resyncDomande S/P (-1 ['a'] [])"},
        {[&] { client.aggiornaClassificaAdUtenteSettimanale(60, {game}, {}, {}); },
         "Mobile.Client.aggiornaClassificaAdUtenteSettimanaleV2 S/P (60 [i_MobilePartiteSettimanali_Partita])"},
        {[&] { client.getClassificaSettimanale(1, 50, dal, al, true, 3, 2, "quorvo", {}); },
         "Mobile.Client.getClassificaSettimanaleV2 S/P (1 50 @10 @20 true 3 2 '-1' false '' 'quorvo')"},
        {[&] { client.getPosizioneInClassificaSettimanale(dal, al, std::nullopt, {}); },
         "Mobile.Client.getPosizioneInClassificaSettimanaleV2 S/P (@10 @20 null)"},
        {[&] { client.cercaInClassifica("n", {}); }, "Mobile.Client.cercaInClassificaV2 S/P ('n')"},
        {[&] { client.getListaClassificheSettimanali({}); }, "Mobile.Client.getListaClassificheSettimanali S/P ()"},
        {[&] { client.getAllSocialNews({}); }, "Mobile.Client.getAllSocialNews S/P ()"},
        {[&] { client.aggiungiAiPreferiti("u"); }, "Mobile.Client.aggiungiAiPreferiti S/P ('u')"},
        {[&] { client.rimuoviDaiPreferiti("u"); }, "Mobile.Client.rimuoviDaiPreferiti S/P ('u')"},
        {[&] { client.getBonusPerUtenteConnesso({}); }, "Mobile.Client.getBonusPerUtenteConnesso S/P ()"},
        {[&] { market.getAllPacchetti(320, {}); }, "Mobile.GestionePacchettiDomandaMarket.getAllPacchetti S/P (320)"},
        {[&] { market.acquistaPacchetto("p", "u", {}); },
         "Mobile.GestionePacchettiDomandaMarket.acquistaPacchetto D/P ('p' 'u')"},
        {[&] { user.loginUserTemporaneo("e", "p", "t", {}); }, "Security.User.loginUserTemporaneo - ('e' 'p' 't')"},
        {[&] { user.passwordDimenticataByEmail("e", 0, {}); }, "Security.User.passwordDimenticataByEmail - ('e' 0)"},
        {[&] { user.registraUserTemporaneoWithImei("e", "p", "i", {}); },
         "Security.User.registraUserTemporaneoWithImei D/P ('e' 'p' 'i')"},
        {[&] { user.registraUser("e", "p", "n", "c", "k", 0, "a", 4, 5, "i", "m", 2, "t", "fu", "ft", {}); },
         "Security.User.registraUser D/7 ('e' 'p' 'n' 'c' 'k' 0r 'a' 4r 5r 'i' 'm' 2r 't' 'fu' 'ft')"},
        {[&] { user.updateAll("e", "p", "n", "c", "k", 0, "a", {}); },
         "Security.User.updateAll S/7 ('e' 'p' 'n' 'c' 'k' 0r 'a')"},
        {[&] { locali.getLocali("g", 1, 100000, "n", {}); }, "Security.Locali.getLocali D/7 ('g' 1 100000 'n')"},
        {[&] { locali.getLocaleById("l", 300, {}, {}); }, "Security.Locali.getLocaleById D/7 ('l' true 300)"},
        {[&] { locali.votaLocale("l", 1, 2, 3, 4, 5, 6, 7); }, "Security.Locali.votaLocale S/7 ('l' 1 2 3 4 5 6 7)"},
        {[&] { live.getClassificaLocale("l", 2026, 12, 1, 100, {}); },
         "Security.ClassificheLive.getClassificaLocale D/7 ('l' 2026 12 1 100)"},
        {[&] { live.getClassificaRegionalePrimiPerOgniRegione(2026, 0, true, 86, {}); },
         "Security.ClassificheLive.getClassificaRegionalePrimiPerOgniRegione D/7 (2026 0 true 86)"},
        {[&] { live.getClassifica(6, "", 0, 1, 20, true, 86, {}); },
         "Security.ClassificheLive.getClassifica D/7 (6 '' 0 1 20 true 86)"},
        {[&] { live.getClassificaLiveRegionale(5, 12, 1, 150, 9, true, 86, {}); },
         "Security.ClassificheLive.getClassificaLiveRegionale D/7 (5 12 1 150 9 true 86)"},
        {[&] { squadre.findSquadraByName("n", true, 86, {}); }, "Security.Squadre.findSquadraByName D/7 ('n' true 86)"},
        {[&] { gallery.getGalleryImageByCodiceUnivoco("c", true, 300, {"a"}, {}, {}); },
         "Web.GestioneFotoGallery.getGalleryImageByCodiceUnivoco S/7 ('c' true 300 ['a'] 'jpeg')"},
        {[&] { adv.getAllSpotForMobile(320, 480, 160, {}, {}); },
         "Security.GestioneADV.getAllSpotForMobile S/7 (320 480 160 [])"},
    };
    // Each call is checked before the next is made, because lastCall() looks only at the newest
    // exchange.
    for (const auto& [call, expected] : calls) {
        call();
        EXPECT_EQ(lastCall(), "QuorvoAPI." + expected);
    }
    // Catches a call that sends more than one request, which lastCall() alone would miss.
    EXPECT_EQ(http.exchanges.size(), 30);
    EXPECT_EQ(http.exchanges[0].request.url, "http://service/gate");
    EXPECT_EQ(http.exchanges[0].request.contentType, "application/x-amf");
    EXPECT_FALSE(request(0).headers.at(0).mustUnderstand);
}

TEST_F(Proxies, TheHeaderIsReadWhenSetAndThenSticks) {
    // updateAll sets the header from an empty token and the clock's 7. loginUserTemporaneo sets
    // none of its own, so it repeats " /7 " although token and clock have moved on. Only the next
    // updateAll picks up "later" and 42.
    token = "";
    user.updateAll("", "", "", "", "", 0, "", {});
    token = "later";
    clock.advance(35);
    user.loginUserTemporaneo("", "", "", {});
    EXPECT_THAT(lastCall(), testing::HasSubstr(" /7 "));
    user.updateAll("", "", "", "", "", 0, "", {});
    EXPECT_THAT(lastCall(), testing::HasSubstr(" later/42 "));
}

TEST_F(Proxies, RepliesOutOfOrderReachTheirOwnCallers) {
    client.getListaDomandeSettimanali(listen<r_DomandaPacchetti>("weekly"), status());
    client.getAllSocialNews(listen<r_AllSocialNews>("news"));
    client.cercaInClassifica("", listen<r_ClassificaMobileSingle>("search"));
    client.getListaDomandeSettimanali(listen<r_DomandaPacchetti>("again"), status());
    // This call has no listener, so its failure below must leave no trace in heard.
    client.aggiungiAiPreferiti("");

    const auto refusal = makeRef<r_ClassificaMobileSingle>();
    refusal->code = makeRef<Errore>({true, "not_in_week"});
    // The answers come in the order 4, 2, 1, 3, 0, so a proxy that paired replies with calls by
    // arrival would hand them to the wrong listeners.
    http.exchanges[4].answer({.failure = "down"});
    http.exchanges[2].answer(resultFor(2, toValue(refusal)));
    http.exchanges[1].answer({.failure = "down"});
    // Response names count from 1, so the call at index 3 is "/4". Its fault goes to the listener,
    // and the status callback given with the call stays silent.
    http.exchanges[3].answer({.body = amf::encodeReplies({amf::faultReply("/4", "Denied", "")})});
    http.exchanges[0].answer(resultFor(0, toValue(makeRef<r_DomandaPacchetti>())));
    // The refused search counts as a result with a code, while the lost connection is a fault with
    // an empty code.
    EXPECT_THAT(heard, ElementsAre("search result not_in_week", "news fault ", "again fault Denied", "weekly result "));
}

TEST_F(Proxies, EveryTransportFailureIsReportedOnce) {
    // In order: no connection, a body that is no packet, a reply addressed to a call never made, a
    // null result, and a record of another class. The index is passed in because the last two must
    // answer the exact call being tested.
    const std::function<HttpResponse(std::size_t)> failures[] = {
        [](auto) { return HttpResponse{.failure = "no connection"}; },
        [](auto) {
            return HttpResponse{.body = {'<', 'h', 't', 'm', 'l', '>'}};
        },
        [](auto) {
            return HttpResponse{.body = amf::encodeReplies({{"/999", false, toValue(makeRef<r_gestionale_locali>())}})};
        },
        [&](auto index) { return resultFor(index, {}); },
        [&](auto index) { return resultFor(index, toValue(makeRef<r_User>())); },
    };
    // Each failure is tried twice, with a status callback and without. With one, only that
    // callback hears of it; without, the listener gets a fault with no code. The exact list also
    // shows that neither is told twice.
    for (const auto& failure : failures) {
        heard.clear();
        locali.getLocaleById("", 0, listen<r_gestionale_locali>("card"),
                             {owner, [this] { heard.emplace_back("status"); }});
        http.exchanges.back().answer(failure(http.exchanges.size() - 1));
        locali.getLocaleById("", 0, listen<r_gestionale_locali>("card"));
        http.exchanges.back().answer(failure(http.exchanges.size() - 1));
        EXPECT_THAT(heard, ElementsAre("status", "card fault "));
    }
}

TEST_F(Proxies, NothingReachesACallerThatHasGoneAndNoSecretIsLogged) {
    std::string log;
    // The sink writes to the local log, so the former sink has to be put back before this test
    // returns.
    const LogSink former = setLogSink([&](std::string_view line) { log += line; });
    token = "secret";
    // The secret is both the token in the header and an argument, and the answers below repeat it
    // as fault code, fault text and result.
    for (int i = 0; i < 3; ++i) user.updateAll("", "secret", "", "", "", 0, "", listen<r_User_Single>("user"));
    // Renewed after sending and before the answers, so the listeners are bound to an owner state
    // that has ended. A fault, a result of the wrong type and a good reply must then all stay
    // unheard.
    owner.renew();
    http.exchanges[0].answer({.body = amf::encodeReplies({amf::faultReply("/1", "secret", "bad token secret")})});
    http.exchanges[1].answer(resultFor(1, toValue("secret")));
    http.exchanges[2].answer(resultFor(2, toValue(makeRef<r_User_Single>())));
    setLogSink(former);
    EXPECT_THAT(heard, testing::IsEmpty());
    // Requiring the method's name keeps an empty log from passing.
    EXPECT_THAT(log, testing::AllOf(testing::HasSubstr("updateAll"), testing::Not(testing::HasSubstr("secret"))));
}

TEST_F(Proxies, OnlyARefusalOfTheTokenStillHeldEndsTheSession) {
    const std::string ended = "credenziali_non_valide";
    // The expected list is ordered: the caller hears its result before the session ends.
    struct Case {
        std::string what;
        std::function<void()> send;
        amf::Value reply;
        std::vector<std::string> heard;
        /// Held when the reply comes.
        std::string token = "S";
    };
    // The session ends only if the refusal has the right code, the call carried the user's token,
    // and that token is still the current one. The last three cases each break one of these
    // conditions. The second shows that a call without a listener can end the session too.
    const std::vector<Case> cases = {
        {"with the token",
         [&] { client.getAllSocialNews(listen<r_AllSocialNews>("news")); },
         refusal<r_AllSocialNews>(ended),
         {"news result " + ended, "session ended"}},
        {"with no responder",
         [&] { locali.votaLocale("l", 1, 2, 3, 4, 5, 6, 7); },
         refusal<RisultatoBoolean>(ended),
         {"session ended"}},
        {"with the developer token",
         [&] { market.acquistaPacchetto("p", "u", listen<r_Domanda>("pack")); },
         refusal<r_Domanda>(ended),
         {"pack result " + ended}},
        {"for another reason",
         [&] { client.getAllSocialNews(listen<r_AllSocialNews>("news")); },
         refusal<r_AllSocialNews>("not_registered"),
         {"news result not_registered"}},
        {"of a token replaced meanwhile",
         [&] { client.getAllSocialNews(listen<r_AllSocialNews>("news")); },
         refusal<r_AllSocialNews>(ended),
         {"news result " + ended},
         "T"},
    };
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.what);
        heard.clear();
        // The call has to be sent with "S", and only then may the token change, so that the last
        // case's reply meets "T".
        token = "S";
        refused.send();
        token = refused.token;
        http.exchanges.back().answer(resultFor(http.exchanges.size() - 1, refused.reply));
        EXPECT_EQ(heard, refused.heard);
    }

    // Here the token held at the reply equals the one at sending, but both are empty, so there is
    // no session to end.
    token = "";
    client.getAllSocialNews(listen<r_AllSocialNews>("news"));
    heard.clear();
    http.exchanges.back().answer(resultFor(http.exchanges.size() - 1, refusal<r_AllSocialNews>(ended)));
    EXPECT_THAT(heard, ElementsAre("news result " + ended));
}

}  // namespace
}  // namespace quorvo
