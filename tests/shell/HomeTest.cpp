/*
 * Drives the app through its start and its home screen: intro, help and about pages, the sliding
 * keypad, sound and the device's own sheets. The `Home` tests launch the app, act through the
 * driver or the back key, and then read what is shown, which track plays and whether the app has
 * ended. Many waits are set closely around the moment at which something changes.
 */
#include "platform/Dialogs.h"
#include "platform/SocialNetwork.h"
#include "shell/HelpPage.h"
#include "shell/QuorvoMobile.h"
#include "support/app/AppTest.h"

namespace quorvo {
namespace {

using testing::HasSubstr;
using Home = AppTest;

TEST_F(Home, TheIntroPlaysToItsEndAndIgnoresTheBackKey) {
    launch();
    back(2900);
    snapshot("intro");
    wait(600);
    EXPECT_TRUE(shown("IntroMovie"));
    EXPECT_EQ(driver().state().track, "SoundBase_Intro");
    EXPECT_FALSE(driver().state().exited);

    // The intro ends within these 120 ms. Its track still has to fade out, so the home's track is
    // looked for only after another 500 ms.
    wait(120);
    EXPECT_EQ(actualView(), "DashBoard");
    EXPECT_FALSE(shown("IntroMovie"));
    wait(500);
    EXPECT_EQ(driver().state().track, "SoundBase_PulsDashBoard");
    EXPECT_EQ(text("selettore_txt"), "P.  71");
    EXPECT_THAT(log, HasSubstr("page view DashBoard\n"));
    snapshot("home");
}

TEST_F(Home, TheBackKeyClosesHelpThenAboutThenTheApp) {
    launchToHome();
    tap("DashBoard/help_mc");
    EXPECT_EQ(text("HelpPage/titolo_txt"), "La tastiera iniziale");
    snapshot("help");
    EXPECT_THROW(driver().tap("DashBoard/A"), DriveError);
    app().openChiSiamo();
    snapshot("about");

    // Help was opened first and yet closes first, so the order is fixed and not that of opening.
    back();
    EXPECT_FALSE(shown("HelpPage"));
    EXPECT_TRUE(shown("ChiSiamoPage"));
    back();
    EXPECT_FALSE(shown("ChiSiamoPage"));
    EXPECT_FALSE(driver().state().exited);
    back();
    EXPECT_TRUE(driver().state().exited);
}

TEST_F(Home, TheKeypadFollowsTheFingerAndUncoversTheLogo) {
    launchToHome();
    const Point from = driver().get("DashBoard/E").area.centre();
    driver().press(from);
    driver().move({from.x, from.y - 110});
    // Each frame covers a little more than half of the way that is left: the steps after the first
    // are 24.9, 11.9 and 5.7.
    for (const double expected : {-52.4, -77.3, -89.2, -94.9}) {
        wait(Stage::frameMs);
        EXPECT_NEAR(driver().get("myDashBoard_Pulsantiera").area.y, expected, 0.06);
    }
    EXPECT_FALSE(shown("logo_animazione_mc"));

    driver().move({from.x, from.y * 0.2});
    wait(2000);
    EXPECT_TRUE(shown("logo_animazione_mc"));
    EXPECT_EQ(frame("logo_animazione_mc"), 90);
    EXPECT_EQ(driver().state().track, "SoundBase_UnIdeaBrumetta");
    snapshot("home-logo");

    // Far below the stage, so that the keypad comes to rest at its lowest place, where `y` is half
    // its width.
    driver().move({from.x, 9000});
    wait(1000);
    const Rect keypad = driver().get("myDashBoard_Pulsantiera").area;
    EXPECT_NEAR(keypad.y, keypad.width / 2, 0.01);
    EXPECT_FALSE(shown("logo_animazione_mc"));
    EXPECT_EQ(driver().state().track, "SoundBase_PulsDashBoard");
}

TEST_F(Home, AHeldButtonSelectsNothingAndATapNamesItsSection) {
    launchToHome();
    const Point key = driver().get("DashBoard/D").area.centre();
    // After 520 ms the press is no longer a tap; the long wait that follows gives a late selection
    // time to show.
    driver().press(key);
    wait(520);
    driver().release(key);
    wait(2000);
    EXPECT_EQ(text("selettore_txt"), "P.  71");

    tap("DashBoard/D", 600);
    EXPECT_EQ(text("selettore_txt"), text("DashBoard/D/titolo_txt"));
    EXPECT_EQ(text("selettore_txt"), "GALLERY");
    EXPECT_THAT(driver().sounds(), testing::Contains("Sound_Avanti"));
}

TEST_F(Home, SoundStaysOffAfterARestartAndSilencesTheEffects) {
    launchToHome();
    tap("soundicon_mc");
    launchToHome();
    EXPECT_EQ(frame("soundicon_mc"), 2);
    tap("DashBoard/D", 100);
    EXPECT_THAT(driver().sounds(), testing::Not(testing::Contains("Sound_Avanti")));
}

TEST_F(Home, TheDevicesSheetsTakeTypingAndTheBackKeyFirst) {
    launchToHome();
    Owner listener;
    SocialProfile profile;
    device().social.profilesReceived.connect(listener, [&](const auto& profiles) { profile = profiles.at(0); });
    device().social.authenticate("basic_info");
    // The name is split at its first space, so the last name keeps both its words.
    typeInto("social_login/name", "Niccolò De Rossi");
    driver().key(DriverKey::Next);
    driver().type("nicco@example.org");
    snapshot("social-login");
    tap("social_login/ok");
    device().social.requestMyProfile();
    wait(100);
    EXPECT_EQ(profile.first_name, "Niccolò");
    EXPECT_EQ(profile.last_name, "De Rossi");
    EXPECT_EQ(profile.email, "nicco@example.org");
    EXPECT_EQ(profile.hometown, std::nullopt);

    device().dialogs.showProgress("Dadu Quorvo", "Scaricamento in corso...");
    device().dialogs.alert("Quorvo Mobile", "Nome obbligatorio");
    // One press closes one sheet, the alert before the progress, and the app itself must not end.
    back();
    EXPECT_EQ(alert(), "");
    EXPECT_TRUE(shown("progress"));
    back();
    EXPECT_FALSE(shown("progress"));
    EXPECT_FALSE(driver().state().exited);
}

TEST(HelpText, GrowsWithTheDensity) {
    for (const auto& [dpi, size] : {std::pair{72, 13}, {73, 14}, {230, 14}, {231, 15}, {430, 16}, {431, 17}}) {
        EXPECT_EQ(helpTextSize(dpi), size) << dpi;
    }
}

}  // namespace
}  // namespace quorvo
