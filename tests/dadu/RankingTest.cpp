/*
 * Follows a registered player between the game's screens and the weekly ranking. The fixture
 * registers the player before it opens the set-up, and the test then visits the ranking twice:
 * with no game played, and after a published one, whose row must stand out and whose result must
 * still be there on return.
 */
#include "dadu/GameTest.h"
#include "shell/QuorvoMobile.h"

namespace quorvo {
namespace {

using testing::ElementsAre;

/// The weekly ranking as a registered player meets it from the game's screens.
class GameRanking : public GameTest {
protected:
    GameRanking() {
        launchToHome();
        // ASSERT_TRUE cannot stand in a constructor, but it can in this callback, which returns
        // nothing.
        const auto signIn = [](const Ref<r_User_Single>& reply) {
            ASSERT_TRUE(reply->result) << reply->errorCode();
            live().myUser = reply->result;
            live().token = reply->result->UserSessionID;
            live().is_registrato = true;
        };
        app().myUser.registraUser("ada@example.org", "perché-no-71", "Ada", "Neri", "AdaAlBanco", 0, "Verona", 0, 0,
                                  "1", "+39045123", 2, "", "", {}, {app(), signIn});
        // Lets the reply arrive, so that the set-up opens for a player who is already registered.
        wait(50);
        openSetUp();
    }

    /// The nickname and the points of the highlighted rows in sight.
    std::vector<std::string> highlighted() {
        std::vector<std::string> found;
        for (std::size_t index = 0; index < driver().all("mySfondo_mc").size(); ++index) {
            const std::string row = "ClassificheMobileSettimanali_Viewer_Item[" + std::to_string(index) + "]/";
            // A row that is not highlighted has a fully transparent background.
            if (alpha(row + "mySfondo_mc") == 0) continue;
            found.insert(found.end(), {text(row + "nickname_txt"), text(row + "punti_txt")});
        }
        return found;
    }
};

TEST_F(GameRanking, AGameJustPublishedIsHighlightedAndBackReturnsToItsResult) {
    tap("myOnPosizione_mc");
    EXPECT_EQ(text("nome_classifica_txt"), "Classifica Settimanale Mobile");
    EXPECT_EQ(text("tuaPosizioneAttuale_mc/nickname_txt"), "non hai mai giocato");
    EXPECT_FALSE(shown("live_mc"));
    tap("myBack_btn");
    EXPECT_EQ(activeView(), setUpView);

    playWholeGame(20);
    tap(publishButton);
    // The first back closes the bonuses, the second the verdict that follows them.
    back();
    back();
    const std::string points = text("punti_classifica_txt");
    tap("classifica_mc");
    snapshot("rankings-weekly");
    EXPECT_THAT(highlighted(), ElementsAre("AdaAlBanco", points));
    EXPECT_EQ(text("tuaPosizioneAttuale_mc/nickname_txt"), "AdaAlBanco");
    tap("preferiti_cerchio_mc");
    snapshot("rankings-favourites-from-game");

    // A single back leaves the ranking, even from the favourites.
    back();
    EXPECT_EQ(activeView(), resultScreen);
    EXPECT_EQ(text("punti_classifica_txt"), points);
}

}  // namespace
}  // namespace quorvo
