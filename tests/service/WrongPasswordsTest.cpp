/*
 * Tests how many wrong passwords one address may try, first on a `WrongPasswords` record alone and
 * then through the login that uses it. The record takes up to `mostInWindow` tries for an address
 * and holds at most `mostAddresses` addresses; what it lets go when full decides whether a lock
 * can be pushed out. In the `Login` fixture the `aside` hook checks that the record changes only
 * while the database is let go, so a test that fills the record by itself has to bring
 * `addressesWhenLetGo` up to date.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <chrono>

#include "api/Destinations.h"
#include "service/operations/Operation.h"
#include "service/storage/Nicknames.h"
#include "service/storage/Secrets.h"

namespace quorvo::service {
namespace {

using Steady = std::chrono::steady_clock;

// Time passes only where a test moves it on, so tries made at `start` stay in the window however
// long a test runs.
constexpr Instant start{1'773'262'800'000};

std::string addressOf(std::size_t number) {
    return "ospite" + std::to_string(number) + "@posta.example";
}

void tryTimes(WrongPasswords& record, const std::string& address, std::size_t times, Instant now = start) {
    for (std::size_t time = 0; time < times; ++time) ASSERT_TRUE(record.take(address, now)) << address;
}

/// Whether the address is held: one of its tries is left, and a try beyond it is refused.
bool heldWithOneTryLeft(WrongPasswords& record, const std::string& address, Instant now) {
    // Asking uses up the last try, so after a true answer the address is locked. One that was let
    // go has its whole allowance back: the second take succeeds too, and the answer is false.
    return record.take(address, now) && !record.take(address, now);
}

/// Fills the record with addresses tried once, from `first` on, after those already held.
void fillWithOpenOnes(WrongPasswords& record, std::size_t first, Instant now) {
    // The record's own count ends the loop, so the numbers from `first` on have to be new. With
    // two addresses held and `first` at 2, the last one added is `mostAddresses - 1`, and
    // `mostAddresses` is still unused.
    for (std::size_t number = first; record.addresses() < WrongPasswords::mostAddresses; ++number)
        ASSERT_TRUE(record.take(addressOf(number), now));
}

TEST(WrongPasswords, HoldAtMostTheirBoundOfAddressesAndLetTheLeastLatelyTriedGoFirst) {
    WrongPasswords record;
    const std::string older = addressOf(0);
    const std::string newer = addressOf(1);
    // Both stay two tries short of the bound. The extra try below leaves `older` with one and
    // makes it the latest tried, so `newer` has waited longest when the newcomer needs a place.
    tryTimes(record, older, WrongPasswords::mostInWindow - 2);
    tryTimes(record, newer, WrongPasswords::mostInWindow - 2);
    fillWithOpenOnes(record, 2, start);
    EXPECT_EQ(record.addresses(), WrongPasswords::mostAddresses);
    // Tried again, so the latest tried.
    ASSERT_TRUE(record.take(older, start));

    ASSERT_TRUE(record.take(addressOf(WrongPasswords::mostAddresses), start));
    EXPECT_EQ(record.addresses(), WrongPasswords::mostAddresses);
    EXPECT_TRUE(heldWithOneTryLeft(record, older, start));
    EXPECT_FALSE(heldWithOneTryLeft(record, newer, start)) << "the least lately tried is let go";
}

TEST(WrongPasswords, AnAddressLockedNowIsTheLastToGo) {
    WrongPasswords record;
    const std::string locked = addressOf(0);
    // Tried before all the others, so by the order of tries alone it would go first when the ten
    // newcomers ask for a place. Being locked is what keeps it.
    tryTimes(record, locked, WrongPasswords::mostInWindow);
    fillWithOpenOnes(record, 1, start);
    // Each of these lets one that was tried later go.
    for (std::size_t number = 0; number < 10; ++number)
        ASSERT_TRUE(record.take(addressOf(WrongPasswords::mostAddresses + number), start));
    EXPECT_EQ(record.addresses(), WrongPasswords::mostAddresses);
    EXPECT_FALSE(record.take(locked, start)) << "the lock was let go";
}

TEST(WrongPasswords, WhenEveryAddressIsLockedTheLockThatEndsFirstGoes) {
    WrongPasswords record;
    // Locked last, but since its oldest try is the oldest of all, its lock ends first.
    const std::string endsFirst = addressOf(0);
    // An address is locked until its oldest try leaves the window: for `endsFirst` at `start +
    // windowMs`, for the others 1 ms later. `later` has to lie within the window, or that first
    // try would no longer count.
    const Instant later{start.ms + 60'000};
    tryTimes(record, endsFirst, 1);
    for (std::size_t number = 1; number < WrongPasswords::mostAddresses; ++number)
        tryTimes(record, addressOf(number), WrongPasswords::mostInWindow, Instant{start.ms + 1});
    tryTimes(record, endsFirst, WrongPasswords::mostInWindow - 1, later);
    ASSERT_EQ(record.addresses(), WrongPasswords::mostAddresses);

    ASSERT_TRUE(record.take(addressOf(WrongPasswords::mostAddresses), later));
    EXPECT_EQ(record.addresses(), WrongPasswords::mostAddresses);
    EXPECT_FALSE(record.take(addressOf(1), later)) << "the least lately tried went instead";
    // It had used up its tries, so a take that succeeds shows that it was forgotten.
    EXPECT_TRUE(record.take(endsFirst, later));
}

TEST(WrongPasswords, ATryCostsTheSameHoweverManyAddressesAreHeld) {
    WrongPasswords record;
    std::size_t next = 0;
    // Each address tried until it is locked, so that a try may also lock an address or let a locked one go. The
    // best of a few rounds, so that a busy machine weighs little.
    const auto bestRound = [&] {
        constexpr std::size_t addressesInRound = 512;
        auto best = Steady::duration::max();
        for (int round = 0; round < 3; ++round) {
            const auto began = Steady::now();
            for (std::size_t tried = 0; tried < addressesInRound; ++tried) {
                const std::string address = addressOf(next++);
                for (std::size_t time = 0; time < WrongPasswords::mostInWindow; ++time) record.take(address, start);
            }
            best = std::min(best, Steady::now() - began);
        }
        return best;
    };
    const auto few = bestRound();
    fillWithOpenOnes(record, next, start);
    // Filling used at most `mostAddresses` numbers, so a jump by that many leads to unused ones.
    next += WrongPasswords::mostAddresses;
    const auto fullOfOpenOnes = bestRound();
    // As many locks as there are places. Open addresses go before locked ones, so in the end only
    // locks are held, and newcomers in the next measurement have to push one out.
    for (const std::size_t lockedFrom = next; next < lockedFrom + WrongPasswords::mostAddresses;) {
        const std::string address = addressOf(next++);
        for (std::size_t time = 0; time < WrongPasswords::mostInWindow; ++time) record.take(address, start);
    }
    const auto fullOfLocks = bestRound();
    // Held in memory that no cache keeps, a try takes some more time, but not a time that grows with the addresses.
    const auto ms = [](Steady::duration took) { return std::chrono::duration<double, std::milli>(took).count(); };
    EXPECT_LT(fullOfOpenOnes, 10 * few) << ms(few) << " ms, then " << ms(fullOfOpenOnes) << " ms";
    EXPECT_LT(fullOfLocks, 10 * few) << ms(few) << " ms, then " << ms(fullOfLocks) << " ms";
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

    // After `forget` the same address is locked again by tries of the same instant. Neither
    // address nor time tells the old `Try` from the new ones, so `giveBack` has to know by
    // something else that it no longer counts.
    record.forget(address);
    tryTimes(record, address, WrongPasswords::mostInWindow);
    record.giveBack(tries.front());
    EXPECT_FALSE(record.take(address, start)) << "a try from before the right password took one of those after";
}

/// An account operation run as the gateway runs it, with a database that only `aside` lets go.
struct Login : testing::Test {
    Login() {
        addAccountOperations(operations);
        // A change to the record between two calls of `aside` shows at the start of the second.
        // `meanwhile` runs once, after the work: `std::exchange` clears it before the call.
        context.aside = [this](const std::function<void()>& work) {
            EXPECT_EQ(record.addresses(), addressesWhenLetGo) << "the record changed while the database was held";
            work();
            if (meanwhile) std::exchange(meanwhile, nullptr)();
            addressesWhenLetGo = record.addresses();
        };
    }

    /// The envelope's error code, or "" for a success.
    std::string run(const std::string& method, const std::vector<amf::Value>& arguments) {
        // `method` has to be one that `addAccountOperations` put into the list. Only a `Refusal`
        // becomes a code; another exception leaves `run` and fails the test.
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

    /// The account whose password the tests guess: "segretissima".
    void registerAda() {
        ASSERT_EQ(run("registraUser", toValues("ada@posta.example", "segretissima", "Ada", "Prova", "Ada", 0.0,
                                               "Verona", 0.0, 0.0, "banco", "+000123", 2.0, "", "", "")),
                  "");
    }

    std::string logIn(const std::string& email, const std::string& password) {
        return run("loginUserTemporaneo", toValues(email, password, ""));
    }

    QTemporaryDir folder;
    Database database{folder.filePath("service.sqlite").toStdString()};
    WrongPasswords record;
    Nicknames nicknames;
    Operations operations;
    // Built from the members above it, so it has to stay below them.
    Context context{
        .database = database,
        .catalogue = []() -> const questions::Catalogue& { throw std::logic_error("no catalogue here"); },
        .now = start,
        .session = {},
        .wrongPasswords = record,
        .nicknames = nicknames,
    };
    std::size_t addressesWhenLetGo = 0;
    /// What other calls do the next time that the database is let go.
    std::function<void()> meanwhile;
};

TEST_F(Login, UsesTheRecordOfWrongPasswordsOnlyWhileTheDatabaseIsLetGo) {
    ASSERT_NO_FATAL_FAILURE(registerAda());
    struct Row {
        const char* email;
        const char* password;
        const char* code;
        std::size_t addressesAfter;
    };
    // The rows share one record and run in this order: an unknown address leaves nothing in it,
    // Ada's wrong password leaves one address, and the right one clears it again.
    for (const Row row : {
             Row{"nessuno@posta.example", "segretissima", "username_password_non_valida", 0},
             Row{"ada@posta.example", "sbagliata", "username_password_non_valida", 1},
             Row{"ada@posta.example", "segretissima", "", 0},
         }) {
        EXPECT_EQ(logIn(row.email, row.password), row.code) << row.email << " " << row.password;
        EXPECT_EQ(record.addresses(), row.addressesAfter) << row.email << " " << row.password;
        EXPECT_EQ(record.addresses(), addressesWhenLetGo) << "the record changed after the database was held again";
    }
}

TEST_F(Login, AnAddressThatLeavesItsAccountMeanwhileGivesItsPlaceBack) {
    ASSERT_NO_FATAL_FAILURE(registerAda());
    // Runs once the first work outside the database is done. The login then finds no account under
    // its address, so it has to refuse even the right password, unchecked, and take its try back
    // out of the record.
    meanwhile = [this] { database.run("UPDATE accounts SET email_key = 'ada@altrove.example'"); };
    const std::uint64_t checksBefore = passwordsChecked();
    EXPECT_EQ(logIn("ada@posta.example", "segretissima"), "username_password_non_valida");
    EXPECT_EQ(record.addresses(), 0);
    EXPECT_EQ(passwordsChecked(), checksBefore) << "the password of the address's former account was checked";
}

TEST_F(Login, AMadeUpAddressPushesNoAccountOutOfAFullRecord) {
    ASSERT_NO_FATAL_FAILURE(registerAda());
    // One try short of a lock. If the unknown address below took a place, Ada's would go as the
    // least lately tried, her next wrong try would start a new count, and the right password would
    // be accepted.
    for (std::size_t guess = 1; guess < WrongPasswords::mostInWindow; ++guess)
        ASSERT_EQ(logIn("ada@posta.example", "sbagliata"), "username_password_non_valida");
    // Tried later than Ada's address, as if by other accounts.
    fillWithOpenOnes(record, 0, start);
    // The record was filled outside `aside`, so its count is taken over here; otherwise the next
    // login would fail the check in the hook.
    addressesWhenLetGo = record.addresses();

    EXPECT_EQ(logIn("nessuno@posta.example", "sbagliata"), "username_password_non_valida");
    EXPECT_EQ(logIn("ada@posta.example", "sbagliata"), "username_password_non_valida");
    EXPECT_EQ(logIn("ada@posta.example", "segretissima"), "username_password_non_valida") << "Ada's tries were let go";
}

TEST_F(Login, MadeUpAddressesBeyondTheBoundLeaveAGuessedAccountLocked) {
    ASSERT_NO_FATAL_FAILURE(registerAda());
    for (std::size_t guess = 0; guess < WrongPasswords::mostInWindow; ++guess)
        ASSERT_EQ(logIn("ada@posta.example", "sbagliata"), "username_password_non_valida");
    for (std::size_t number = 0; number <= WrongPasswords::mostAddresses; ++number)
        ASSERT_EQ(logIn(addressOf(number), "sbagliata"), "username_password_non_valida");

    EXPECT_EQ(logIn("ada@posta.example", "segretissima"), "username_password_non_valida");
    // The window is half open: tries made at `start` still count 1 ms before `start + windowMs`,
    // and no longer at it. All were made in one instant, so the whole lock ends at once.
    context.now.ms = start.ms + WrongPasswords::windowMs - 1;
    EXPECT_EQ(logIn("ada@posta.example", "segretissima"), "username_password_non_valida");
    context.now.ms = start.ms + WrongPasswords::windowMs;
    EXPECT_EQ(logIn("ada@posta.example", "segretissima"), "");
}

}  // namespace
}  // namespace quorvo::service
