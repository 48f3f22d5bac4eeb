#include "dadu/bonus/Gioca_ConfiguraAllenamentoSettimanaleBonus_Viewer_Item.h"

namespace quorvo {

namespace {

i_Mobile_Bonus_Condition firstCondition(const i_Mobile_Bonus& definition) {
    return definition.condition.empty() ? i_Mobile_Bonus_Condition() : *definition.condition.front();
}

}  // namespace

std::string bonusPointsText(std::int64_t points) {
    return "+" + std::to_string(points);
}

Gioca_ConfiguraAllenamentoSettimanaleBonus_Viewer_Item::Gioca_ConfiguraAllenamentoSettimanaleBonus_Viewer_Item(
    Layout layout)
    : TViewerItem(std::move(layout)) {}

void Gioca_ConfiguraAllenamentoSettimanaleBonus_Viewer_Item::setData(int width, const i_Mobile_Bonus& definition) {
    fill(width, definition, firstCondition(definition).punti);
}

void Gioca_ConfiguraAllenamentoSettimanaleBonus_Viewer_Item::setDataForConcludiPartita(int width,
                                                                                       const i_Mobile_Bonus_User& won) {
    fill(width, won.bonus ? *won.bonus : i_Mobile_Bonus(), won.condition ? won.condition->punti : 0);
}

void Gioca_ConfiguraAllenamentoSettimanaleBonus_Viewer_Item::fill(int width, const i_Mobile_Bonus& definition,
                                                                  int punti) {
    const std::string code = orEmpty(definition.codice_univoco);
    const i_Mobile_Bonus_Condition condition = firstCondition(definition);
    icone_mc.setFrame(code == "velocita" ? "velocita_" + std::to_string(condition.level) : code);
    n_txt.setText(code == "partite_settimanali" || code == "esatte" ? std::to_string(condition.param1) : "");

    titolo_txt.setText(firstText(definition.nome));
    punti_txt.setText(bonusPointsText(punti) + " Pt Bonus");
    obiettivo_txt.setText(firstText(definition.obiettivo));
    limite_txt.setText(firstText(definition.limite));
    testi_mc.scaleToWidth(width);
}

}  // namespace quorvo
