#include <fstream>

#include "dadu/GameTest.h"

namespace quorvo {
namespace {

const std::string memoriaPiena =
    "La memoria del telefono è piena: i progressi del gioco non vengono salvati. Libera un po' di spazio.";

/// A folder in the place of the file that each write makes first, and with something in it, so that no write of the
/// database gets through and none can clear it away.
class FullMemory : public GameTest {
protected:
    std::filesystem::path obstacle() const { return *options.dataDir / "DaduQuorvo/QuorvoDB_114_008.txt.tmp"; }
    void fill() {
        std::filesystem::create_directory(obstacle());
        std::ofstream(obstacle() / "foto.jpg") << "x";
    }
    void freeUp() { std::filesystem::remove_all(obstacle()); }
};

TEST_F(FullMemory, IsToldOnceAndTheNextGoodWriteKeepsTheGamePublishedMeanwhile) {
    launchToSetUp();
    const std::string before = storedBytes();
    fill();
    startGame();
    answer(true);
    EXPECT_EQ(alert(), memoriaPiena);
    snapshot("memory-full");
    back(0);
    for (int index = 1; index < 20; ++index) {
        nextQuestion();
        answer(true);
        ASSERT_EQ(alert(), "") << "after answer " << index;
    }
    tap("chiudi_adv_mc");
    tap(publishButton);
    EXPECT_EQ(frame(publishButton), 2);
    EXPECT_EQ(alert(), "");
    EXPECT_EQ(storedBytes(), before) << "the old file stays whole";

    // The bonuses, the verdict and the result.
    for (int screen = 0; screen < 3; ++screen) back();
    EXPECT_EQ(text("partiteGiocate_txt"), "1") << "the game is still there in memory";

    freeUp();
    back();
    back();
    ASSERT_EQ(actualView(), "DashBoard");
    tap("soundicon_mc");
    launchToSetUp();
    EXPECT_EQ(text("partiteGiocate_txt"), "1");
    EXPECT_EQ(live().partita_settimanale_miglior_punteggio, stored()->partita_settimanale_miglior_punteggio);
    EXPECT_GT(stored()->partita_settimanale_miglior_punteggio, 0);
    EXPECT_EQ(alert(), "");
}

}  // namespace
}  // namespace quorvo
