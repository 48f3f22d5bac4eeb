#pragma once

#include <cmath>
#include <numbers>

#include "support/app/AppTest.h"

namespace quorvo {

/// The app with the steps that lead from the home screen to a game.
class PlayTest : public AppTest {
protected:
    static constexpr const char* setUpView = "Gioca_ConfiguraAllenamentoSettimanale";

    /// Puts a pack among the installed ones, ready for the next opening of the menu. Its questions are the first of
    /// the seed under new ids, "<id>-0" and so on: `unseen` new ones, then `seen` others.
    static Ref<i_MobilePacchetto> installPack(const std::string& id, int unseen, int seen = 0);

    /// From the home screen.
    void openMenu() { openSection("A"); }
    /// The card at that place among those in sight; 0 is the archive's.
    void tick(int card) { tap("Gioca/check_mc[" + std::to_string(card) + "]", 100); }
    /// Presses the menu's play button and waits for the end of the download.
    void download() { tap("Gioca/registrati_mc", 3500); }
    /// From the home screen, with those cards ticked.
    void openSetUp(std::initializer_list<int> cards = {0}) {
        openMenu();
        for (const int card : cards) tick(card);
        download();
    }

    /// The point of the dial's ring that stands for so many new questions.
    Point onRing(double unseen) {
        const Rect ring = driver().get("cerchio_centrale_mc").area;
        const double angle = (-120.65 + 245.92 * unseen / 20) * std::numbers::pi / 180;
        return {ring.centre().x + ring.width / 2 * std::sin(angle), ring.centre().y - ring.width / 2 * std::cos(angle)};
    }
    /// Drags the handle, and waits until the play button has settled.
    void turnDial(double unseen) {
        driver().press(driver().get("selettore_domande_mc").area.centre());
        driver().move(onRing(unseen));
        driver().release(onRing(unseen));
        wait(400);
    }
    /// The game is started 600 ms after the press.
    void pressPlay(double thenMs = 700) { tap("myGiocaBottone_mc", thenMs); }
};

}  // namespace quorvo
