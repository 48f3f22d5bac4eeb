#pragma once

#include "platform/display/TextField.h"
#include "rankings/RankingRules.h"
#include "shell/TNavigationBase.h"

namespace quorvo {

/// The footer of the weekly pages: the player's own standing, or why there is none.
class ClassificheMobileSettimanali_TuaPosizioneAttuale final : public TNavigationBase {
public:
    using TNavigationBase::TNavigationBase;

    void setData(Ref<r_ClassificaMobileSingle> reply);
    /// The standing could not be fetched: the footer says so, and opens no details.
    void caricamentoFallito();
    bool iHavePlayed() const { return myClassificaMobileResult && !myClassificaMobileResult->failed(); }
    /// Null unless the last reply holds the player's row.
    Ref<i_ClassificaMobileSingle> standing() const;

private:
    void showOnly(std::string_view notice);

    TextField& posizione_txt = take<TextField>("posizione_txt");
    TextField& nickname_txt = take<TextField>("nickname_txt");
    TextField& punti_txt = take<TextField>("punti_txt");
    TextField& categoria_txt = take<TextField>("categoria_txt");
    TextField& percentuale_categoria_txt = take<TextField>("percentuale_categoria_txt");
    Ref<r_ClassificaMobileSingle> myClassificaMobileResult;
};

}  // namespace quorvo
