#include "api/TextLimits.h"
#include "platform/Letters.h"
#include "support/app/PlayerTest.h"

namespace quorvo {
namespace {

/// Every input that the player types into, against the limit that the service sets for its text.
class InputLimit : public PlayerTest {
protected:
    /// One character too many, the last two of four bytes, so that a limit counted in halves of a character would cut
    /// the one that fits in two. What comes first is left as it is, and fills with letters of two bytes.
    static std::string oneTooMany(TextKind kind, const std::string& start = "") {
        std::string text = start;
        while (characterCount(text) + 2 < longestText(kind) + 1) text += "è";
        return text + "🍺🍺";
    }
    /// What is left of it: all but the last character.
    static std::string cut(const std::string& typed) { return typed.substr(0, typed.size() - std::string("🍺").size()); }

    std::string sentLatest(const std::string& method, std::size_t argument) { return sent(method, {argument}).front(); }

    void openRegistration() {
        app().openDashBoard();
        tap("configura_mc", 1500);
        tap("registrati_btn");
        fillRegistration();
    }
    void register_() { tap("myRegistra_mc", 4200); }
};

TEST_F(InputLimit, EveryInputStopsAtTheLimitOfItsText) {
    struct Field {
        const char* name;
        std::function<void()> open;
        const char* input;
        TextKind kind;
        /// Starts the text, where the form would refuse another.
        std::string start;
        std::function<void()> send;
        const char* method;
        std::size_t argument;
    };
    // The service turns every one of them down, so that the form comes back for the next.
    gateway.refuse<r_User_Single>("registraUser", "errore_generico");
    gateway.refuse<r_User_Single>("loginUserTemporaneo", "errore_generico");
    gateway.refuse<r_User_Single>("updateAll", "errore_generico");
    const auto openAccess = [this] {
        app().openDashBoard();
        tap("configura_mc", 1500);
    };
    // A new start, so that the social network asks who the player is again.
    const auto openSocial = [&] {
        launchToHome();
        tap("configura_mc", 1500);
        tap("facebook_mc");
        typeInto("social_login/name", "Ada Neri");
        typeInto("social_login/mail", mail);
        typeInto("social_login/town", "Verona");
    };
    const auto openProfile = [this] {
        app().openDashBoard();
        tap("configura_mc", 1500);
        typeInto("password", secret);
    };
    const auto openRankings = [this] {
        app().openDashBoard();
        openSection("C");
        tap("prosegui_mc");
    };
    const std::function<void()> openRegistration = [this] { this->openRegistration(); };
    const std::function<void()> save = [this] { tap("myRegistra_mc", 1500); };
    const std::function<void()> register_ = [this] { this->register_(); };
    const std::function<void()> logIn = [this] { tap("login_btn", 2500); };
    const std::function<void()> recover = [this] { tap("recupera_btn", 2500); };
    const std::function<void()> signUp = [this] { tap("social_login/ok", 4300); };
    const std::function<void()> nothing = [] {};

    const std::vector<Field> unregistered{
        {"registration", openRegistration, "nome", TextKind::Name, "", register_, "registraUser", 2},
        {"registration", openRegistration, "cognome", TextKind::Name, "", register_, "registraUser", 3},
        {"registration", openRegistration, "citta", TextKind::Town, "", register_, "registraUser", 6},
        {"registration", openRegistration, "cell", TextKind::PhoneNumber, "", register_, "registraUser", 10},
        {"registration", openRegistration, "nickname", TextKind::Nickname, "", register_, "registraUser", 4},
        {"registration", openRegistration, "email", TextKind::Email, mail, register_, "registraUser", 0},
        {"registration", openRegistration, "password", TextKind::Password, "", register_, "registraUser", 1},
        {"access", openAccess, "email", TextKind::Email, "",
         [&] {
             typeInto("password", secret);
             logIn();
         },
         "loginUserTemporaneo", 0},
        {"access",
         [&] {
             openAccess();
             typeInto("email", mail);
         },
         "password", TextKind::Password, "", logIn, "loginUserTemporaneo", 1},
        {"recovery", openAccess, "email_recupera", TextKind::Email, "", recover, "passwordDimenticataByEmail", 0},
        // The whole name makes the nickname.
        {"social", openSocial, "social_login/name", TextKind::Name, "Ada ", signUp, "registraUser", 4},
        {"social", openSocial, "social_login/mail", TextKind::Email, mail, signUp, "registraUser", 0},
        {"social", openSocial, "social_login/town", TextKind::Town, "", signUp, "registraUser", 6},
        {"player search",
         [&] {
             openRankings();
             tap("classifica_nazionale_mobile_mc");
         },
         "NationalPanel/trova_txt", TextKind::Search, "", [&] { tap("trova_mc"); }, "cercaInClassificaV2", 0},
        {"team search",
         [&] {
             openRankings();
             tap("ClassificheMobileSettimanali_Live_Viewer_Item[0]");
         },
         "TeamsPanel/trova_txt", TextKind::Search, "", nothing, "findSquadraByName", 0},
        // Found among the pubs that the app holds, so nothing is sent.
        {"pub search",
         [&] {
             app().openDashBoard();
             openSection("B");
             wait(800);
             if (shown("prosegui_mc")) tap("prosegui_mc");
         },
         "find_txt", TextKind::Search, "", nothing, "", 0},
    };
    const std::vector<Field> registered{
        {"profile", openProfile, "nome", TextKind::Name, "", save, "updateAll", 2},
        {"profile", openProfile, "cognome", TextKind::Name, "", save, "updateAll", 3},
        {"profile", openProfile, "citta", TextKind::Town, "", save, "updateAll", 6},
        {"profile", openProfile, "email", TextKind::Email, "", save, "updateAll", 0},
        {"profile",
         [&] {
             app().openDashBoard();
             tap("configura_mc", 1500);
         },
         "password", TextKind::Password, "", save, "updateAll", 1},
    };

    const auto check = [this](const Field& field) {
        SCOPED_TRACE(std::string(field.name) + " " + field.input);
        field.open();
        const std::string typed = oneTooMany(field.kind, field.start);
        typeInto(field.input, typed);
        EXPECT_EQ(text(field.input), cut(typed));
        // The forms look alike; the searches and the social login each look their own.
        std::string shot = std::string("longest-") + field.name;
        std::replace(shot.begin(), shot.end(), ' ', '-');
        if (shot.ends_with("search") || std::string_view(field.input) == "social_login/name") snapshot(shot);
        field.send();
        if (*field.method) {
            EXPECT_EQ(sentLatest(field.method, field.argument), cut(typed));
        }
    };
    for (const Field& field : unregistered) check(field);
    gateway.restore("registraUser");
    beRegistered();
    for (const Field& field : registered) check(field);
}

TEST_F(InputLimit, APasteStopsBetweenTwoCharacters) {
    openRegistration();
    const std::size_t longest = longestText(TextKind::Name);
    typeInto("nome", "Ada");
    driver().key(DriverKey::Backspace);
    driver().paste(std::string(longest - 3, 'x') + "🍺🍺");
    driver().type("a");
    snapshot("registration-longest-name");
    EXPECT_EQ(text("nome"), "Ad" + std::string(longest - 3, 'x') + "🍺");
}

}  // namespace
}  // namespace quorvo
