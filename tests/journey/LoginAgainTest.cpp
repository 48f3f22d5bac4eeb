#include "support/app/PlayerTest.h"

namespace quorvo {
namespace {

using testing::SizeIs;

constexpr const char* endedText =
    "Il tuo accesso è scaduto: forse la password è stata cambiata su un altro dispositivo. Accedi di nuovo.";
constexpr const char* access = "Gioca_RegistratiHome";
constexpr const char* resultScreen = "Gioca_NuovaPartita_ConclusioneSettimanale";
constexpr const char* publishButton = "myGioca_NuovaPartita_ConclusioneSettimanale_PubblicaESalva_mc";
constexpr const char* upload = "aggiornaClassificaAdUtenteSettimanaleV2";
constexpr const char* setUp = "Gioca_ConfiguraAllenamentoSettimanale";
constexpr const char* gamesPlayed = "partiteGiocate_txt";
constexpr const char* standing = "posizioneInClassifica_txt";

/// A registered player whose password has been changed on another phone, which has ended the session of this one.
class LoginAgain : public PlayerTest {
protected:
    LoginAgain() { beRegistered(); }

    /// From the home screen to the result of a game, before the session ends.
    void playToTheResult() {
        openSection("A");
        tap("Gioca/check_mc[0]", 100);
        tap("Gioca/registrati_mc", 3500);
        tap("myGiocaBottone_mc", 3000);
        for (int question = 1; question <= 20; ++question) {
            tap("A_mc", 2500);
            tap("chiudi_adv_mc", 2200);
        }
        ASSERT_EQ(activeView(), resultScreen);
    }

    /// The alert of an ended session has been shown, and the access screen has opened under it with the account's
    /// address written in.
    void expectToldAndAskedToLogIn() {
        EXPECT_EQ(alert(), endedText);
        tap("alert/ok", 50);
        EXPECT_EQ(alert(), "");
        EXPECT_TRUE(shown(access));
        EXPECT_EQ(activeView(), access);
        EXPECT_EQ(text(std::string(access) + "/email"), mail);
    }

    void logIn(const std::string& password) {
        typeInto("password", password);
        tap("login_btn", 4200);
    }

    /// The next reply to `call` says that the session has ended; those after it are the service's own.
    template <typename Reply>
    void refuseOnce(const std::string& call) {
        // The gateway may copy what it is handed.
        gateway.alter<Reply>(call, [refuse = std::make_shared<bool>(true)](Reply& reply) {
            if (std::exchange(*refuse, false)) *reply.code = {true, errors::wrongCredentials};
        });
    }

    /// No further alert, and no access screen.
    void expectQuiet() {
        EXPECT_EQ(alert(), "");
        EXPECT_FALSE(shown(access));
    }
};

TEST_F(LoginAgain, TheRefusedPublishGoesThroughAfterTheLogin) {
    playToTheResult();
    const std::string actual = actualView();
    const Text oldToken = live().token;
    changePasswordElsewhere();
    const int games = gamesOnService();

    tap(publishButton);
    EXPECT_EQ(frame(publishButton), 3);
    EXPECT_EQ(frame("esito_mc"), 2);
    snapshot("login-again-alert");
    expectToldAndAskedToLogIn();
    EXPECT_EQ(actualView(), actual);
    snapshot("login-again");

    logIn(secret);
    EXPECT_TRUE(shown("error_mc"));
    EXPECT_EQ(live().token, oldToken);
    logIn(newSecret);
    expectQuiet();
    EXPECT_EQ(activeView(), resultScreen);
    EXPECT_TRUE(live().is_registrato);
    const Text token = live().token;
    EXPECT_NE(token, oldToken);
    EXPECT_EQ(token, live().myUser->UserSessionID);

    // A failure after the login is the connection's again.
    gateway.drop(upload);
    tap(publishButton);
    EXPECT_EQ(frame(publishButton), 3);
    EXPECT_EQ(frame("esito_mc"), 1);
    EXPECT_EQ(alert(), "");
    gateway.restore(upload);
    tap(publishButton, 3000);
    EXPECT_EQ(frame(publishButton), 2);
    EXPECT_EQ(gamesOnService(), games + 1);
    EXPECT_EQ(alert(), "");
    expectNowhere({newSecret, orEmpty(token)});

    launchToHome();
    EXPECT_EQ(live().token, token);
}

TEST_F(LoginAgain, LeftUnansweredItTellsOnceAndTheProfileButtonAsksAgain) {
    playToTheResult();
    changePasswordElsewhere();
    tap(publishButton);
    expectToldAndAskedToLogIn();
    back();
    expectQuiet();
    EXPECT_EQ(activeView(), resultScreen);
    EXPECT_TRUE(live().is_registrato);
    snapshot("login-again-left");

    // The game can only be published from here, so RIPROVA asks for the login again, without a word more.
    tap(publishButton);
    EXPECT_EQ(alert(), "");
    EXPECT_EQ(activeView(), access);
    EXPECT_EQ(text(std::string(access) + "/email"), mail);
    EXPECT_THAT(gateway.calls(upload), SizeIs(1)) << "a game that would be refused is not sent";
    back();
    expectQuiet();
    EXPECT_EQ(activeView(), resultScreen);
    back();
    back();
    back();
    ASSERT_EQ(actualView(), "DashBoard");

    gateway.drop("getGalleryImageByCodiceUnivoco");
    openSection("C");
    passPreview();
    tap("classifica_nazionale_mobile_mc");
    EXPECT_THAT(gateway.calls("getListaClassificheSettimanali"), SizeIs(1));
    wait(100);
    EXPECT_TRUE(shown("NationalPanel/myViewer_mc/fallito_mc")) << "the refused weeks are told as failed, not awaited";
    snapshot("login-again-left-weekly");
    expectQuiet();
    for (int step = 0; step < 4 && actualView() != "DashBoard"; ++step) back();

    tap("configura_mc", 1500);
    EXPECT_EQ(actualView(), "DashBoard");
    EXPECT_EQ(activeView(), access);
    EXPECT_EQ(text(std::string(access) + "/email"), mail);
    EXPECT_EQ(alert(), "");
    back();
    EXPECT_FALSE(shown(access));
    EXPECT_EQ(activeView(), "");
    EXPECT_TRUE(live().is_registrato);

    // The next run knows nothing of it until the service refuses again.
    launchToHome();
    tap("configura_mc", 1500);
    EXPECT_EQ(actualView(), "Gioca_Registrati_ModificaProfilo");
    typeInto("password", newSecret);
    tap("myRegistra_mc", 1500);
    expectToldAndAskedToLogIn();
    EXPECT_EQ(actualView(), "Gioca_Registrati_ModificaProfilo");
}

TEST_F(LoginAgain, AtTheSetUpTheLoginFillsTheStandingAndThePublishedGameStaysOne) {
    playToTheResult();
    tap(publishButton, 3000);
    back();
    back(2500);
    ASSERT_EQ(activeView(), setUp);
    const std::string position = text(standing);
    EXPECT_NE(position, "");
    EXPECT_EQ(text(gamesPlayed), "1");
    changePasswordElsewhere();

    // The menu and the set-up again, whose standing is the first call that the service refuses.
    back(1500);
    tap("Gioca/registrati_mc", 3500);
    expectToldAndAskedToLogIn();
    logIn(newSecret);
    expectQuiet();
    EXPECT_EQ(activeView(), setUp);
    EXPECT_EQ(text(standing), position);
    EXPECT_EQ(text(gamesPlayed), "1");
    snapshot("login-again-set-up");

    // The new session's resynchronisation sends the game back.
    back(1500);
    tap("Gioca/registrati_mc", 3500);
    EXPECT_EQ(activeView(), setUp);
    EXPECT_EQ(text(gamesPlayed), "1");
    EXPECT_THAT(stored()->myPartiteSettimanali, SizeIs(1));
    EXPECT_EQ(gamesOnService(), 1);

    // A file from before holds the service's copy beside the phone's own: it loads as it is, and counts one game.
    const auto& own = *live().myPartiteSettimanali.front();
    live().myPartiteSettimanali.push_back(makeRef<i_MobilePartiteSettimanali_Partita>(
        {.Id = "copia", .UserId = live().myUser->Id, .data_partita = own.data_partita, .risposte = own.risposte}));
    app().flushDatabase();
    launchToHome();
    openSection("A");
    tap("Gioca/check_mc[0]", 100);
    tap("Gioca/registrati_mc", 3500);
    EXPECT_EQ(text(gamesPlayed), "1");
    EXPECT_THAT(stored()->myPartiteSettimanali, SizeIs(2));
}

TEST_F(LoginAgain, FromTheRankingsTheLoginBringsTheWeeklyRanking) {
    changePasswordElsewhere();
    gateway.drop("getGalleryImageByCodiceUnivoco");
    openSection("C");
    passPreview();
    expectToldAndAskedToLogIn();
    logIn(newSecret);
    expectQuiet();
    tap("classifica_nazionale_mobile_mc");
    EXPECT_FALSE(shown("NationalPanel/myViewer_mc/fallito_mc"));
    EXPECT_TRUE(shown("NationalPanel/ClassificheMobileSettimanali_Viewer_Item"));
    EXPECT_EQ(text("NationalPanel/tuaPosizioneAttuale_mc/nickname_txt"), "non hai mai giocato");
    snapshot("login-again-weekly");
}

TEST_F(LoginAgain, TheTabThatWasRefusedShowsItsRankingAfterTheLogin) {
    gateway.drop("getGalleryImageByCodiceUnivoco");
    openSection("C");
    passPreview();
    tap("classifica_nazionale_mobile_mc");
    ASSERT_TRUE(shown("NationalPanel/ClassificheMobileSettimanali_Viewer_Item"));
    changePasswordElsewhere();
    tap("cat3");
    expectToldAndAskedToLogIn();
    EXPECT_TRUE(shown("NationalPanel/myViewer_mc/fallito_mc"));
    logIn(newSecret);
    expectQuiet();
    EXPECT_EQ(frame("cat3"), 2);
    EXPECT_EQ(text("NationalPanel/titolo_txt"), "Professionisti");
    EXPECT_FALSE(shown("NationalPanel/myViewer_mc/fallito_mc"));
    EXPECT_EQ(gateway.calls("getClassificaSettimanaleV2").back().argument<double>(6), 3);
}

TEST_F(LoginAgain, ARefusalThatArrivesAfterTheLoginIsAskedAgainAtOnce) {
    constexpr const char* ranking = "getClassificaSettimanaleV2";
    const auto asked = [this](int categoria) {
        const auto calls = gateway.calls(ranking);
        return std::count_if(calls.begin(), calls.end(),
                             [categoria](const auto& call) { return call.template argument<double>(6) == categoria; });
    };
    gateway.drop("getGalleryImageByCodiceUnivoco");
    openSection("C");
    passPreview();
    tap("classifica_nazionale_mobile_mc");
    changePasswordElsewhere();
    gateway.hold(ranking);
    tap("cat3");
    // The favourites' weeks are refused first, and open the login.
    tap("preferiti_cerchio_mc");
    expectToldAndAskedToLogIn();
    logIn(newSecret);
    EXPECT_EQ(asked(3), 1);
    gateway.release(ranking);
    wait(500);
    EXPECT_EQ(asked(3), 2);
    tap("nazionale_cerchio_mc");
    EXPECT_FALSE(shown("NationalPanel/myViewer_mc/fallito_mc"));
    EXPECT_EQ(text("NationalPanel/titolo_txt"), "Professionisti");
}

/// A list that the service refused with the session is asked for again once the player has logged in, and shows what
/// the service holds.
TEST_F(LoginAgain, EachListThatTheSessionLostIsAskedAgainAfterTheLogin) {
    struct Case {
        std::string call;
        std::function<void()> refuse;
        std::function<void()> open;
        /// The list, and one of its rows.
        std::string list, row;
    };
    const std::vector<Case> cases = {
        {"getAllSocialNews", [this] { refuseOnce<r_AllSocialNews>("getAllSocialNews"); }, [this] { openSection("E"); },
         "SocialNews/myViewer_mc", "SocialNews_Viewer_Item"},
        {"getAllPacchetti", [this] { refuseOnce<r_MobilePacchetto>("getAllPacchetti"); },
         [this] {
             openSection("A");
             tap("market_mc", 1500);
         },
         "Gioca_QvMarket/myViewer_mc", "Gioca_QvMarket_Viewer_Item"},
        {"getBonusPerUtenteConnesso", [this] { refuseOnce<r_Mobile_Bonus_User>("getBonusPerUtenteConnesso"); },
         [this] { tap("myBonusPoint_mc"); }, "Gioca_ConfiguraAllenamentoSettimanaleBonus/myViewer_mc",
         "Gioca_ConfiguraAllenamentoSettimanaleBonus_Viewer_Item"},
        {"getGalleryImageByCodiceUnivoco", [this] { refuseOnce<r_GalleryImage>("getGalleryImageByCodiceUnivoco"); },
         [this] { openSection("D"); }, "Gallery/myGalleryViewer_mc", "Gallery_Viewer_Item"},
    };
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.call);
        launchToHome();
        // The bonuses open from the set-up, whose own call must not be the one refused.
        if (refused.call == "getBonusPerUtenteConnesso") {
            openSection("A");
            tap("Gioca/check_mc[0]", 100);
            tap("Gioca/registrati_mc", 3500);
        }
        const std::size_t asked = gateway.calls(refused.call).size();
        refused.refuse();
        refused.open();
        expectToldAndAskedToLogIn();
        EXPECT_EQ(gateway.calls(refused.call).size(), asked + 1);
        logIn(secret);
        expectQuiet();
        EXPECT_EQ(gateway.calls(refused.call).size(), asked + 2);
        EXPECT_FALSE(shown(refused.list + "/fallito_mc"));
        EXPECT_TRUE(shown(refused.row));
        snapshot("login-again-" + refused.call);
    }
}

/// The device's own account, which has no password that a login could take.
class DeviceAccountRefused : public PlayerTest {
protected:
    DeviceAccountRefused() {
        // Refused once, for the account that the device registered in an earlier run.
        launchToHome();
        gateway.alter<r_ListaClassificheSettimanaliMobile>(weeks, [this](auto& reply) {
            if (std::exchange(refuse_, false)) *reply.code = {true, errors::wrongCredentials};
        });
        gateway.drop("getGalleryImageByCodiceUnivoco");
    }

    std::size_t registrations() { return gateway.calls("registraUserTemporaneoWithImei").size(); }
    void refuseTheNextWeeks() { refuse_ = true; }

    static constexpr const char* weeks = "getListaClassificheSettimanali";

private:
    bool refuse_ = true;
};

TEST_F(DeviceAccountRefused, GetsANewAccountWithoutAWordAndTheScreenAsksAgain) {
    const Text refused = live().token;
    const std::size_t before = registrations();
    openSection("C");
    passPreview();
    EXPECT_EQ(alert(), "");
    EXPECT_FALSE(shown(access));
    EXPECT_EQ(registrations(), before + 1);
    EXPECT_NE(live().token, refused);
    EXPECT_NE(orEmpty(live().token), "");
    EXPECT_EQ(live().token, live().myUser->UserSessionID);
    EXPECT_FALSE(live().is_registrato);
    tap("classifica_nazionale_mobile_cerchio_mc");
    EXPECT_THAT(gateway.calls(weeks), SizeIs(2));
    EXPECT_TRUE(shown("NationalPanel/ClassificheMobileSettimanali_Viewer_Item"));
    snapshot("device-account-refused");

    // Once a run: a service that refuses the new account too is not sent one registration after another. The next
    // start registers.
    refuseTheNextWeeks();
    tap("preferiti_cerchio_mc", 2000);
    EXPECT_EQ(alert(), "");
    EXPECT_EQ(registrations(), before + 1);
    EXPECT_EQ(live().token, "");
    launchToHome();
    EXPECT_EQ(registrations(), before + 2);
    EXPECT_NE(orEmpty(live().token), "");
}

/// Each screen that needs the session opens the login at its first refusal, in a run that has had none.
TEST_F(LoginAgain, TheFirstRefusalOfEachScreenOpensTheLogin) {
    struct Case {
        std::string screen;
        std::function<void()> act;
        /// After the access screen has been left: a refused call that says nothing more.
        std::function<void()> goOn = [] {};
    };
    const std::vector<Case> cases = {
        {"first download",
         [this] {
             openSection("A");
             tap("Gioca/check_mc[0]", 100);
             tap("Gioca/registrati_mc", 3500);
         }},
        {"vote",
         [this] {
             openSection("B");
             passPreview();
             tap("TrovaPub_Home_Item[2]");
             passPreview();
             tap("TrovaPub_Home_Regione_Item[1]");
             tap("UI6_mc/UI2_mc/a4");
             tap("audio/a5");
         },
         [this] { tap("audio/a3"); }},
        {"weekly ranking, with its weeks",
         [this] {
             openSection("C");
             passPreview();
         },
         [this] {
             tap("classifica_nazionale_mobile_mc");
             tap("preferiti_cerchio_mc");
         }},
        {"profile",
         [this] {
             tap("configura_mc", 1500);
             typeInto("password", newSecret);
             tap("myRegistra_mc", 1500);
         },
         [this] { tap("myRegistra_mc", 1500); }},
    };
    changePasswordElsewhere();
    // The sponsors' previews ask with the token too. Cut off, they close at once and leave the first refusal to the
    // screens behind them.
    gateway.drop("getGalleryImageByCodiceUnivoco");
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.screen);
        launchToHome();
        refused.act();
        expectToldAndAskedToLogIn();
        snapshot("login-again-over-" + actualView());
        back();
        expectQuiet();
        refused.goOn();
        expectQuiet();
        EXPECT_TRUE(live().is_registrato);
    }
    EXPECT_THAT(gateway.calls("votaLocale"), SizeIs(2));
}

}  // namespace
}  // namespace quorvo
