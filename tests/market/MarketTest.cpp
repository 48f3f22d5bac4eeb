/*
 * Plays through the market of question packs, from the list to a pack's page and its install,
 * against a gateway whose replies the tests alter, hold, drop or spoil. enter() opens the section
 * and then the market, which asks for the list; a tap on a card opens the page with the install
 * button. The results are read in three places: on the screen, in the live player data and in the
 * stored copy. A held call has to be released before its reply can show any effect.
 */
#include "support/app/PlayerTest.h"

namespace quorvo {
namespace {

using testing::ElementsAre;

// The values are frame numbers of installa_mc, compared directly with frame(), so their order
// matters: Done is 2, UnderWay 3 and Failed 4.
enum Button { Offered = 1, Done, UnderWay, Failed };

class Market : public PlayerTest {
protected:
    static constexpr auto listCall = "getAllPacchetti";

    void enter() {
        openSection("A");
        tap("market_mc", 1500);
    }
    static std::string card(int index) { return "Gioca_QvMarket_Viewer_Item[" + std::to_string(index) + "]"; }
    std::string packShown() { return text("item_mc/titolo_txt"); }
    std::size_t installs() { return gateway.calls("acquistaPacchetto").size(); }
    // The change is captured by value, so it makes no difference whether the gateway runs it at
    // once or when a later reply is built. What the change itself captures by reference must still
    // be alive then.
    void alterPacks(const std::function<void(RefList<i_MobilePacchetto>&)>& change) {
        gateway.alter<r_MobilePacchetto>(listCall, [change](r_MobilePacchetto& reply) { change(reply.result); });
    }
};

TEST_F(Market, AGuestIsSentToRegisterAndThenInstallsAPack) {
    enter();
    snapshot("market");
    tap(card(0));
    const std::string name = packShown();
    snapshot("market-pack");
    // A guest's tap leads to registration and must not reach the service, hence the count of 0
    // after it.
    tap("installa_mc");
    EXPECT_EQ(activeView(), "Gioca_RegistratiHome");
    EXPECT_EQ(installs(), 0);
    tap("registrati_btn");
    fillRegistration();
    tap("myRegistra_mc", 4200);
    tap("myTornaIndietro_mc");

    tap("market_mc", 1500);
    tap(card(0));
    // The service's reply claims that the first question has been seen. After the relaunch all
    // questions of the pack still have to count as new, so that mark must not be taken over.
    gateway.alter<r_Domanda>("acquistaPacchetto", [](r_Domanda& reply) { reply.result.front()->markSeen(); });
    tap("installa_mc");
    EXPECT_THAT(sent("acquistaPacchetto", {0, 1}), ElementsAre("Animali", orEmpty(live().myUser->Id)));
    EXPECT_EQ(frame("installa_mc"), Done);
    EXPECT_FALSE(shown("progress"));
    snapshot("market-installed");
    // The button is already Done, so another tap sends no second request.
    tap("installa_mc");
    EXPECT_EQ(installs(), 1);
    back();
    EXPECT_EQ(text(card(0) + "/prezzo_txt"), "ACQUISTATO");
    back();
    EXPECT_EQ(activeView(), "Gioca");
    EXPECT_EQ(texts("myViewer_mc/titolo_txt").back(), name);

    // A relaunch shows that the pack was stored and not merely held in memory.
    launchToHome();
    ASSERT_EQ(live().myPacchettiAcquistati.size(), 1);
    const i_MobilePacchetto& pack = *live().myPacchettiAcquistati.front();
    EXPECT_EQ(pack.calcolaDomandeInedite(), pack.numero_domande);
    enter();
    EXPECT_EQ(text(card(0) + "/prezzo_txt"), "ACQUISTATO");
    snapshot("market-with-a-pack");
    tap(card(0));
    EXPECT_EQ(frame("installa_mc"), Done);
}

TEST_F(Market, CardsTellPriceAndSponsorAndTheFooterTheFirstDate) {
    const Instant today = driver().now();
    alterPacks([&](auto& packs) {
        packs[0]->prezzo = 2.5;
        packs[0]->data_pubblicazione = today;
        // 864,000,000 ms are ten days, so the second pack's date differs from the first one's and
        // cannot be mistaken for it in the footer.
        packs[1]->data_pubblicazione = Instant{today.ms + 864'000'000};
        packs[1]->numero_domande = 120;
        // Acquired on another device.
        packs[2]->is_acquistato = true;
    });
    enter();
    EXPECT_EQ(text("data_acquisto_txt"), "19/3/2026");
    EXPECT_EQ(text(card(0) + "/prezzo_txt"), "2,50 €");
    EXPECT_THAT((std::vector{frame(card(0)), frame(card(1))}), ElementsAre(1, 2));
    EXPECT_EQ(frame(card(1) + "/modalita_acquisto_mc"), 1);
    EXPECT_EQ(frame(card(2) + "/modalita_acquisto_mc"), 1);

    tap(card(1));
    EXPECT_EQ(text("numero_domande_txt"), "120 domande");
    EXPECT_FALSE(shown("modalita_acquisto_mc"));
    // This leads from the second pack to the third, which the service calls acquired. The device
    // does not hold its questions, so the install is still offered.
    tap("avanti_mc");
    EXPECT_EQ(frame("installa_mc"), Offered);
}

TEST_F(Market, AWidePriceWidensItsTag) {
    // The price is written with a decimal comma and without grouping, which makes the longest text
    // the tag has to hold here.
    alterPacks([](auto& packs) { packs[0]->prezzo = 123456789.99; });
    enter();
    snapshot("market-widest-price");
    EXPECT_EQ(text(card(0) + "/prezzo_txt"), "123456789,99 €");
    expectWhole(card(0) + "/prezzo_txt", card(0) + "/modalita_acquisto_mc");
}

TEST_F(Market, NextAndPreviousStopAtTheEndsAndNothingInterruptsASlide) {
    // With two packs the last index is 1, so the second avanti_mc below has nowhere to go and must
    // stay there.
    alterPacks([](auto& packs) { packs.items().resize(2); });
    enter();
    const auto names = texts("Gioca_QvMarket/titolo_txt");
    // The page is still sliding in after 100 ms, so the back that follows has to be ignored.
    // Otherwise the loop would start from the list.
    tap(card(0), 100);
    back();
    for (const auto& [key, index] :
         {std::pair{"indietro_mc", 0}, {"avanti_mc", 1}, {"avanti_mc", 1}, {"indietro_mc", 0}}) {
        tap(key, 50);
        EXPECT_EQ(packShown(), names.at(index)) << key;
    }
    tap("myBack_btn");
    // The first press returned to the list and this one starts the slide out of the market. A card
    // tapped during that slide must not open.
    tap("myBack_btn", 50);
    tap(card(0), 1500);
    EXPECT_EQ(activeView(), "Gioca");
}

TEST_F(Market, AFailedInstallStoresNothingAndIsOfferedAgain) {
    beRegistered();
    enter();
    tap(card(0));
    // The same page is used for all rounds, so from the second one on the install starts from a
    // button that has failed before.
    for (const auto& spoil : silentFailures<r_Domanda>("acquistaPacchetto")) {
        spoil();
        tap("installa_mc");
        EXPECT_EQ(frame("installa_mc"), Failed);
        EXPECT_FALSE(shown("progress"));
        EXPECT_TRUE(live().myPacchettiAcquistati.empty());
        snapshot("market-install-failed");
        // Going to the neighbour and back leaves the first pack on show, ready for the next
        // attempt.
        tap("avanti_mc", 50);
        tap("indietro_mc", 50);
    }
    gateway.restore("acquistaPacchetto");
    tap("installa_mc");
    // Exactly one pack is stored, so the failed attempts left nothing behind.
    EXPECT_EQ(stored()->myPacchettiAcquistati.size(), 1);
}

TEST_F(Market, OneInstallRunsAtATimeAndItsReplyTouchesOnlyItsOwnPack) {
    beRegistered();
    enter();
    tap(card(0));
    gateway.hold("acquistaPacchetto");
    tap("installa_mc");
    EXPECT_EQ(text("progress/message"), "Scaricamento in corso...");
    snapshot("market-installing");
    // With a download running, back takes away the progress message but keeps the page, whose
    // button goes on showing UnderWay.
    back();
    EXPECT_EQ(frame("installa_mc"), UnderWay);
    tap("avanti_mc");
    // The second pack's button is tapped while the first install is still held, and the count
    // stays at 1.
    tap("installa_mc");
    EXPECT_EQ(installs(), 1);

    gateway.release("acquistaPacchetto");
    wait(100);
    // The reply belongs to the first pack while the second is on show, so this button must not
    // turn to Done.
    EXPECT_EQ(frame("installa_mc"), Offered);
    tap("installa_mc");
    tap("indietro_mc");
    EXPECT_EQ(frame("installa_mc"), Done);
    ASSERT_EQ(stored()->myPacchettiAcquistati.size(), 2);
    EXPECT_EQ(stored()->myPacchettiAcquistati.back()->codice_prodotto_market, "Colazione");
}

TEST_F(Market, ALateReplyStoresThePackAndASecondInstallKeepsWhatWasSeenOfIt) {
    beRegistered();
    enter();
    tap(card(0));
    gateway.hold("acquistaPacchetto");
    tap("installa_mc");
    // Three presses are needed: one for the progress message, one for the pack's page and one for
    // the list.
    for (int press = 0; press < 3; ++press) back();
    EXPECT_EQ(activeView(), "Gioca");
    gateway.release("acquistaPacchetto");
    wait(100);
    ASSERT_EQ(stored()->myPacchettiAcquistati.size(), 1);

    live().myPacchettiAcquistati.front()->domande.front()->markSeen();
    // With this flag off the service offers the pack anew although the device holds it, so a
    // second request can go out.
    alterPacks([](auto& packs) { packs[0]->is_acquistato = false; });
    tap("market_mc", 1500);
    tap(card(0));
    tap("installa_mc");
    EXPECT_EQ(installs(), 2);
    EXPECT_EQ(frame("installa_mc"), Done);
    // The second install replaces the pack instead of adding another, and the question marked
    // above is still not new.
    ASSERT_EQ(stored()->myPacchettiAcquistati.size(), 1);
    EXPECT_FALSE(stored()->myPacchettiAcquistati.front()->domande.front()->isNew());
}

TEST_F(Market, WithoutTheServiceItSaysSoAndTheNextVisitAsksAgain) {
    openSection("A");
    for (const bool dropped : {true, false}) {
        dropped ? gateway.drop(listCall) : gateway.fault(listCall);
        tap("market_mc", 1500);
        EXPECT_TRUE(shown("Gioca_QvMarket/fallito_mc")) << dropped;
        EXPECT_FALSE(shown("Gioca_QvMarket/caricamento_mc")) << dropped;
        snapshot("market-failed");
        back();
        EXPECT_EQ(activeView(), "Gioca");
    }
    gateway.restore(listCall);
    // The list is held after restore, so the loading sign can be seen before a proper answer
    // arrives.
    gateway.hold(listCall);
    tap("market_mc", 1500);
    EXPECT_TRUE(shown("Gioca_QvMarket/caricamento_mc"));
    snapshot("market-loading");
    gateway.release(listCall);
    wait(100);
    EXPECT_FALSE(shown("Gioca_QvMarket/fallito_mc"));
    EXPECT_TRUE(shown(card(0)));
}

TEST_F(Market, CanBeLeftWithoutItsList) {
    // A reply without packs is not a failure: the market shows vuoto_mc and can be left as usual.
    gateway.answer(listCall, makeRef<r_MobilePacchetto>());
    enter();
    EXPECT_TRUE(shown("Gioca_QvMarket/vuoto_mc"));
    snapshot("market-empty");
    back();
    EXPECT_EQ(activeView(), "Gioca");
}

}  // namespace
}  // namespace quorvo
