#pragma once

#include "shell/QuorvoMobile.h"
#include "support/app/AppTest.h"

namespace quorvo {

/// Another phone of the same player, on the same service, with the session of `token`. It lives for a few calls, as
/// long as the app that it talks through.
struct OtherPhone {
    explicit OtherPhone(std::string token = "")
        : token(std::move(token)),
          context{.http = stage().http(),
                  .clock = device().clock,
                  .gatewayUrl = app().configuration.weborbUrl(),
                  .developerToken = app().configuration.token_developer,
                  .servicePassword = app().configuration.servicePassword,
                  .sessionToken = [this] { return this->token; }} {}

    std::string token;
    ServiceContext context;
    User user{context};
    Client client{context};
};

/// The app at its home screen, and a player who may open an account in it.
class PlayerTest : public AppTest {
protected:
    static constexpr const char* mail = "nicco@example.org";
    static constexpr const char* secret = "perché-no-71";
    static constexpr const char* newSecret = "cambiata-su-un-altro-99";

    PlayerTest() { launchToHome(); }

    /// Opens an account at the service; the app knows nothing of it.
    Ref<i_User> openAccount(const std::string& email = mail, const std::string& nickname = "Gufo") {
        Ref<i_User> account;
        app().myUser.registraUser(email, secret, "Niccolò", "De Rossi", nickname, 0, "Verona", 0, 0, "1", "+39045123",
                                  2, "", "", {}, {app(), [&](const auto& reply) { account = reply->result; }});
        wait(50);
        return account;
    }

    /// Restarts the app as that of a registered player.
    void beRegistered() {
        live().myUser = openAccount();
        live().token = live().myUser->UserSessionID;
        live().is_registrato = true;
        app().flushDatabase();
        launchToHome();
    }

    /// Logs in on another phone and changes the password there, which ends every other session of the account. The
    /// other phone stays logged in.
    void changePasswordElsewhere() {
        OtherPhone phone;
        phone.user.loginUserTemporaneo(mail, secret, "", {app(), [&phone](const Ref<r_User_Single>& reply) {
                                                              phone.token = orEmpty(reply->account()->UserSessionID);
                                                          }});
        wait(50);
        ASSERT_FALSE(phone.token.empty());
        bool changed = false;
        phone.user.updateAll(mail, newSecret, "Niccolò", "De Rossi", "Gufo", 0, "Verona",
                             {app(), [&changed](const Ref<r_User_Single>& reply) { changed = !reply->failed(); }});
        wait(50);
        ASSERT_TRUE(changed);
        otherToken_ = phone.token;
    }

    /// The games of the week that the service holds for the player, as the other phone sees them.
    int gamesOnService() {
        int games = -1;
        const Instant now = device().clock.now();
        OtherPhone phone(otherToken_);
        phone.client.getPosizioneInClassificaSettimanale(
            now, now, std::nullopt, {app(), [&games](const Ref<r_ClassificaMobileSingle>& reply) {
                                         games = reply->result && !reply->result->classifica.empty()
                                                     ? reply->result->classifica[0]->numero_partite
                                                     : 0;
                                     }});
        wait(50);
        return games;
    }

    void fillRegistration() {
        typeInto("nome", "Niccolò");
        typeInto("cognome", "De Rossi");
        typeInto("citta", "Forlì");
        typeInto("cell", "+39045123");
        typeInto("nickname", "Gufo");
        typeInto("email", mail);
        typeInto("password", secret);
    }

    void expectNowhere(const std::vector<std::string>& secrets) {
        for (const std::string& text : secrets) {
            EXPECT_EQ(storedBytes().find(text), std::string::npos) << text << " is in the database file";
            EXPECT_EQ(log.find(text), std::string::npos) << text << " is in the log";
        }
    }

    /// The ways in which a call fails without saying why; for an account, also a reply that has lost its id or its
    /// session's token on the way, after the service has done what was asked.
    template <typename Reply>
    std::vector<std::function<void()>> silentFailures(const std::string& method) {
        std::vector<std::function<void()>> failures{[=, this] { gateway.drop(method); },
                                                    [=, this] { gateway.fault(method); },
                                                    [=, this] { gateway.refuse<Reply>(method, "errore_generico"); },
                                                    [=, this] { gateway.answer(method, makeRef<Reply>()); }};
        if constexpr (std::is_same_v<Reply, r_User_Single>) {
            failures.push_back([=, this] {
                gateway.alter<r_User_Single>(method, [](r_User_Single& reply) {
                    if (reply.result) reply.result->Id = std::nullopt;
                });
            });
            failures.push_back([=, this] {
                gateway.alter<r_User_Single>(method, [](r_User_Single& reply) {
                    if (reply.result) reply.result->UserSessionID = "";
                });
            });
        }
        return failures;
    }

    /// The arguments of the latest call, as texts; "null" for one without a value.
    std::vector<std::string> sent(std::string_view method, const std::vector<std::size_t>& indices) {
        const Gateway::Call call = gateway.calls(method).at(gateway.calls(method).size() - 1);
        std::vector<std::string> texts;
        texts.reserve(indices.size());
        for (const std::size_t index : indices) texts.push_back(call.argument<Text>(index).value_or("null"));
        return texts;
    }

private:
    std::string otherToken_;
};

}  // namespace quorvo
