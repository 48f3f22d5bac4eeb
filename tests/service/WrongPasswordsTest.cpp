#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <chrono>

#include "api/Destinations.h"
#include "service/operations/Operation.h"
#include "service/storage/Nicknames.h"

namespace quorvo::service {
namespace {

using Steady = std::chrono::steady_clock;

constexpr Instant start{1'773'262'800'000};

std::string addressOf(std::size_t number) {
    return "ospite" + std::to_string(number) + "@posta.example";
}

void tryTimes(WrongPasswords& record, const std::string& address, std::size_t times) {
    for (std::size_t time = 0; time < times; ++time) ASSERT_TRUE(record.take(address, start)) << address;
}

TEST(WrongPasswords, HoldAtMostTheirBoundOfAddressesAndLetTheLeastLatelyTriedGoFirst) {
    WrongPasswords record;
    const std::string older = addressOf(0);
    const std::string newer = addressOf(1);
    tryTimes(record, older, WrongPasswords::mostInWindow);
    tryTimes(record, newer, WrongPasswords::mostInWindow);
    for (std::size_t number = 2; number < WrongPasswords::mostAddresses; ++number)
        record.take(addressOf(number), start);
    EXPECT_EQ(record.addresses(), WrongPasswords::mostAddresses);
    // A refused try counts for nothing, but makes its address the latest tried.
    EXPECT_FALSE(record.take(older, start));

    record.take(addressOf(WrongPasswords::mostAddresses), start);
    EXPECT_EQ(record.addresses(), WrongPasswords::mostAddresses);
    EXPECT_TRUE(record.take(newer, start)) << "the least lately tried is let go";
    EXPECT_FALSE(record.take(older, start));
}

TEST(WrongPasswords, ATryCostsTheSameHoweverManyAddressesAreHeld) {
    WrongPasswords record;
    std::size_t next = 0;
    // The best of a few rounds, so that a busy machine weighs little.
    const auto bestRound = [&] {
        constexpr std::size_t triesInRound = 4096;
        auto best = Steady::duration::max();
        for (int round = 0; round < 3; ++round) {
            const auto began = Steady::now();
            for (std::size_t tried = 0; tried < triesInRound; ++tried) record.take(addressOf(next++), start);
            best = std::min(best, Steady::now() - began);
        }
        return best;
    };
    const auto few = bestRound();
    while (next < 2 * WrongPasswords::mostAddresses) record.take(addressOf(next++), start);
    const auto full = bestRound();
    // Held in memory that no cache keeps, a try takes some more time, but not a time that grows with the addresses.
    EXPECT_LT(full, 10 * few) << std::chrono::duration<double, std::milli>(few).count() << " ms, then "
                              << std::chrono::duration<double, std::milli>(full).count() << " ms";
}

TEST(WrongPasswords, ATryGivenBackCountsForNothingUnlessTheAddressWasForgottenMeanwhile) {
    WrongPasswords record;
    const std::string address = addressOf(0);
    std::vector<WrongPasswords::Try> tries;
    for (std::size_t time = 0; time < WrongPasswords::mostInWindow; ++time)
        tries.push_back(*record.take(address, start));
    EXPECT_FALSE(record.take(address, start));
    record.giveBack(tries.back());
    EXPECT_TRUE(record.take(address, start));

    record.forget(address);
    tryTimes(record, address, WrongPasswords::mostInWindow);
    record.giveBack(tries.front());
    EXPECT_FALSE(record.take(address, start)) << "a try from before the right password took one of those after";
}

/// An account operation run as the gateway runs it, with a database that only `aside` lets go.
struct Login : testing::Test {
    Login() {
        addAccountOperations(operations);
        context.aside = [this](const std::function<void()>& work) {
            EXPECT_EQ(record.addresses(), addressesWhenLetGo) << "the record changed while the database was held";
            work();
            addressesWhenLetGo = record.addresses();
        };
    }

    /// The envelope's error code, or "" for a success.
    std::string run(const std::string& method, const std::vector<amf::Value>& arguments) {
        const auto operation = std::find_if(operations.begin(), operations.end(), [&](const Operation& offered) {
            return offered.target == std::string(destinations::user) + "." + method;
        });
        try {
            operation->run(context, arguments);
            return "";
        } catch (const Refusal& refusal) {
            return refusal.code;
        }
    }

    std::string logIn(const std::string& email, const std::string& password) {
        return run("loginUserTemporaneo", toValues(email, password, ""));
    }

    QTemporaryDir folder;
    Database database{folder.filePath("service.sqlite").toStdString()};
    WrongPasswords record;
    Nicknames nicknames;
    Operations operations;
    Context context{
        .database = database,
        .catalogue = []() -> const questions::Catalogue& { throw std::logic_error("no catalogue here"); },
        .now = start,
        .session = {},
        .wrongPasswords = record,
        .nicknames = nicknames,
    };
    std::size_t addressesWhenLetGo = 0;
};

TEST_F(Login, UsesTheRecordOfWrongPasswordsOnlyWhileTheDatabaseIsLetGo) {
    ASSERT_EQ(run("registraUser", toValues("ada@posta.example", "segretissima", "Ada", "Prova", "Ada", 0.0, "Verona",
                                           0.0, 0.0, "banco", "+000123", 2.0, "", "", "")),
              "");
    struct Row {
        const char* email;
        const char* password;
        const char* code;
        std::size_t addressesAfter;
    };
    for (const Row row : {
             Row{"nessuno@posta.example", "segretissima", "username_password_non_valida", 1},
             Row{"ada@posta.example", "sbagliata", "username_password_non_valida", 2},
             Row{"ada@posta.example", "segretissima", "", 1},
         }) {
        EXPECT_EQ(logIn(row.email, row.password), row.code) << row.email << " " << row.password;
        EXPECT_EQ(record.addresses(), row.addressesAfter) << row.email << " " << row.password;
        EXPECT_EQ(record.addresses(), addressesWhenLetGo) << "the record changed after the database was held again";
    }
}

}  // namespace
}  // namespace quorvo::service
