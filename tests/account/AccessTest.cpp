/*
 * Drives the access panel, with its login and password recovery forms, by taps and typing, against
 * a gateway whose answers the tests alter, hold, drop or refuse. Results are checked on the
 * screen, in the calls sent, in the live database and in the stored one. The order of steps
 * matters: an answer has to be set up before the tap that asks for it.
 */
#include "support/app/PlayerTest.h"

namespace quorvo {
namespace {

using testing::ElementsAre;

// Opens the panel before each test, so a test body starts with the forms on the screen.
class Access : public PlayerTest {
protected:
    Access() { tap("configura_mc", 1500); }

    void logIn(const std::string& password) {
        typeInto("email", mail);
        typeInto("password", password);
        tap("login_btn", 4200);
    }
    void recover(const std::string& email) {
        typeInto("email_recupera", email);
        tap("recupera_btn", 4200);
    }
    // Accepted first, unknown address second, so one comparison also proves that the other notice
    // is hidden.
    std::pair<bool, bool> recoveryNotices() { return {shown("ok_dimenticata_mc"), shown("error_dimenticata_mc")}; }
};

TEST_F(Access, LogsInAfterARefusalAndStaysLoggedIn) {
    const Ref<i_User> account = openAccount();
    // Copied before the login, which replaces the user and the token in the live database.
    const std::string deviceAccount = orEmpty(live().myUser->Id);
    const Text deviceToken = live().token;
    EXPECT_THAT(texts("myText"), ElementsAre("Email", "Password", "Email"));
    snapshot("access");
    logIn("sbagliata");
    EXPECT_TRUE(shown("error_mc"));
    EXPECT_EQ(text("email"), mail);
    EXPECT_FALSE(live().is_registrato);
    snapshot("access-refused");

    // Makes the service send the password back. The empty password checked below then shows that
    // the app drops it, not that it never came.
    gateway.alter<r_User_Single>("loginUserTemporaneo", [](r_User_Single& reply) { reply.result->password = secret; });
    logIn(secret);
    // The third argument is the id of the account that the device had before the login.
    EXPECT_THAT(sent("loginUserTemporaneo", {0, 1, 2}), ElementsAre(mail, secret, deviceAccount));
    EXPECT_EQ(activeView(), "Gioca");
    EXPECT_FALSE(shown("Gioca_RegistratiHome"));
    EXPECT_EQ(live().myUser->password, "");
    const Text token = live().token;
    EXPECT_EQ(token, live().myUser->UserSessionID);
    EXPECT_NE(token, deviceToken);
    expectNowhere({secret, "sbagliata", orEmpty(token)});

    // The token is blanked in the database file, so finding it again after a new launch shows that
    // it came back from the credential storage.
    launchToHome();
    EXPECT_EQ(live().token, token);
    EXPECT_EQ(live().myUser->Id, account->Id);
    tap("configura_mc");
    EXPECT_EQ(text("nickname"), "Gufo");
}

TEST_F(Access, SendsOneCallWhenThePanelIsCentredAndNoneWithAnInputUnfilled) {
    // Three taps with an input unfilled: no email for the recovery, no password for the login,
    // then a password equal to the field's own label, which counts as unfilled too.
    tap("recupera_btn", 2500);
    typeInto("email", mail);
    tap("login_btn", 2500);
    typeInto("password", "Password");
    tap("login_btn", 2500);
    EXPECT_TRUE(gateway.calls("passwordDimenticataByEmail").empty());

    // With no account on the device, the login has to send an empty text for the device's id, as
    // checked below.
    live().myUser = nullptr;
    gateway.hold("loginUserTemporaneo");
    typeInto("password", secret);
    const double restingX = driver().get("email/myText").area.x;
    tap("login_btn", 600);
    // The panel is already moving left while no call has gone out. The second tap comes during
    // that movement and must not add a call of its own.
    EXPECT_LT(driver().get("email/myText").area.x, restingX - 10);
    tap("login_btn", 1250);
    EXPECT_TRUE(gateway.calls("loginUserTemporaneo").empty());
    wait(3000);
    // Counts the calls of the whole test, so it covers the earlier taps with unfilled inputs as
    // well.
    EXPECT_EQ(gateway.calls("loginUserTemporaneo").size(), 1);
    EXPECT_THAT(sent("loginUserTemporaneo", {2}), ElementsAre(""));
    EXPECT_NEAR(driver().get("Gioca_Registrati_CheckRegistrazione").area.centre().x, stage().width() / 2.0, 1);
    EXPECT_EQ(activeView(), "Gioca_RegistratiHome");
    snapshot("access-waiting");
}

TEST_F(Access, ALoginThatFailsWithoutAReasonShowsAndStoresNothing) {
    openAccount();
    // Keeps the reference itself, so the check in the loop proves that the user record was not
    // even replaced by an equal one.
    const Ref<i_User> deviceAccount = live().myUser;
    for (const auto& spoil : silentFailures<r_User_Single>("loginUserTemporaneo")) {
        spoil();
        logIn(secret);
        EXPECT_FALSE(shown("error_mc"));
        EXPECT_FALSE(live().is_registrato);
        EXPECT_EQ(live().myUser, deviceAccount);
    }
    // The same login now succeeds, so the failures before it were due to the spoilt answers and
    // did not block later attempts.
    gateway.restore("loginUserTemporaneo");
    logIn(secret);
    EXPECT_TRUE(stored()->is_registrato);
}

TEST_F(Access, TheRecoveryNoticesFollowTheLastAnswerThatTheyUnderstand) {
    openAccount();
    recover("nessuno@example.org");
    EXPECT_EQ(recoveryNotices(), std::pair(false, true));
    snapshot("access-recovery-unknown");
    recover(mail);
    EXPECT_EQ(recoveryNotices(), std::pair(true, false));
    EXPECT_EQ(gateway.calls("passwordDimenticataByEmail").back().argument<int>(1), 0);
    snapshot("access-recovery-accepted");

    // Neither a lost answer nor a general error says anything about the address, so the notice of
    // the last accepted recovery has to stay.
    gateway.drop("passwordDimenticataByEmail");
    recover("nessuno@example.org");
    gateway.refuse<RisultatoBoolean>("passwordDimenticataByEmail", "errore_generico");
    recover("nessuno@example.org");
    EXPECT_EQ(recoveryNotices(), std::pair(true, false));
    gateway.restore("passwordDimenticataByEmail");
    recover("nessuno@example.org");
    EXPECT_EQ(recoveryNotices(), std::pair(false, true));
}

TEST_F(Access, ALoginAnsweredAfterTheBackKeyIsStillStored) {
    openAccount();
    // Held before the login, so that the panel is closed while the call is still waiting for its
    // answer.
    gateway.hold("loginUserTemporaneo");
    logIn(secret);
    back(400);
    EXPECT_FALSE(shown("login_btn"));
    wait(1000);
    gateway.release("loginUserTemporaneo");
    wait(1000);
    // Reads the stored database: closing the panel must not cancel the saving of the login.
    EXPECT_TRUE(stored()->is_registrato);
    EXPECT_EQ(activeView(), "Gioca");
    EXPECT_TRUE(shown("market_mc"));
}

TEST_F(Access, TheBackKeyWalksFromTheFormToTheHomeScreen) {
    tap("registrati_btn");
    for (const char* view : {"Gioca_Registrati", "Gioca_RegistratiHome", "Gioca"}) {
        EXPECT_EQ(activeView(), view);
        tap("help_mc");
        EXPECT_THAT(text("HelpPage/descrizione_txt"), testing::SizeIs(testing::Gt(100))) << view;
        // The first step back closes the help page, the second leaves the view for the next one in
        // the list. After the last view this ends on the dashboard.
        back();
        back();
    }
    EXPECT_EQ(actualView(), "DashBoard");
}

}  // namespace
}  // namespace quorvo
