#include "dadu/bonus/Gioca_ConfiguraAllenamentoSettimanaleBonus.h"

#include "dadu/bonus/Gioca_ConfiguraAllenamentoSettimanaleBonus_Viewer_Item.h"
#include "dadu/setup/Gioca_ConfiguraAllenamentoSettimanale.h"
#include "shell/QuorvoMobile.h"

namespace quorvo {

Gioca_ConfiguraAllenamentoSettimanaleBonus_Viewer::Gioca_ConfiguraAllenamentoSettimanaleBonus_Viewer(Layout layout)
    : TViewerBase(std::move(layout), {.maskShift = 5, .gap = 1, .barOffset = -5, .startY = 0}) {}

void Gioca_ConfiguraAllenamentoSettimanaleBonus_Viewer::showRecords(const RefList<i_Mobile_Bonus_User>& won,
                                                                    const RefList<i_Mobile_Bonus>& catalogue) {
    using Card = Gioca_ConfiguraAllenamentoSettimanaleBonus_Viewer_Item;
    fill<Card>(catalogue, [&](Card& card, const Ref<i_Mobile_Bonus>& definition, int) {
        card.setData(rowWidth(), *definition);
        const auto isThis = [&](const auto& prize) { return prize->bonus && prize->bonus->Id == definition->Id; };
        if (std::none_of(won.begin(), won.end(), isThis)) card.setAlpha(0.4);
    });
}

Gioca_ConfiguraAllenamentoSettimanaleBonus::Gioca_ConfiguraAllenamentoSettimanaleBonus(
    Gioca_ConfiguraAllenamentoSettimanale& father)
    : TNavigationBase("dadu/Gioca_ConfiguraAllenamentoSettimanaleBonus"), myFather(father) {
    onPress(take("UI2_mc/myBack_btn"), [this] { myOnBack(); });
    onPress(myCondividi, [this] {
        if (punti_bonus != 0) share_.share();
    });
}

void Gioca_ConfiguraAllenamentoSettimanaleBonus::start() {
    calculateScaleFactorWH(background_mc);
    calculateScaleFactorW(UI_mc);
    calculateScaleFactorW(UI2_mc);
    UI2_mc.setY(stage().height() - UI2_mc.height());
    UI2_mc.hide();
    myViewer_mc.setY(UI_mc.y() + UI_mc.height());
    myViewer_mc.setWindow(stage().width(), UI2_mc.y() - myViewer_mc.y());
    askBonus();
    setActiveView();
}

void Gioca_ConfiguraAllenamentoSettimanaleBonus::askBonus() {
    myViewer_mc.caricamentoInCorso();
    const auto arrived = [this](const Ref<r_Mobile_Bonus_User>& reply) { onResult(*reply); };
    app().myMobileClient.getBonusPerUtenteConnesso({*this,
                                                    askingAgainAfterLogin(
                                                        *this, [this] { askBonus(); }, arrived),
                                                    [this](const Fault&) { onFault(); }});
}

void Gioca_ConfiguraAllenamentoSettimanaleBonus::onResult(const r_Mobile_Bonus_User& reply) {
    // A refusal is not a week without bonuses.
    if (reply.failed()) return onFault();
    punti_bonus = reply.punti_totali;
    punti_txt.setText(bonusPointsText(punti_bonus));
    myViewer_mc.showRecords(reply.result, reply.resultTotal);
    showFooter();
}

void Gioca_ConfiguraAllenamentoSettimanaleBonus::onFault() {
    myViewer_mc.caricamentoFallito();
    showFooter();
}

void Gioca_ConfiguraAllenamentoSettimanaleBonus::showFooter() {
    myCondividi.setAlpha(punti_bonus == 0 ? 0.3 : 1);
    UI2_mc.show();
}

void Gioca_ConfiguraAllenamentoSettimanaleBonus::myOnBack() {
    myFather.onBackFromBonus();
}

}  // namespace quorvo
