// The main object's start-up and its own calls to the service.

#include "shell/QuorvoMobile.h"

#include "platform/Adverts.h"
#include "platform/Analytics.h"
#include "platform/Localisation.h"
#include "platform/Log.h"
#include "platform/SocialNetwork.h"
#include "shell/Alert.h"

namespace quorvo {

namespace {

// Whatever keeps the file from being written, it is nearly always a full memory on a phone.
constexpr std::string_view memoriaPiena =
    "La memoria del telefono è piena: i progressi del gioco non vengono salvati. Libera un po' di spazio.";

}  // namespace

QuorvoMobile* QuorvoMobile::instance = nullptr;

QuorvoMobile::QuorvoMobile(const Device& device, Configuration settings)
    : device(device),
      configuration(std::move(settings)),
      file_(device.files, device.credentials, device.clock, {device.desktopDirectory, device.installDirectory},
            [] { showAlert(memoriaPiena); }),
      context_{.http = stage().http(),
               .clock = device.clock,
               .gatewayUrl = configuration.weborbUrl(),
               .developerToken = configuration.token_developer,
               .servicePassword = configuration.servicePassword,
               .sessionToken = [this] { return orEmpty(myDatabase().token); },
               .sessionEnded = [this] { onSessionEnded(); }},
      music(device.audio, [this] { return myDatabase().is_audio_play; }) {
    instance = this;
    stage().backKey.connect(*this, [this](BackKey& key) {
        if (!std::exchange(key.handled, true)) myOnKeyDown();
    });
    stage().resized.connect(*this, [this] { startApplication(); });
    stage().activated.connect(*this, [this] {
        trackBareView();
        music.resumeSoundBase();
    });
    stage().deactivated.connect(*this, [this] {
        trackBareView();
        music.pauseSoundBase();
    });

    // The app is still of use without adverts, analytics or texts, so no failure ends the start.
    try {
        device.adverts.happened.connect(*this, trace);
        device.adverts.initialise(configuration.ADMOB_ACCOUNT_ID);
    } catch (const std::exception& error) {
        trace(std::string("Errore generale ") + error.what());
    }
    try {
        file_.loadORGenerateDatabaseMobile();
        if (orEmpty(myDatabase().token).empty() && !file_.credentialsUnknown()) configuraDispositivo();
        if (!device.social.isSupported()) trace("The social network is not available");
        device.analytics.initialise(configuration.ANALYTICS_ID);
        const bool loaded = device.localisation.load("it", device.installDirectory / "it/QuorvoMobile9_it.xml");
        trace((loaded ? "Localisation loaded: " : "Localisation not loaded: ") +
              device.localisation.lookup("IDS_DASHBOARD_HELPTITOLO0QUORVOMOBILE_DASHBOARD", "it"));
    } catch (const std::exception& error) {
        trace(std::string("ERRORE GENERICO ") + error.what());
    }
}

QuorvoMobile::~QuorvoMobile() {
    // The screens go while everything that they use is still there.
    stage().dispatch([] { stage().content().removeChildren(); });
    instance = nullptr;
}

void QuorvoMobile::trackBareView() {
    device.analytics.trackPageview("TNavigationBase");
}

void QuorvoMobile::configuraDispositivo() {
    deviceRegistered_ = true;
    QuorvoMobileDB& db = myDatabase();
    db.email = randomIdentifier(device.secureRandom);
    db.IMEI = randomIdentifier(device.secureRandom);

    const auto onResult = [this, &db](const Ref<r_User_Single>& reply) {
        // A token means that the player has logged in or registered meanwhile; that account stays.
        const Ref<i_User> account = reply->account();
        if (!account || !orEmpty(db.token).empty()) return;
        db.token = account->UserSessionID;
        db.myUser = account;
        // Whoever has lost the token of their account must be able to log in again.
        db.is_registrato = false;
        flushDatabase();
        askAgain();
    };
    const auto onFault = [&db](const Fault&) { db.email = db.password = db.IMEI = ""; };
    myUser.registraUserTemporaneoWithImei(db.email, randomIdentifier(device.secureRandom), db.IMEI,
                                          {*this, onResult, onFault});
}

bool QuorvoMobile::isSessionEnded() const {
    return !endedToken_.empty() && endedToken_ == orEmpty(myDatabase().token);
}

bool QuorvoMobile::hasNewSession() const {
    const std::string token = orEmpty(myDatabase().token);
    return !endedToken_.empty() && !token.empty() && token != endedToken_;
}

void QuorvoMobile::onSessionEnded() {
    // The calls under way when the session ended are refused one by one: the player hears of it once.
    if (isSessionEnded()) return;
    endedToken_ = orEmpty(myDatabase().token);
    if (!myDatabase().is_registrato) return replaceDeviceAccount();
    showAlert("Il tuo accesso è scaduto: forse la password è stata cambiata su un altro dispositivo. Accedi di nuovo.");
    // During the intro there is no screen to come back to; the home screen's profile button leads to the login.
    if (actual_view && !myRegistratiHome) openRegistratiHome();
}

void QuorvoMobile::replaceDeviceAccount() {
    // The device's own account has no password to log in again with, so its refused token is as good as none: the
    // device registers anew, as a first start does. Once a run at most, so that a service that refuses every token
    // is not sent one registration after another; otherwise the next start registers.
    myDatabase().token = "";
    flushDatabase();
    if (!deviceRegistered_) configuraDispositivo();
}

void QuorvoMobile::askAgainAfterLogin(Callback<> ask) {
    // A refusal of a token that a new session has replaced meanwhile: the new one can be asked with now.
    if (hasNewSession()) return stage().later(std::move(ask));
    askAgain_.push_back(std::move(ask));
}

void QuorvoMobile::askAgain() {
    if (!hasNewSession()) return;
    for (const Callback<>& ask : std::exchange(askAgain_, {})) ask();
}

void QuorvoMobile::refreshADV(Callback<> done) {
    if (!myDatabase().myADV.empty()) {
        refreshADV_callbacks.push_back(std::move(done));
        myTimerADV.start(1000, [this] {
            for (const auto& callback : std::exchange(refreshADV_callbacks, {})) callback();
        });
        return;
    }
    const auto onResult = [this, done](const Ref<r_ADVSpot>& reply) {
        myDatabase().myADV = reply->result.toVector();
        flushDatabase();
        done();
    };
    myGestioneADV.getAllSpotForMobile(stage().width(), stage().height(), stage().dpi(), myDatabase().myADV,
                                      {*this, onResult, [done](const Fault&) { done(); }});
}

}  // namespace quorvo
