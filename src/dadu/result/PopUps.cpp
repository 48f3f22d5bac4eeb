/*
 * Builds the two pop-ups that follow a published game on a shared base. The base claims the back
 * key when built, and closing by key or by press runs through myOnBack(), which fires closed for
 * the screen beneath.
 */
#include "dadu/result/PopUps.h"

#include "dadu/bonus/Gioca_ConfiguraAllenamentoSettimanaleBonus_Viewer_Item.h"

namespace quorvo {

ResultPopUp::ResultPopUp(Layout layout) : TNavigationBase(std::move(layout)) {
    calculateScaleFactorW(*this);
    setActiveView();
}

void ResultPopUp::myOnBack() {
    // Removal comes first because a listener of closed may open the next pop-up or take the back
    // key.
    remove();
    closed();
}

Gioca_NuovaPartita_ConclusioneSettimanale_Bonus::Gioca_NuovaPartita_ConclusioneSettimanale_Bonus(
    const RefList<i_Mobile_Bonus_User>& myMobileBonusUser)
    : ResultPopUp("dadu/Gioca_NuovaPartita_ConclusioneSettimanale_Bonus") {
    onPress(take("myBack_btn"), [this] { myOnBack(); });
    onPress(take("myCondividi"), [this] { share_.share(); });

    // The layout has cards b0_mc to b3_mc; a fifth bonus is neither shown nor counted.
    constexpr std::size_t cards = 4;
    std::int64_t total = 0;
    for (std::size_t k = 0; k < cards; ++k) {
        auto& card = take<Gioca_ConfiguraAllenamentoSettimanaleBonus_Viewer_Item>("b" + std::to_string(k) + "_mc");
        const Ref<i_Mobile_Bonus_User> won = myMobileBonusUser.get(k);
        // A slot without a bonus hides its card.
        card.setVisible(won != nullptr);
        if (!won) continue;
        // The cards are scaled with the pop-up.
        card.setDataForConcludiPartita(static_cast<int>(referenceWidth), *won);
        // A bonus without a condition keeps its card but adds no points: 50, none and 100 make
        // 150.
        if (won->condition) total += won->condition->punti;
    }
    take<TextField>("bonus_punti_txt").setText(bonusPointsText(total));
}

Gioca_NuovaPartita_ConclusioneSettimanale_RisultatoPopUp::Gioca_NuovaPartita_ConclusioneSettimanale_RisultatoPopUp(
    bool superato)
    : ResultPopUp("dadu/Gioca_NuovaPartita_ConclusioneSettimanale_RisultatoPopUp") {
    take("complimenti_mc").setVisible(superato);
    take("peccato_mc").setVisible(!superato);
    onPress(*this, [this] { myOnBack(); });
}

}  // namespace quorvo
