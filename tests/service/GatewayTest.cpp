/*
 * Tests the gateway at the level of packets, connections and the program itself. Hand-made AMF
 * requests, with credentials chosen freely, are posted and reduced to one word by outcome, which
 * lets one table of roles cover the methods. The later tests stop the fixture's service, start
 * others on a bad port or database, and run the program on its own.
 */
#include <QProcess>
#include <QTcpSocket>
#include <chrono>
#include <fstream>

#include "ServiceTest.h"
#include "amf/Remoting.h"

namespace quorvo {
namespace {

using testing::MatchesRegex;

struct Gateway : ServiceTest {
    // The user id and password travel in one header named Credentials, apart from the arguments,
    // so a test can vary them without touching the call.
    Bytes packet(const std::string& method, std::vector<amf::Value> arguments, const std::string& userid,
                 const std::string& password) {
        const amf::Header credentials{"Credentials", false,
                                      amf::makeObject({{"userid", toValue(userid)}, {"password", toValue(password)}})};
        return amf::encodeRequest({{credentials}, {{"QuorvoAPI." + method, "/1", std::move(arguments)}}});
    }

    /// The code of the fault, or "refused" or "result" for an envelope.
    std::string outcome(const Bytes& request) {
        const HttpResponse response = fetch("weborb.aspx", request);
        const amf::Reply reply = amf::decodeReplies(response.body, serviceTypes()).at(0);
        if (reply.isFault) return reply.body.object()->text("code");
        // The refusal is looked for in the raw bytes, because the envelopes of the methods differ
        // in type and this works for each of them.
        const std::string wire(response.body.begin(), response.body.end());
        return wire.find("credenziali_non_valide") == std::string::npos ? "result" : "refused";
    }

    // The session of the fixture's phone. It can be read here because the base, and the phone with
    // it, is built before this member.
    const std::string token = orEmpty(phone.account->UserSessionID);
};

TEST_F(Gateway, EachOperationAcceptsOnlyTheCredentialsOfItsRole) {
    struct Group {
        std::string destination;
        std::string userid;
        // When false, the service password is not asked for: "42" is admitted, but an empty
        // password is still refused.
        bool needsPassword;
        std::vector<std::string> methods;
    };
    // The role belongs to the method and not to the destination, which is why the same destination
    // stands in more than one row.
    const Group groups[] = {
        {"Mobile.Client",
         token,
         true,
         {"getListaDomandeIniziali", "getListaDomandeIniziali_v2", "getListaDomandeSettimanali", "resyncDomande",
          "aggiornaClassificaAdUtenteSettimanaleV2", "getClassificaSettimanaleV2",
          "getPosizioneInClassificaSettimanaleV2", "cercaInClassificaV2", "getListaClassificheSettimanali",
          "getAllSocialNews", "aggiungiAiPreferiti", "rimuoviDaiPreferiti", "getBonusPerUtenteConnesso"}},
        {"Mobile.GestionePacchettiDomandaMarket", token, true, {"getAllPacchetti"}},
        {"Mobile.GestionePacchettiDomandaMarket", developerToken, true, {"acquistaPacchetto"}},
        {"Security.User", developerToken, true, {"registraUserTemporaneoWithImei"}},
        {"Security.User", developerToken, false, {"registraUser"}},
        {"Security.User", token, false, {"updateAll"}},
        {"Security.Locali", developerToken, false, {"getLocali", "getLocaleById"}},
        {"Security.Locali", token, false, {"votaLocale"}},
        {"Security.ClassificheLive",
         developerToken,
         false,
         {"getClassificaLocale", "getClassificaRegionalePrimiPerOgniRegione", "getClassifica",
          "getClassificaLiveRegionale"}},
        {"Security.Squadre", developerToken, false, {"findSquadraByName"}},
        {"Web.GestioneFotoGallery", token, false, {"getGalleryImageByCodiceUnivoco"}},
        {"Security.GestioneADV", token, false, {"getAllSpotForMobile"}},
    };
    // No method takes twenty arguments: whoever is admitted gets as far as that fault.
    const std::vector<amf::Value> arguments(20);
    for (const Group& group : groups) {
        const std::string password = group.needsPassword ? servicePassword : "42";
        for (const std::string& method : group.methods) {
            SCOPED_TRACE(method);
            const std::string target = group.destination + "." + method;
            // Being told of wrong arguments means the credentials were accepted. The next calls
            // change one thing each: the password, the user id of the other role, an empty user
            // id, and no header at all.
            EXPECT_EQ(outcome(packet(target, arguments, group.userid, password)), "Server.WrongArguments");
            EXPECT_EQ(outcome(packet(target, arguments, group.userid, group.needsPassword ? "42" : "")), "refused");
            EXPECT_EQ(outcome(packet(target, arguments, group.userid == token ? developerToken : token, password)),
                      "refused");
            EXPECT_EQ(outcome(packet(target, arguments, "", password)), "refused");
            EXPECT_EQ(outcome(amf::encodeRequest({{}, {{"QuorvoAPI." + target, "/1", arguments}}})), "refused");
        }
    }
}

TEST_F(Gateway, WhatCannotBeUnderstoodIsTurnedAwayAndTheServiceGoesOn) {
    const auto search = [this](const amf::Value& argument) {
        return packet("Mobile.Client.cercaInClassificaV2", {argument}, token, servicePassword);
    };
    EXPECT_EQ(outcome(packet("Mobile.Client.cancellaTutto", {}, token, servicePassword)), "Server.UnknownMethod");
    // The method takes a text, so a number and an empty value are both turned down before it runs.
    EXPECT_EQ(outcome(search(toValue(7))), "Server.WrongArguments");
    EXPECT_EQ(outcome(search({})), "Server.WrongArguments");

    const Bytes sound = search(toValue("lupo"));
    // Cuts the good packet at 0, 7, 14 bytes and so on, always short of its full length. Every
    // piece, the empty one included, must get a 400.
    for (std::size_t size = 0; size < sound.size(); size += 7) {
        const HttpResponse response = fetch("weborb.aspx", Bytes(sound.data(), sound.data() + size));
        EXPECT_THAT(response.failure.value_or(""), testing::HasSubstr("400")) << size;
    }
    // 2 << 20 is a body of 2,097,152 bytes. The requests after it try an overlong path and the
    // name of the database file, which must not be served.
    EXPECT_TRUE(fetch("weborb.aspx", Bytes(2 << 20)).failure);
    EXPECT_TRUE(fetch("media/photo/localilogo/" + std::string(7000, 'a')).failure);
    EXPECT_TRUE(fetch("service.sqlite").failure);
    // The uncut packet still works, so the failures above came from the cuts and have not harmed
    // the service.
    EXPECT_EQ(outcome(sound), "result");

    // A reply would carry the name back, to a reader that refuses what is not UTF-8.
    for (const char* responseName : {"/\x9a", "/1\xC3", "\xED\xA0\x80"}) {
        const Bytes named = amf::encodeRequest(
            {{}, {{"QuorvoAPI.Mobile.Client.cercaInClassificaV2", responseName, {toValue("lupo")}}}});
        EXPECT_THAT(fetch("weborb.aspx", named).failure.value_or(""), testing::HasSubstr("400"));
    }
}

TEST_F(Gateway, ABurstOfCallsIsAnsweredEachToItsCaller) {
    int answered = 0;
    for (int pub = 1; pub <= 30; ++pub) {
        const std::string id = "pub-" + std::to_string(pub);
        // The id is captured by value because the reply comes after its turn of the loop is over.
        // The counter is captured by reference and outlives the replies, since settle comes before
        // the test ends. A reply adds 1 only if it holds the pub that its caller asked for.
        phone.pubs.getLocaleById(id, 16, {phone, [&answered, id](const Ref<r_gestionale_locali>& reply) {
                                              answered += reply->result.front()->Id == id;
                                          }});
    }
    settle(context().http);
    EXPECT_EQ(answered, 30);
}

TEST_F(Gateway, ItStopsAtOnceThoughAConnectionIsOpen) {
    QTcpSocket idle;
    // Connects and sends nothing, so the service has a connection open with no request to finish.
    idle.connectToHost("127.0.0.1", port());
    ASSERT_TRUE(idle.waitForConnected());
    phone.position();

    const auto start = std::chrono::steady_clock::now();
    // The time covers both stops, the one with the open connection and the one straight after a
    // start.
    service.reset();
    // A service that is stopped before it has begun to listen must not hang either.
    service.emplace(settings());
    service.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << "the idle time-out is five";
}

TEST_F(Gateway, ATakenPortOrADamagedDatabaseIsReported) {
    // The fixture's own service already listens on this port, so a second one must throw instead
    // of starting.
    EXPECT_THROW(LocalService{settings(port())}, std::runtime_error);

    LocalService::Settings damaged = settings();
    damaged.dataDir /= "damaged";
    std::filesystem::create_directory(damaged.dataDir);
    // A SQLite file starts with a fixed header, which 4096 times "x" does not have. The stream is
    // a temporary, so the file is written and closed before the service opens it.
    std::ofstream(damaged.dataDir / "service.sqlite") << std::string(4096, 'x');
    EXPECT_THROW(LocalService{damaged}, std::runtime_error);
}

TEST_F(Gateway, TheProgramPrintsItsRootAndEndsWhenAsked) {
    const QString path = QUORVO_SERVICE_PROGRAM;
    QProcess program;
    // Port 0 lets the system pick a free one, so the address is known only from the line the
    // program prints.
    program.start(path, {"--data-dir", folder.filePath("alone"), "--port", "0"});
    ASSERT_TRUE(program.waitForReadyRead());
    const std::string root = program.readLine().trimmed().toStdString();
    ASSERT_THAT(root, MatchesRegex(R"(http://127\.0\.0\.1:[0-9]+/)"));

    ServiceContext remote = context();
    // Only the address changes; the credentials of the fixture's context are used with the
    // separate program too.
    remote.gatewayUrl = root + "weborb.aspx";
    EXPECT_EQ(Phone(remote).logIn("nessuno@posta.example"), "username_password_non_valida");
    program.terminate();
    ASSERT_TRUE(program.waitForFinished());
    // The program must end by itself when asked: being killed by the signal would count as a crash
    // and not as a normal exit.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    // 70000 is above 65535, the highest port, so the program must give up with exit code 2.
    EXPECT_EQ(QProcess::execute(path, {"--port", "70000"}), 2);
}

}  // namespace
}  // namespace quorvo
