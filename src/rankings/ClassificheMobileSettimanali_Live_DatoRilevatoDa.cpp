/*
 * Keeps both totals as numbers in public fields and writes the same values as text into the
 * labels.
 */
#include "rankings/ClassificheMobileSettimanali_Live_DatoRilevatoDa.h"

namespace quorvo {

void ClassificheMobileSettimanali_Live_DatoRilevatoDa::setData(int totale_locali, int totale_squadre) {
    numero_totale_locali = totale_locali;
    numero_totale_squadre = totale_squadre;
    locali_txt.setText(std::to_string(totale_locali));
    squadre_txt.setText(std::to_string(totale_squadre));
}

}  // namespace quorvo
