/*
 * Drives the registration of a new player, either through the typed form or through a social
 * network's profile that fills the form and sends it by itself. The form names the first input at
 * fault and sends nothing until that is put right. Then registraUser goes out, and its reply
 * either becomes the stored account or brings the form back as it was. The tests watch the
 * arguments sent, the alerts, the views and the storage, with the gateway altering, refusing or
 * holding replies.
 */
#include "platform/SocialNetwork.h"
#include "support/app/PlayerTest.h"

namespace quorvo {
namespace {

using testing::ElementsAre;

const std::string nicknameNote =
    " Attenzione il Nickname non è sostituibile e non possono essercene due con lo stesso nome";

class Registration : public PlayerTest {
protected:
    // Opens the screen that offers both ways in; a test then taps registrati_btn for the plain
    // form or facebook_mc for the social one.
    Registration() { tap("configura_mc", 1500); }

    // The 4200 ms outlast four steps of 1 s: the layout leaving, the wait panel coming, the same
    // panel leaving after the reply, and the success panel coming.
    void send() { tap("myRegistra_mc", 4200); }
    std::size_t registrations() { return gateway.calls("registraUser").size(); }
    std::string dismissAlert() {
        std::string message = alert();
        if (!message.empty()) tap("alert/ok", 50);
        return message;
    }
    void logInToTheNetwork(const std::string& name, const std::string& email) {
        tap("facebook_mc");
        typeInto("social_login/name", name);
        typeInto("social_login/mail", email);
        typeInto("social_login/town", "Verona");
        tap("social_login/ok", 4300);
    }
};

TEST_F(Registration, SendsWhatWasTypedAndStoresTheAccountWithoutItsSecrets) {
    // Read before sending, because the call carries the id of the account held until then, while
    // the reply puts the registered account in its place.
    const std::string deviceAccount = orEmpty(live().myUser->Id);
    // The reply echoes the password, so the empty one expected further down shows that it was
    // dropped on arrival.
    gateway.alter<r_User_Single>("registraUser", [](r_User_Single& reply) { reply.result->password = secret; });
    tap("registrati_btn");
    snapshot("registration");
    fillRegistration();
    snapshot("registration-filled");
    tap("myRegistra_mc", 200);
    // Presses again 200 ms after the first press; a single registration must result.
    send();
    EXPECT_EQ(registrations(), 1);
    // Positions 13 and 14 belong to the social profile, its id and its token. A typed registration
    // sends "" and the word "null" there.
    EXPECT_THAT(sent("registraUser", {0, 1, 2, 3, 4, 6, 9, 10, 12, 13, 14}),
                ElementsAre(mail, secret, "Niccolò", "De Rossi", "Gufo", "Forlì", orEmpty(live().IMEI), "+39045123",
                            deviceAccount, "", "null"));
    EXPECT_EQ(gateway.calls("registraUser").back().argument<double>(11), 2);
    EXPECT_TRUE(stored()->is_registrato);
    EXPECT_EQ(live().myUser->password, "");
    EXPECT_EQ(live().token, live().myUser->UserSessionID);
    expectNowhere({secret, orEmpty(live().token)});
    snapshot("registration-done");

    back(100);
    // The second key falls into the leaving that the first one started. It must neither bring back
    // a panel nor keep the way from ending at "Gioca".
    back(250);
    EXPECT_FALSE(shown("myRegistra_mc") || shown("Gioca_Registrati_CheckRegistrazione"));
    wait(1000);
    EXPECT_EQ(activeView(), "Gioca");
    EXPECT_TRUE(shown("market_mc"));
}

TEST_F(Registration, NamesTheFirstInputThatIsNotAsItShouldBe) {
    tap("registrati_btn");
    const std::vector<std::array<std::string, 3>> steps{
        {"Nome obbligatorio", "nome", "Nome"},
        {"Nome obbligatorio", "nome", "Ada"},
        {"Cognome obbligatorio", "cognome", "Neri"},
        {"Città obbligatoria", "citta", "Bari"},
        {"Cellulare obbligatorio", "cell", "non ce l'ho"},
        {"Nickname obbligatorio." + nicknameNote, "nickname", "Gufo"},
        {"Email obbligatoria", "email", "ada@Example.org"},
        {"Email non corretta", "email", "ada@example.org"},
        {"Password non corretta", "password", "x"},
    };
    for (const auto& [message, input, typed] : steps) {
        tap("myRegistra_mc", 50);
        if (input == "nickname") snapshot("registration-alert");
        EXPECT_EQ(dismissAlert(), message);
        typeInto(input, typed);
    }
    EXPECT_EQ(registrations(), 0);
    send();
    EXPECT_TRUE(live().is_registrato);
}

TEST_F(Registration, TheNextKeyMovesOnFromMoreThanTwoCharacters) {
    tap("registrati_btn");
    // "Lì" has two characters, though three bytes in UTF-8, so the first Next stays put and "a"
    // makes it "Lìa". The following ones move on input by input. The password is the last, so
    // after "abc" the key leads nowhere and "d" is added to it.
    typeInto("nome", "Lì");
    for (const char* typed : {"a", "Neri", "Bari", "333", "Gufo", mail, "abc", "d"}) {
        driver().key(DriverKey::Next);
        driver().type(typed);
    }
    send();
    EXPECT_THAT(sent("registraUser", {2, 3, 6, 10, 4, 0, 1}),
                ElementsAre("Lìa", "Neri", "Bari", "333", "Gufo", mail, "abcd"));
}

TEST_F(Registration, ComesBackAsItWasFromEveryFailure) {
    // The existing account holds the nickname and the email that fillRegistration() types, so the
    // service refuses first the one and then the other.
    openAccount();
    tap("registrati_btn");
    fillRegistration();
    send();
    EXPECT_EQ(dismissAlert(), "Nickname già esistente." + nicknameNote);
    typeInto("nickname", "Civetta");
    send();
    EXPECT_EQ(dismissAlert(), "Email già esistente");
    typeInto("email", "altra@example.org");
    typeInto("citta", "Atlantide");
    send();
    EXPECT_EQ(dismissAlert(), "Città non trovata");

    typeInto("citta", "Bari");
    // A spoiled reply may come after the service has registered the player, who then needs another nickname.
    auto freshNickname = [this, count = 0]() mutable {
        const std::string nickname = "Civetta" + std::to_string(++count);
        typeInto("nickname", nickname);
        typeInto("email", nickname + "@example.org");
        return nickname;
    };
    // These failures raise no alert and leave the player unregistered; only the form's return
    // shows that the call is over.
    for (const auto& spoil : silentFailures<r_User_Single>("registraUser")) {
        spoil();
        freshNickname();
        send();
        EXPECT_EQ(alert(), "");
        EXPECT_FALSE(live().is_registrato);
    }
    gateway.restore("registraUser");
    // The last spoiled attempt may have used up its nickname and email too, so the good one also
    // needs new ones.
    const std::string nickname = freshNickname();
    send();
    EXPECT_EQ(stored()->myUser->nickname, nickname);
}

TEST_F(Registration, AReplyAfterTheBackKeyIsStoredAndShowsNothing) {
    tap("registrati_btn");
    fillRegistration();
    gateway.hold("registraUser");
    // On return the call is out and its reply held back, with the wait panel still showing.
    send();
    back(100);
    gateway.release("registraUser");
    wait(3000);
    EXPECT_TRUE(stored()->is_registrato);
    EXPECT_EQ(activeView(), "Gioca_RegistratiHome");
    EXPECT_FALSE(shown("myTornaIndietro_mc"));
}

TEST_F(Registration, ASocialProfileRegistersWithoutAPress) {
    logInToTheNetwork("Ada Neri", "ADA@EXAMPLE.ORG");
    const std::string token = device().social.accessToken();
    // The network gives no password and no phone number: the password sent is a number of one to
    // six digits, and the phone stays empty. The name is split into "Ada" and "Neri", and serves
    // whole as the nickname.
    EXPECT_THAT(sent("registraUser", {0, 1, 2, 3, 4, 6, 10, 13, 14}),
                ElementsAre("ADA@EXAMPLE.ORG", testing::MatchesRegex("[0-9]{1,6}"), "Ada", "Neri", "Ada Neri", "Verona",
                            "", testing::MatchesRegex("[0-9]+"), token));
    EXPECT_TRUE(stored()->is_registrato);
    expectNowhere({token, orEmpty(live().token)});
    tap("myTornaIndietro_mc");
    EXPECT_EQ(activeView(), "Gioca");
}

TEST_F(Registration, TheCityOfASocialProfileIsItsHometownOrElseItsLocation) {
    // The refusal keeps the player unregistered, so that one profile after another can be
    // delivered to the same screen.
    gateway.refuse<r_User_Single>("registraUser", "place_not_found");
    tap("facebook_mc");
    tap("social_login/cancel");
    device().social.profilesReceived({});
    // Hometown, location and the city expected in the call: Pisa wins over Bari, Bari serves
    // alone, and with neither the input's label "Città" is sent.
    const std::vector<std::array<Text, 3>> places{
        {{{}, {}, "Città"}}, {{{}, "Bari", "Bari"}}, {{"Pisa", "Bari", "Pisa"}}};
    for (const auto& [hometown, location, address] : places) {
        device().social.profilesReceived({{"7", "Ada", "Neri", mail, hometown, location}});
        wait(4200);
        EXPECT_THAT(sent("registraUser", {6}), ElementsAre(address));
        EXPECT_EQ(dismissAlert(), "Città non trovata");
        EXPECT_FALSE(shown("myRegistra_mc"));
    }
    snapshot("registration-social-refused");
}

TEST_F(Registration, AnIncompleteSocialProfileLeavesTheFormToThePlayer) {
    logInToTheNetwork("Ada Neri", "");
    // Without an email the profile is not sent. What is known fills the form, and the rest shows
    // its labels.
    EXPECT_EQ(registrations(), 0);
    // The session is open now, so a second try asks for no login.
    back();
    tap("facebook_mc");
    EXPECT_FALSE(shown("social_login"));
    EXPECT_THAT(texts("myText"),
                ElementsAre("Ada", "Neri", "Verona", "Cellulare (es.: +331442215)", "Ada Neri", "Email", "Password"));
    fillRegistration();
    send();
    EXPECT_TRUE(live().is_registrato);
}

TEST_F(Registration, AClosedFormHearsNoSocialEventAndTheNextOneIsPlain) {
    tap("facebook_mc");
    back();
    EXPECT_FALSE(shown("myRegistra_mc"));
    snapshot("registration-social-cancelled");
    back(50);
    // The form stops listening as it leaves, not at the end of the movement: 50 ms after the key
    // both events are already without a listener.
    EXPECT_FALSE(device().social.loggedIn.heard() || device().social.profilesReceived.heard());
    wait(1000);
    tap("registrati_btn");
    EXPECT_TRUE(shown("myRegistra_mc"));
    EXPECT_FALSE(shown("social_login"));
}

}  // namespace
}  // namespace quorvo
