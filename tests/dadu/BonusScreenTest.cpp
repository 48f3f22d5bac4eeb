/*
 * Plays through the weekly bonus screen against a scripted gateway: nothing won, some bonuses won,
 * a failed call, and a single card filled directly. Replies are altered, held or faulted before
 * the tap that opens the screen, since that tap is what makes the call. The tests then read texts,
 * opacity and icon frames from the stage and keep snapshots along the way.
 */
#include <QImage>

#include "dadu/PlayTest.h"
#include "dadu/bonus/Gioca_ConfiguraAllenamentoSettimanaleBonus_Viewer_Item.h"
#include "shell/QuorvoMobile.h"

namespace quorvo {
namespace {

constexpr const char* getBonuses = "getBonusPerUtenteConnesso";
const std::string card = "Gioca_ConfiguraAllenamentoSettimanaleBonus_Viewer_Item";

class BonusScreen : public PlayTest {
protected:
    // Each test starts on the set-up screen, from which the bonus button is tapped.
    void SetUp() override {
        launchToHome();
        openSetUp();
    }
};

TEST_F(BonusScreen, FadesWhatIsNotWonAndSharesWhatIs) {
    tap("myBonusPoint_mc");
    EXPECT_EQ(text("UI2_mc/punti_txt"), "+0");
    EXPECT_DOUBLE_EQ(alpha("myCondividi"), 0.3);
    snapshot("bonus-none");
    tap("myCondividi");
    // No sheet lies over the screen to take the key.
    back();
    EXPECT_EQ(activeView(), setUpView);

    gateway.alter<r_Mobile_Bonus_User>(getBonuses, [](r_Mobile_Bonus_User& reply) {
        // Bonuses 0 and 3 of the full list are won, so card 0 is opaque while card 1 stays at 0.4.
        for (const int won : {0, 3})
            reply.result.push_back(makeRef<i_Mobile_Bonus_User>({.bonus = reply.resultTotal[won]}));
        // A won entry without a definition is sent too: it matches no card and must not upset the
        // others.
        reply.result.push_back(makeRef<i_Mobile_Bonus_User>());
        reply.punti_totali = 2000;
    });
    tap("myBonusPoint_mc");
    EXPECT_EQ(text("UI2_mc/punti_txt"), "+2000");
    EXPECT_EQ(alpha(card + "[0]"), 1);
    EXPECT_DOUBLE_EQ(alpha(card + "[1]"), 0.4);
    EXPECT_EQ(text(card + "[1]/punti_txt"), "+2500 Pt Bonus");
    EXPECT_EQ(text(card + "[1]/n_txt"), "15");
    EXPECT_EQ(std::get<std::string>(driver().get(card + "[3]/icone_mc").frame), "velocita_1");
    snapshot("bonus");
    drag("myViewer_mc", 0, -400 * stage().scale());
    EXPECT_THAT(texts("titolo_txt"), testing::Contains("Filotto"));
    snapshot("bonus-scrolled");

    // The nickname is set before the sheet opens, because the shared sentence begins with it.
    live().myUser->nickname = "civetta";
    tap("myCondividi");
    tap("Sheet/ok");
    EXPECT_FALSE(shown("Sheet"));
    tap("myCondividi");
    EXPECT_EQ(text("Sheet/description"),
              "civetta ha appena conquistato un nuovo BONUS per la Sfida di questa Settimana");
    snapshot("bonus-share");
}

TEST_F(BonusScreen, CardsScrolledUnderTheHeaderDoNotShowThroughIt) {
    // Takes a picture of the stage and keeps its top 50 units, multiplied by the scale to get
    // pixels.
    const auto header = [this] {
        const std::string file = *options.dataDir / "shot.png";
        driver().shot(file);
        return QImage(file.c_str()).copy(0, 0, stage().width(), static_cast<int>(50 * stage().scale()));
    };
    tap("myBonusPoint_mc");
    const QImage before = header();
    // Two null images compare as equal, so without this check a shot that could not be loaded
    // would let the test pass.
    ASSERT_FALSE(before.isNull());
    drag("myViewer_mc", 0, -55 * stage().scale());
    EXPECT_TRUE(header() == before);
}

TEST_F(BonusScreen, AFailedCallStillOffersTheWayBack) {
    // The call is held as well as faulted: holding it keeps the loading state on show, and the
    // release below lets the failure arrive.
    gateway.hold(getBonuses);
    gateway.fault(getBonuses);
    tap("myBonusPoint_mc");
    EXPECT_TRUE(shown("caricamento_mc"));
    EXPECT_FALSE(shown("UI2_mc"));
    snapshot("bonus-loading");

    gateway.release(getBonuses);
    wait(100);
    EXPECT_TRUE(shown("fallito_mc"));
    snapshot("bonus-failed");
    tap("UI2_mc/myBack_btn");
    EXPECT_EQ(activeView(), setUpView);
    back();
    EXPECT_EQ(activeView(), "Gioca");
}

TEST_F(BonusScreen, AWonCardShowsThePointsReachedWithTheIconOfItsDefinition) {
    // The definition has level 1 for 50 points, while the condition reached is level 3 for 80. The
    // card must take its points from the condition and its icon from the definition, hence +80
    // with velocita_1.
    const auto definition = makeRef<i_Mobile_Bonus>({.codice_univoco = "velocita"});
    definition->condition = {makeRef<i_Mobile_Bonus_Condition>({.level = 1, .punti = 50})};
    auto& won = stage().content().add<Gioca_ConfiguraAllenamentoSettimanaleBonus_Viewer_Item>();
    won.setDataForConcludiPartita(
        stage().width(),
        {.bonus = definition, .condition = makeRef<i_Mobile_Bonus_Condition>({.level = 3, .punti = 80})});
    EXPECT_EQ(text(card + "/punti_txt"), "+80 Pt Bonus");
    EXPECT_EQ(std::get<std::string>(driver().get(card + "/icone_mc").frame), "velocita_1");

    // The same card is filled again with neither bonus nor condition, and must fall back to zero
    // points instead of keeping the 80.
    won.setDataForConcludiPartita(stage().width(), {});
    EXPECT_EQ(text(card + "/punti_txt"), "+0 Pt Bonus");
}

}  // namespace
}  // namespace quorvo
