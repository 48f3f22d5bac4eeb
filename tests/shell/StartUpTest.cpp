/*
 * Tests what the app does by itself at a start: it registers the device, keeps or drops the stored
 * account and fetches adverts. The gateway can drop, hold or alter a reply. A second
 * `launchToHome` is a restart on the same data folder, so what the app knows then has to come from
 * its files.
 */
#include "shell/QuorvoMobile.h"
#include "support/app/AppTest.h"

namespace quorvo {
namespace {

using testing::HasSubstr;
using testing::Not;
using StartUp = AppTest;

const std::string registration = "registraUserTemporaneoWithImei";

TEST_F(StartUp, TheDeviceRegistersOnceAndKeepsItsTokenOutOfTheFileAndTheLog) {
    launchToHome();
    const std::string token = live().token.value();
    ASSERT_THAT(token, Not(testing::IsEmpty()));
    const auto call = gateway.calls(registration).at(0);
    EXPECT_EQ(stored()->email, call.argument<Text>(0));
    EXPECT_THAT(*call.argument<Text>(1), testing::MatchesRegex("[0-9]{1,14}(\\.[0-9]+)?"));
    EXPECT_EQ(stored()->IMEI, call.argument<Text>(2));

    launchToHome();
    EXPECT_EQ(live().token, token);
    EXPECT_EQ(gateway.calls(registration).size(), 1);
    for (const std::string& secret : {token, *call.argument<Text>(1)}) {
        EXPECT_THAT(storedBytes() + log, Not(HasSubstr(secret)));
    }
}

TEST_F(StartUp, AFailedRegistrationIsTriedAgainAtTheNextStart) {
    gateway.drop(registration);
    launchToHome();
    EXPECT_EQ(live().email, "");
    EXPECT_EQ(live().IMEI, "");

    // An account without its id or its token is of no use, and is not kept.
    for (const auto lacking : {&i_User::Id, &i_User::UserSessionID}) {
        gateway.alter<r_User_Single>(registration, [lacking](r_User_Single& reply) { (*reply.result).*lacking = ""; });
        launchToHome();
        EXPECT_EQ(live().myUser, nullptr);
        EXPECT_EQ(orEmpty(live().token), "");
    }
    // One call for each of the three starts, the dropped one included.
    EXPECT_EQ(gateway.calls(registration).size(), 3);

    gateway.restore(registration);
    launchToHome();
    EXPECT_NE(stored()->myUser, nullptr);
}

TEST_F(StartUp, ALateRegistrationDoesNotReplaceTheAccountOfALogin) {
    gateway.hold(registration);
    launchToHome();
    // The login happens while the registration is still under way; its reply comes at `release`.
    live().token = "of-the-login";
    live().myUser = makeRef<i_User>({.Id = "player"});
    gateway.release(registration);
    EXPECT_EQ(live().token, "of-the-login");
    EXPECT_EQ(live().myUser->Id, "player");
}

TEST_F(StartUp, CredentialsThatCannotBeReadAreNotTakenForANewDevice) {
    launchToHome();
    quit();
    const auto file = *options.dataDir / "credentials";
    ASSERT_TRUE(std::filesystem::remove(file));
    // A folder in the place of the file is there but cannot be read, unlike a missing file, which
    // in the next test means that the credentials are lost.
    std::filesystem::create_directory(file);

    launchToHome();
    EXPECT_EQ(gateway.calls(registration).size(), 1);
}

TEST_F(StartUp, APlayerWhoseCredentialsAreGoneCanLogInAgain) {
    launchToHome();
    live().is_registrato = true;
    // The flag has to be in the stored database before the restart, which then takes it back as
    // the credentials are gone.
    app().flushDatabase();
    ASSERT_TRUE(std::filesystem::remove(*options.dataDir / "credentials"));

    launchToHome();
    EXPECT_FALSE(stored()->is_registrato);
}

TEST_F(StartUp, AdvertsAreFetchedUntilSomeAreStoredAndEveryRequestIsCalledBack) {
    const std::string method = "getAllSpotForMobile";
    launchToHome();
    Owner caller;
    int done = 0;
    const Callback<> count(caller, [&] { ++done; });

    gateway.drop(method);
    app().refreshADV(count);
    wait(50);
    gateway.restore(method);
    app().refreshADV(count);
    wait(50);
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(stored()->myADV.empty());

    // With adverts stored, the gateway is not asked again, and both callbacks come after 1000 ms:
    // not yet at 950, but 50 ms later.
    app().refreshADV(count);
    app().refreshADV(count);
    wait(950);
    EXPECT_EQ(done, 2);
    wait(50);
    EXPECT_EQ(done, 4);
    EXPECT_EQ(gateway.calls(method).size(), 2);
}

}  // namespace
}  // namespace quorvo
