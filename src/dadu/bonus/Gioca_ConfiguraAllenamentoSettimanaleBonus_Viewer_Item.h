#pragma once

#include <cstdint>
#include <string>

#include "api/Entity/Mobile/PartiteSettimanali/vo/Bonus.h"
#include "platform/display/TextField.h"
#include "shell/TViewerBase.h"

namespace quorvo {

/// Bonus points as every screen writes them: "+150".
std::string bonusPointsText(std::int64_t points);

/// The card of one weekly bonus: a row of the catalogue, or a prize of the game just published.
class Gioca_ConfiguraAllenamentoSettimanaleBonus_Viewer_Item final : public TViewerItem {
public:
    explicit Gioca_ConfiguraAllenamentoSettimanaleBonus_Viewer_Item(Layout layout = "dadu/BonusCard");

    /// With the points that the definition promises.
    void setData(int width, const i_Mobile_Bonus& definition);
    /// With the points that were won.
    void setDataForConcludiPartita(int width, const i_Mobile_Bonus_User& won);

private:
    void fill(int width, const i_Mobile_Bonus& definition, int punti);

    Clip& testi_mc = take("testi_mc");
    Clip& icone_mc = take("icone_mc");
    TextField& n_txt = take<TextField>("n_txt");
    TextField& titolo_txt = take<TextField>("titolo_txt");
    TextField& punti_txt = take<TextField>("punti_txt");
    TextField& obiettivo_txt = take<TextField>("obiettivo_txt");
    TextField& limite_txt = take<TextField>("limite_txt");
};

}  // namespace quorvo
