/*
 * Gives the service tests their surroundings: a Qt application, a fixed time zone, a service
 * running on a temporary folder, and phones that call it over HTTP. A Phone holds the account from
 * its last successful registration or login and uses that session for later calls. The fixture
 * supplies the clock, so a date set by a test holds for both sides. Replies arrive through Qt's
 * event loop, which is why code that sends a request must settle before it uses the outcome.
 */
#include "ServiceTest.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <QUrl>
#include <set>

#include "amf/Remoting.h"
#include "api/CredentialsHeader.h"
#include "api/Destinations.h"
#include "loopback/RawClient.h"
#include "net/QtHttp.h"

namespace quorvo {

namespace {

class Application : public testing::Environment {
    void SetUp() override {
        // QGuiApplication keeps referring to argc and argv for as long as it lives, so they are
        // static.
        static int argc = 1;
        static char name[] = "service_tests";
        static char* argv[] = {name, nullptr};
        // The platform is chosen when the application is constructed, so this has to come first;
        // it lets pictures be drawn without a display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // A zone with summer time, for the weeks that are not 168 hours long.
        qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
        // Makes the C library take up the new zone. In it the week of 23 March 2026 has 167 hours.
        tzset();
        application_.emplace(argc, argv);
    }
    void TearDown() override { application_.reset(); }

    // Optional, because the environment object is made before main, while the application must
    // wait for the variables set in SetUp.
    std::optional<QGuiApplication> application_;
};

// GoogleTest takes ownership of the environment, so nothing here deletes it.
[[maybe_unused]] const auto* const application = testing::AddGlobalTestEnvironment(new Application);

}  // namespace

// Sleeps until Qt has an event and looks again, so it returns only when no request is pending. A
// request that never ended would hang the test.
void settle(const Http& http) {
    while (http.busy()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

Phone::Phone(ServiceContext given)
    : context([&] {
          // The token is read from the account at each call, so a sign-up or login takes effect on
          // the next request. The closure keeps this phone's address, so the phone must stay where
          // it was built.
          given.sessionToken = [this] { return orEmpty(account->UserSessionID); };
          return std::move(given);
      }()) {}

// A failed reply leaves the old account in place, and the phone goes on as the player it was. The
// result is empty on success.
std::string Phone::adopt(const Ref<r_User_Single>& reply) {
    if (!reply->failed()) account = reply->result;
    return reply->errorCode();
}

std::string Phone::registerDevice() {
    return adopt(ASK(*this, r_User_Single, user.registraUserTemporaneoWithImei("1.5", "2.5", "3.5", reply)));
}

std::string Phone::signUp(const std::string& nickname, const std::string& email, const std::string& town) {
    return adopt(ASK(*this, r_User_Single,
                     user.registraUser(email, "segretissima", "Ada", "Prova", nickname, 0, town, 0, 0, "3.5", "+000123",
                                       2, orEmpty(account->Id), "", std::nullopt, reply)));
}

// The id held so far goes along, so that games played before the login can join the account.
std::string Phone::logIn(const std::string& email, const std::string& password) {
    return adopt(ASK(*this, r_User_Single, user.loginUserTemporaneo(email, password, orEmpty(account->Id), reply)));
}

Ref<r_AggiornaClassificaSettimanale> Phone::publish(const Ref<Game>& game, int percentage) {
    return ASK(*this, r_AggiornaClassificaSettimanale,
               client.aggiornaClassificaAdUtenteSettimanale(percentage, {game}, {}, reply));
}

Ref<i_resyncDomande> Phone::resync(int version, const List<Text>& firstQuestionIds) {
    return ASK(*this, r_resyncDomande, client.resyncDomande(version, firstQuestionIds, List<Text>::makeEmpty(), reply))
        ->result;
}

Ref<r_ClassificaMobileSingle> Phone::position() {
    const Instant now = context.clock.now();
    return ASK(*this, r_ClassificaMobileSingle,
               client.getPosizioneInClassificaSettimanale(now, now, std::nullopt, reply));
}

// The phone's context needs both the HTTP client and the service's address, so those two must be
// initialised first. Each test thus starts with a registered device but no signed-up player.
ServiceTest::ServiceTest() : http_(std::make_unique<QtHttp>()), service(settings()), phone(context()) {
    EXPECT_EQ(phone.registerDevice(), "");
}

LocalService::Settings ServiceTest::settings(int port) const {
    return {.dataDir = folder.path().toStdString(),
            .port = port,
            .developerToken = developerToken,
            .servicePassword = servicePassword,
            .now = [this] { return now(); }};
}

int ServiceTest::port() const {
    return portOf(service->root());
}

void ServiceTest::restart() {
    // The old port is read before emplace destroys the running service, and the new one is built
    // only after that. Keeping port and folder leaves the phones' addresses valid and the stored
    // data in place.
    service.emplace(settings(port()));
}

ServiceContext ServiceTest::context() const {
    return {*http_, *this, service->root() + "weborb.aspx", developerToken, servicePassword};
}

HttpResponse ServiceTest::fetch(const std::string& path, std::optional<Bytes> body) {
    HttpResponse response;
    http_->send({service->root() + path, std::move(body), "application/x-amf"},
                {phone, [&](const HttpResponse& received) { response = received; }});
    // The handler writes to a local variable, so it has to have run before this function returns.
    settle(*http_);
    return response;
}

Ref<Game> ServiceTest::game(int rightAnswers, int ms) {
    // Each game gets its own date, one millisecond after the last, so two games with equal answers
    // still count as two. To send the same game twice, a test must reuse the object.
    auto played = makeRef<Game>({.data_partita = Instant{++nowMs_}});
    for (int index = 0; index < 20; ++index) {
        played->risposte.push_back(
            makeRef<i_MobilePartiteSettimanali_Partita_Risposte>({.DomandaId = "q" + std::to_string(index),
                                                                  .tempo_risposta = ms,
                                                                  .tipologia_risposta = index < rightAnswers ? 0 : 1}));
    }
    return played;
}

std::string describePicture(const Blob& file) {
    // Absent bytes give "none", and a picture with content gives its format and width, as in "jpeg
    // 250".
    if (!hasBytes(file)) return "none";
    QByteArray bytes(reinterpret_cast<const char*>(file->data()), static_cast<qsizetype>(file->size()));
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    const std::string format = reader.format().toStdString();
    const QImage image = reader.read();
    std::set<QRgb> colours;
    // One column down the middle is enough to tell a drawn picture from an empty one. A file that
    // cannot be decoded has height 0, yields no colours and is reported as "blank" too.
    for (int y = 0; y < image.height(); ++y) colours.insert(image.pixel(image.width() / 2, y));
    return colours.size() < 4 ? "blank" : format + " " + std::to_string(image.width());
}

int portOf(const std::string& root) {
    return QUrl(QString::fromStdString(root)).port();
}

// Packs 16 calls into one request. The step varies the width from call to call: 100 with a step of
// 10 asks for 110 up to 260, while a step of 0 repeats one size.
std::string spotPacket(const i_User& account, int width, int widthStep) {
    const auto credentials = amf::makeObject({{credentialsHeader::userId, toValue(orEmpty(account.UserSessionID))},
                                              {credentialsHeader::password, toValue("42")}});
    amf::Request request{.headers = {{credentialsHeader::name, false, credentials}}};
    for (int call = 1; call <= 16; ++call) {
        request.calls.push_back({std::string(destinations::adverts) + ".getAllSpotForMobile",
                                 "/" + std::to_string(call),
                                 toValues(width + call * widthStep, 800, 480, RefList<i_ADVSpot>::makeEmpty())});
    }
    const Bytes packet = amf::encodeRequest(request);
    return postRequest(std::string(packet.begin(), packet.end()));
}

}  // namespace quorvo
