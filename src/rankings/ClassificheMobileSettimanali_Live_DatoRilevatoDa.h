#pragma once

#include "platform/display/TextField.h"
#include "shell/TNavigationBase.h"

namespace quorvo {

/// Says how many pubs and teams the live rankings come from.
class ClassificheMobileSettimanali_Live_DatoRilevatoDa final : public TNavigationBase {
public:
    using TNavigationBase::TNavigationBase;

    void setData(int totale_locali, int totale_squadre);

    int numero_totale_locali = 0;
    int numero_totale_squadre = 0;

private:
    TextField& locali_txt = take<TextField>("locali_txt");
    TextField& squadre_txt = take<TextField>("squadre_txt");
};

}  // namespace quorvo
