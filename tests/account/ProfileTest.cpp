/*
 * Drives the profile form of a registered player from opening it to the stored account. A save
 * first checks the inputs on the spot and raises an alert if one is missing or still holds a
 * refusal; only then does updateAll go out. The tests shape its reply through the gateway and look
 * at the form, the live account and the stored one. Counting the calls tells a save stopped by the
 * form from one refused by the service.
 */
#include "platform/display/TextInput.h"
#include "support/app/PlayerTest.h"

namespace quorvo {
namespace {

using testing::ElementsAre;

class Profile : public PlayerTest {
protected:
    // Registering comes before open(), because for a registered player configura_mc leads to the
    // profile.
    Profile() { beRegistered(); }

    void open() { tap("configura_mc"); }
    // The wait of 1500 ms outlasts the form's steps of 0.3 s, so the reply has been dealt with on
    // return unless the gateway holds it.
    void save() { tap("myRegistra_mc", 1500); }
    std::size_t saves() { return gateway.calls("updateAll").size(); }
    // The focus lies on the text field inside an input, as in "nome/myText", so the parent's name
    // is the one that tells the inputs apart.
    static std::string focused() { return stage().focus() ? stage().focus()->parent()->name() : ""; }
    /// The alert's message, once it has been closed; "" when none is open.
    std::string dismissAlert() {
        std::string message = alert();
        if (!message.empty()) tap("alert/ok", 50);
        return message;
    }
};

TEST_F(Profile, ShowsTheAccountAndSavesItOnceAPasswordIsTyped) {
    const Text token = live().token;
    // The reply is given a password and a different session, so that the checks below can show
    // that the live account keeps no password and the token stays as it was.
    gateway.alter<r_User_Single>("updateAll", [](r_User_Single& reply) {
        reply.result->password = "echoed-password";
        reply.result->UserSessionID = "another-session";
    });
    open();
    EXPECT_THAT(texts("myText"), ElementsAre("Niccolò", "De Rossi", "Verona", "+39045123", "Gufo", mail, "Password"));
    snapshot("profile");
    // The "Password" shown in the form is only its label and counts as empty, so this save sends
    // nothing.
    save();
    EXPECT_EQ(saves(), 0);
    dismissAlert();

    typeInto("nome", "Nicolò");
    typeInto("citta", "Forlì");
    typeInto("email", "NICCO@EXAMPLE.ORG");
    typeInto("password", "nuova-parola");
    tap("myRegistra_mc", 50);
    // The second press comes 50 ms after the first, while the layout is still leaving, and must
    // not send a second call.
    tap("myRegistra_mc", 1500);
    EXPECT_EQ(saves(), 1);
    // The numbers are positions among the call's arguments, and the expected texts follow the same
    // order: 0 is the email, 1 the password, 6 the city.
    EXPECT_THAT(sent("updateAll", {0, 1, 2, 3, 4, 6}),
                ElementsAre("NICCO@EXAMPLE.ORG", "nuova-parola", "Nicolò", "De Rossi", "Gufo", "Forlì"));
    EXPECT_EQ(text("titolo_txt"), "Profilo aggiornato");
    EXPECT_EQ(activeView(), "Gioca_Registrati_CheckRegistrazione_OK");
    snapshot("profile-saved");
    EXPECT_EQ(live().token, token);
    EXPECT_EQ(live().myUser->password, "");
    expectNowhere({"nuova-parola", "echoed-password", "another-session", orEmpty(token)});

    tap("myTornaIndietro_mc");
    EXPECT_EQ(actualView(), "DashBoard");
    // After a new launch the city can only come from what was stored, not from the form that was
    // just left.
    launchToHome();
    open();
    EXPECT_EQ(text("citta"), "Forlì");
    back();
    EXPECT_EQ(actualView(), "DashBoard");
}

TEST_F(Profile, ARefusalIsWrittenIntoItsInputAndBlocksTheSaveUntilThatIsFilled) {
    openAccount("presa@example.org", "Civetta");
    open();
    typeInto("password", secret);
    typeInto("email", "presa@example.org");
    // This save reaches the service, which refuses the email. The reason is written into the input
    // instead of an alert, and the next save stops at it without a call.
    save();
    EXPECT_EQ(text("email"), "già esistente");
    snapshot("profile-refused");
    EXPECT_EQ(dismissAlert(), "");
    save();
    EXPECT_EQ(dismissAlert(), "Email già esistente");
    // A tap clears the refusal. The input is then empty, so the following save asks for an email
    // and the label "Email" returns.
    tap("email");
    EXPECT_EQ(text("email"), "");
    save();
    EXPECT_EQ(text("email"), "Email");
    EXPECT_EQ(dismissAlert(), "Email obbligatoria");
    EXPECT_EQ(saves(), 1);

    typeInto("email", mail);
    typeInto("citta", "Atlantide");
    save();
    EXPECT_EQ(text("citta"), "città non trovata");
    save();
    EXPECT_EQ(dismissAlert(), "Città non trovata");

    typeInto("citta", "Verona");
    gateway.refuse<r_User_Single>("updateAll", "nickname_gia_esistente");
    save();
    tap("nickname");
    EXPECT_EQ(text("nickname"), "già esistente");
    save();
    EXPECT_EQ(dismissAlert(), "Nickname già esistente");
    // Seven saves make three calls: the refusals of the email, the city and the nickname. The
    // other four were stopped by the form.
    EXPECT_EQ(saves(), 3);
}

TEST_F(Profile, ASaveWithAnInputLeftEmptySaysWhichAndSendsNothing) {
    const std::pair<const char*, const char*> missing[] = {
        {"password", "Password obbligatoria: la solita o una nuova"},
        {"nome", "Nome obbligatorio"},
        {"cognome", "Cognome obbligatorio"},
        {"citta", "Città obbligatoria"},
        {"email", "Email obbligatoria"},
    };
    open();
    for (const auto& [input, message] : missing) {
        // The password is typed anew in each round because opening the form leaves it empty, and a
        // missing password would raise its own alert. In the first round the next line empties it
        // again.
        typeInto("password", secret);
        typeInto(input, "");
        save();
        EXPECT_EQ(alert(), message) << input;
        if (input == missing[0].first) snapshot("profile-password-missing");
        dismissAlert();
        // Filling the input again leaves only one empty input in the next round, so the alert can
        // name no other. The email comes last, so "Qualcosa" is never sent as an address.
        typeInto(input, "Qualcosa");
    }
    EXPECT_EQ(saves(), 0);
}

TEST_F(Profile, TheBackKeyWaitsWhileTheLayoutComesInAndAfterARefusal) {
    tap("configura_mc", 100);
    // Pressed 100 ms after opening, while the layout is still moving in, the key has no effect.
    back(1000);
    EXPECT_EQ(actualView(), "Gioca_Registrati_ModificaProfilo");
    typeInto("password", secret);
    gateway.refuse<r_User_Single>("updateAll", "errore_generico");
    // After 750 ms the call has gone out and been refused, and the form is on its way back. The
    // back key is ignored until it has settled; the press after that leaves.
    tap("myRegistra_mc", 750);
    back(1000);
    EXPECT_EQ(actualView(), "Gioca_Registrati_ModificaProfilo");
    EXPECT_TRUE(shown("myRegistra_mc"));
    back();
    EXPECT_EQ(actualView(), "DashBoard");
}

TEST_F(Profile, ComesBackAsTypedFromAFailureAndSaysWhenTheServiceWasNotReached) {
    open();
    typeInto("nome", "Nicola");
    typeInto("password", secret);
    const auto typed = texts("myText");
    const std::string unreachable = "Servizio non raggiungibile. Riprova più tardi.";
    // An ended session is told by the app as a whole, not by this form: the journeys of logging in again show it. The
    // service's other refusals without a reason, and its replies that have lost the account, are not the player's to
    // put right.
    const struct {
        const char* name;
        std::function<void()> spoil;
        // False when no reply came from the service at all. Only those failures raise the alert;
        // the others bring the form back without a word.
        bool reached;
    } failures[] = {
        {"lost", [this] { gateway.drop("updateAll"); }, false},
        {"offline", [this] { gateway.setOffline(true); }, false},
        {"fault", [this] { gateway.fault("updateAll"); }, true},
        {"refused", [this] { gateway.refuse<r_User_Single>("updateAll", "errore_generico"); }, true},
        {"empty", [this] { gateway.answer("updateAll", makeRef<r_User_Single>()); }, true},
        {"without id",
         [this] { gateway.alter<r_User_Single>("updateAll", [](r_User_Single& reply) { reply.result->Id = {}; }); },
         true},
        {"without token",
         [this] {
             gateway.alter<r_User_Single>("updateAll", [](r_User_Single& reply) { reply.result->UserSessionID = ""; });
         },
         true},
    };
    for (const auto& failure : failures) {
        failure.spoil();
        save();
        if (std::string_view(failure.name) == "offline") snapshot("profile-unreachable");
        EXPECT_EQ(dismissAlert(), failure.reached ? "" : unreachable) << failure.name;
        EXPECT_EQ(texts("myText"), typed) << failure.name;
        EXPECT_EQ(live().myUser->nome, "Niccolò") << failure.name;
        // Ends the "offline" case, so that the cases after it reach the service again.
        gateway.setOffline(false);
    }
    gateway.restore("updateAll");
    // Nothing has been typed since the failures began, so this save succeeds with the very texts
    // that the form kept through them.
    save();
    back();
    EXPECT_EQ(actualView(), "DashBoard");
    EXPECT_EQ(stored()->myUser->nome, "Nicola");
}

TEST_F(Profile, AReplyAfterTheBackKeyIsStoredAndShowsNothing) {
    open();
    typeInto("nome", "Nicola");
    typeInto("password", secret);
    // The hold has to be in place before the save, since the gateway otherwise answers at once and
    // the back key would come after the reply.
    gateway.hold("updateAll");
    save();
    back(100);
    gateway.release("updateAll");
    wait(1500);
    EXPECT_EQ(actualView(), "DashBoard");
    EXPECT_EQ(stored()->myUser->nome, "Nicola");
}

TEST_F(Profile, TheNextKeyPassesOverTheReadOnlyInputsAndEndsAtThePassword) {
    // Without an address and a phone number the inputs show their labels, which makes it visible
    // that the typed "1" did not get into the read-only cell.
    live().myUser->geoname_address = nullptr;
    live().myUser->mobileInfo = {};
    open();
    EXPECT_EQ(text("citta"), "Città");
    tap("cell");
    driver().type("1");
    EXPECT_EQ(text("cell"), "Cellulare (es.: +331442215)");

    typeInto("citta", "Bari");
    // From the city the key skips cell and nickname to reach the email, then goes to the password.
    // After that no input has the focus, which focused() reports as "".
    for (const char* next : {"email", "password", ""}) {
        driver().key(DriverKey::Next);
        EXPECT_EQ(focused(), next);
    }
}

TEST_F(Profile, TheInputsHideUnderTheOverlaysAndTakeNoKeysThere) {
    open();
    for (const char* key : {"help_mc", "myTerminiECondizioni_mc", "myChiSiamo_mc"}) {
        tap("nome");
        tap(key);
        EXPECT_FALSE(shown("myText")) << key;
        EXPECT_THAT(text("titolo_txt"), testing::Not(testing::AnyOf("", testing::HasSubstr("IDS_")))) << key;
        // The input was focused before the overlay opened, so this key would end up in the name if
        // the focus had outlived the overlay.
        driver().type("x");
        back();
        EXPECT_EQ(text("nome/myText"), "Niccolò") << key;
    }
}

}  // namespace
}  // namespace quorvo
