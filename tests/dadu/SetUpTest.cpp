#include "dadu/PlayTest.h"

namespace quorvo {
namespace {

using SetUpScreen = PlayTest;

TEST_F(SetUpScreen, Look) {
    launchToHome();
    installPack("a", 60);
    openMenu();
    tick(0);
    snapshot("menu");
    tick(1);
    tap("Gioca/registrati_mc", 950);
    snapshot("download");
    wait(3000);
    EXPECT_EQ(activeView(), setUpView);
    snapshot("setup");
    turnDial(7);
    snapshot("setup-turned");
    tap("myBonusPoint_mc");
    snapshot("bonus");
    back();
    pressPlay(2000);
    snapshot("game");
}

}  // namespace
}  // namespace quorvo
