#include "support/app/PlayerTest.h"

namespace quorvo {
namespace {

// The back key pressed at some moment of an account call's wait: it always leaves, and a call that was already sent
// still stores its account, but nothing of the screen that was left comes back.

enum class Screen { Profile, Registration, Login };

struct Moment {
    const char* name;
    Screen screen;
    /// After the press that starts the call.
    double backAfterMs;
    /// The reply comes only once the screen has been left; otherwise it comes at once.
    bool held = false;
    /// The call has gone out before the back key.
    bool sent = false;

    friend void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name; }
};

class BackDuringCall : public PlayerTest, public testing::WithParamInterface<Moment> {
protected:
    const char* method() const {
        switch (GetParam().screen) {
            case Screen::Profile: return "updateAll";
            case Screen::Registration: return "registraUser";
            case Screen::Login: return "loginUserTemporaneo";
        }
        return "";
    }

    /// Opens the screen, fills it in, and returns what starts the call.
    std::string prepare() {
        switch (GetParam().screen) {
            case Screen::Profile:
                beRegistered();
                tap("configura_mc");
                typeInto("nome", "Nicola");
                typeInto("password", secret);
                return "myRegistra_mc";
            case Screen::Registration:
                tap("configura_mc", 1500);
                tap("registrati_btn");
                fillRegistration();
                return "myRegistra_mc";
            case Screen::Login:
                openAccount();
                tap("configura_mc", 1500);
                typeInto("email", mail);
                typeInto("password", secret);
                return "login_btn";
        }
        return "";
    }

    /// Where the back key has led.
    void expectLeft() {
        EXPECT_FALSE(shown("Gioca_Registrati_CheckRegistrazione_OK"));
        EXPECT_FALSE(shown("Gioca_Registrati_CheckRegistrazione"));
        switch (GetParam().screen) {
            case Screen::Profile: EXPECT_EQ(actualView(), "DashBoard"); break;
            case Screen::Registration:
                EXPECT_EQ(activeView(), "Gioca_RegistratiHome");
                EXPECT_TRUE(shown("login_btn"));
                EXPECT_FALSE(shown("Gioca_Registrati"));
                break;
            case Screen::Login:
                EXPECT_EQ(activeView(), "Gioca");
                EXPECT_TRUE(shown("market_mc"));
                EXPECT_FALSE(shown("Gioca_RegistratiHome"));
                break;
        }
    }

    bool stored() {
        const Ref<QuorvoMobileDB> file = PlayerTest::stored();
        return GetParam().screen == Screen::Profile ? file->myUser->nome == "Nicola" : file->is_registrato;
    }
};

TEST_P(BackDuringCall, LeavesAndKeepsOnlyTheAccount) {
    const Moment& moment = GetParam();
    const std::string start = prepare();
    if (moment.held) gateway.hold(method());
    tap(start, moment.backAfterMs);
    EXPECT_EQ(gateway.calls(method()).size(), moment.sent ? 1 : 0);
    back(2500);
    gateway.release(method());
    wait(2500);
    expectLeft();
    EXPECT_EQ(gateway.calls(method()).size(), moment.sent ? 1 : 0);
    EXPECT_EQ(stored(), moment.sent);
}

// The profile's steps take 0.3 s and the others' 1 s: the layout slides out, the wait panel in, the call goes out, and
// after a success the wait panel slides on before the success panel comes.
INSTANTIATE_TEST_SUITE_P(
    Moments, BackDuringCall,
    // name, screen, back after, held, sent
    testing::Values(Moment{"ProfileLayoutLeaving", Screen::Profile, 100},
                    Moment{"ProfilePanelComing", Screen::Profile, 400},
                    Moment{"ProfileCallUnderWay", Screen::Profile, 750, true, true},
                    Moment{"ProfileAnsweredBeforeTheSuccessPanel", Screen::Profile, 750, false, true},
                    Moment{"RegistrationLayoutLeaving", Screen::Registration, 100},
                    Moment{"RegistrationPanelComing", Screen::Registration, 1400},
                    Moment{"RegistrationCallUnderWay", Screen::Registration, 2500, true, true},
                    Moment{"RegistrationAnsweredBeforeTheSuccessPanel", Screen::Registration, 2500, false, true},
                    Moment{"LoginLayoutLeaving", Screen::Login, 100}, Moment{"LoginPanelComing", Screen::Login, 1400},
                    Moment{"LoginCallUnderWay", Screen::Login, 2500, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorvo
