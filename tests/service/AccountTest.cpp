/*
 * Checks registration, login, profile changes and password limits against a running service, with
 * each Phone acting as a device that has its own account and session. Calls return an error code,
 * and the empty string means success. Where no password is passed, the steps use "segretissima",
 * so tests name one only to change it or get it wrong. Time is moved by hand with advance, so the
 * ten minutes of the lock take no real time.
 */
#include <fstream>
#include <thread>

#include "ServiceTest.h"
#include "amf/Remoting.h"
#include "api/Destinations.h"
#include "loopback/RawClient.h"
#include "service/storage/Secrets.h"

namespace quorvo {
namespace {

using Accounts = ServiceTest;
using testing::HasSubstr;
using testing::Not;

TEST_F(Accounts, RegistrationAndLoginCarryTheGamesOfTheDeviceOver) {
    phone.publish(game(12, 6000));
    // The town is matched without regard to case, leading space or what follows the comma, and is
    // stored in its own spelling, "Forlì".
    ASSERT_EQ(phone.signUp("Ada", "ada@posta.example", " FORLÌ, Italia"), "");
    EXPECT_EQ(phone.account->geoname_address->line1, "Forlì");
    EXPECT_EQ(phone.account->mobileInfo.front()->cellulare, "+000123");
    // The account comes back to the device, but the password must not come with it.
    EXPECT_EQ(orEmpty(phone.account->password), "");
    EXPECT_EQ(phone.position()->result->classifica.get(0)->numero_partite, 1);

    // What follows must work from what the service has stored, not from what it held in memory.
    restart();
    Phone tablet(context());
    tablet.registerDevice();
    // The tablet plays before it logs in, so this game belongs to the device's own temporary
    // account. The login adds it to Ada's, and the count seen from the phone goes from 1 to 2.
    tablet.publish(game(14, 6000));
    ASSERT_EQ(tablet.logIn("Ada@Posta.example"), "");
    EXPECT_EQ(tablet.account->Id, phone.account->Id);
    EXPECT_NE(tablet.account->UserSessionID, phone.account->UserSessionID);
    EXPECT_EQ(phone.position()->result->classifica.get(0)->numero_partite, 2);
}

TEST_F(Accounts, NobodyTakesOverTheGamesOfARegisteredPlayer) {
    phone.signUp("Ada", "ada@posta.example");
    phone.publish(game(12, 6000));
    Phone thief(context());
    // The device claims the id of a registered player. The registration itself succeeds, but it
    // must bring no games along: the new player has no standing and Ada keeps hers.
    thief.account->Id = phone.account->Id;
    ASSERT_EQ(thief.signUp("Bea", "bea@posta.example"), "");
    EXPECT_EQ(thief.position()->errorCode(), "not_in_game");
    EXPECT_FALSE(phone.position()->failed());
}

TEST_F(Accounts, EachMistakeHasItsCode) {
    // The quote and the SQL must be kept as plain text. The second registration with the same
    // string then finds it taken, which also shows that the table is still there.
    const std::string nickname = "Ada'); DROP TABLE accounts; --";
    ASSERT_EQ(phone.signUp(nickname, "ada@posta.example"), "");
    Phone other(context());
    EXPECT_EQ(other.signUp(nickname, "bea@posta.example"), "nickname_gia_esistente");
    // Nobody registers this name in the test, yet it must count as taken.
    EXPECT_EQ(other.signUp("lupodimare", "bea@posta.example"), "nickname_gia_esistente");
    EXPECT_EQ(other.signUp("Bea", "ADA@posta.example"), "email_gia_esistente");
    EXPECT_EQ(other.signUp("Bea", "bea@posta.example", "Atlantide"), "place_not_found");
    EXPECT_EQ(other.signUp(" ", "bea@posta.example"), "dati_non_validi");
    // A wrong password, an unknown address and empty fields all get the same code.
    EXPECT_EQ(other.logIn("ada@posta.example", "Segretissima"), "username_password_non_valida");
    EXPECT_EQ(other.logIn("bea@posta.example"), "username_password_non_valida");
    EXPECT_EQ(other.logIn("", ""), "username_password_non_valida");
    EXPECT_EQ(ASK(other, RisultatoBoolean, user.passwordDimenticataByEmail("bea@posta.example", 0, reply))->errorCode(),
              "email_not_found");
    EXPECT_TRUE(ASK(other, RisultatoBoolean, user.passwordDimenticataByEmail("ada@posta.example", 0, reply))->result);
}

TEST_F(Accounts, AProfileUpdateChangesTheLoginAndKeepsTheSession) {
    const auto update = [this](const char* email, const char* nickname, const char* town) {
        return ASK(phone, r_User_Single, user.updateAll(email, "nuova", "Adele", "Prova", nickname, 0, town, reply));
    };
    // The device has only its temporary account at this point, which has no profile to update.
    EXPECT_EQ(update("ada@posta.example", "Ada", "Roma")->errorCode(), "not_registered");
    phone.signUp("Ada", "ada@posta.example");
    Phone other(context());
    other.signUp("Bea", "bea@posta.example");
    EXPECT_EQ(update("bea@posta.example", "Ada", "Roma")->errorCode(), "email_gia_esistente");
    EXPECT_EQ(update("ada@posta.example", "Bea", "Roma")->errorCode(), "nickname_gia_esistente");
    EXPECT_EQ(update("ada@posta.example", "Ada", "Atlantide")->errorCode(), "place_not_found");

    // The nickname is Ada's own and must not count as taken. Address and password change in one
    // step while the session stays valid; afterwards the new address opens only with the new
    // password.
    const Ref<i_User> saved = update("adele@posta.example", "Ada", "Roma")->result;
    EXPECT_EQ(saved->nome, "Adele");
    EXPECT_EQ(saved->geoname_address->line1, "Roma");
    EXPECT_EQ(saved->UserSessionID, phone.account->UserSessionID);
    EXPECT_EQ(other.logIn("adele@posta.example"), "username_password_non_valida");
    EXPECT_EQ(other.logIn("adele@posta.example", "nuova"), "");
}

TEST_F(Accounts, ANewPasswordEndsEveryOtherSessionOfTheAccount) {
    const auto update = [](Phone& device, const char* password) {
        return ASK(device, r_User_Single,
                   user.updateAll("ada@posta.example", password, "Ada", "Prova", "Ada", 0, "Verona", reply))
            ->errorCode();
    };
    // A game is needed for the later position check, since a player without one gets an error
    // whatever the session.
    phone.publish(game(12, 6000));
    phone.signUp("Ada", "ada@posta.example");
    Phone laptop(context());
    Phone tablet(context());
    ASSERT_EQ(laptop.logIn("ada@posta.example"), "");
    ASSERT_EQ(tablet.logIn("ada@posta.example"), "");

    // The same password again is no change.
    EXPECT_EQ(update(tablet, "segretissima"), "");
    // The laptop's session still works after the tablet has sent the unchanged password, so that
    // update ended nothing.
    EXPECT_EQ(update(laptop, "segretissima"), "");

    EXPECT_EQ(update(tablet, "nuova"), "");
    // The session that registered the account ends like the one that logged in; only the tablet,
    // which made the change, goes on.
    for (Phone* ended : {&phone, &laptop}) {
        EXPECT_EQ(update(*ended, "di-nuovo"), "credenziali_non_valide");
        EXPECT_EQ(ended->position()->errorCode(), "credenziali_non_valide");
    }
    EXPECT_EQ(update(tablet, "nuova"), "");
    EXPECT_FALSE(tablet.position()->failed());
    // The ended device comes back by logging in with the new password, which gives it a session
    // that can update again.
    EXPECT_EQ(laptop.logIn("ada@posta.example", "nuova"), "");
    EXPECT_EQ(update(laptop, "nuova"), "");
}

TEST_F(Accounts, GuessingAPasswordIsHeldBackForTenMinutesAfterTenWrongOnes) {
    phone.signUp("Ada", "ada@posta.example");
    Phone guesser(context());
    const auto guess = [&guesser](int times) {
        for (int time = 0; time < times; ++time) {
            // The wrong tries spell the address in capitals and the right ones do not, so both
            // must count for the same account.
            ASSERT_EQ(guesser.logIn("ADA@posta.example", "x"), "username_password_non_valida");
        }
    };
    // The right password forgets the wrong ones before it.
    for (int round = 0; round < 2; ++round) {
        // Two rounds make 18 wrong tries in all. Were the count not cleared by the login between
        // them, the second round would reach ten and its right password would be refused.
        guess(9);
        ASSERT_EQ(guesser.logIn("ada@posta.example"), "");
    }
    guess(10);

    // While the address is held back even the right password gets the code of a wrong one.
    EXPECT_EQ(guesser.logIn("ada@posta.example"), "username_password_non_valida");
    EXPECT_EQ(phone.signUp("Bea", "bea@posta.example"), "");
    EXPECT_EQ(guesser.logIn("bea@posta.example"), "") << "another address is not held back";
    // One millisecond short of the 600,000 the right password is still refused, and one more lets
    // it in. The refused tries in between therefore do not make the wait longer.
    advance(10 * 60 * 1000 - 1);
    EXPECT_EQ(guesser.logIn("ada@posta.example"), "username_password_non_valida");
    advance(1);
    EXPECT_EQ(guesser.logIn("ada@posta.example"), "");
}

TEST_F(Accounts, WrongPasswordsSentAtOnceCostNoMoreChecksThanTheyWouldOneByOne) {
    struct Row {
        int guesses;
        bool atOnce;
    };
    for (const Row row : {Row{64, false}, Row{16, true}, Row{64, true}}) {
        // Each row has an address of its own, so its count of wrong tries starts from zero;
        // "insieme" keeps the two rows of 64 apart.
        const std::string email =
            "ada" + std::to_string(row.guesses) + (row.atOnce ? "insieme" : "") + "@posta.example";
        Phone player(context());
        ASSERT_EQ(player.signUp("Ada" + std::to_string(row.guesses) + (row.atOnce ? "i" : ""), email), "");
        // The counter keeps running across rows, so only the difference is compared.
        const std::uint64_t checksBefore = service::passwordsChecked();
        if (row.atOnce) {
            amf::Request request;
            request.calls.push_back(
                {std::string(destinations::user) + ".loginUserTemporaneo", "/1", toValues(email, "sbagliata", "")});
            const Bytes packet = amf::encodeRequest(request);
            const std::string sent = postRequest(std::string(packet.begin(), packet.end()));
            std::vector<RawClient> guessers;
            // All the requests are sent before the first reply is read, so the service has them
            // open together. A count made only after each check would let more than ten through.
            for (int guess = 0; guess < row.guesses; ++guess) guessers.emplace_back(port()).send(sent);
            for (RawClient& guesser : guessers) {
                EXPECT_THAT(guesser.readToEnd(RawClient::Clock::now() + std::chrono::seconds(60)),
                            HasSubstr("username_password_non_valida"));
            }
        } else {
            Phone guesser(context());
            for (int guess = 0; guess < row.guesses; ++guess) ASSERT_NE(guesser.logIn(email, "sbagliata"), "");
        }
        EXPECT_EQ(service::passwordsChecked() - checksBefore, 10) << row.guesses << (row.atOnce ? " at once" : "");
        EXPECT_EQ(player.logIn(email), "username_password_non_valida") << "the guesses are still counted";
    }
}

TEST_F(Accounts, TheFilesHoldNoPasswordAndNoToken) {
    phone.signUp("Ada", "ada@posta.example");
    std::ostringstream files;
    for (const auto& file : std::filesystem::directory_iterator(settings().dataDir))
        files << std::ifstream(file.path()).rdbuf();
    // Proves that the files were really read; without it the two checks below would also pass on
    // empty text.
    ASSERT_THAT(files.str(), HasSubstr("ada@posta.example"));
    EXPECT_THAT(files.str(), Not(HasSubstr("segretissima")));
    EXPECT_THAT(files.str(), Not(HasSubstr(orEmpty(phone.account->UserSessionID))));
}

}  // namespace
}  // namespace quorvo
