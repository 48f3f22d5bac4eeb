/*
 * Writes the player's own standing into the header's fields, overwriting them all at each call so
 * that nothing of an earlier record remains.
 */
#include "rankings/PositionPanel.h"

#include "platform/display/TextField.h"
#include "rankings/RankingRules.h"
#include "shell/Formats.h"

namespace quorvo {

void PositionPanel::setData(const i_ClassificaMobileSingle* own) {
    const auto write = [this](std::string_view field, const std::string& text) {
        header.take<TextField>(field).setText(text);
    };
    write("nickname_txt", own ? orEmpty(own->nickname) : "");
    write("posizione_txt", own ? std::to_string(own->posizione) : "");
    // Today's date is written even without a record, when the other fields go blank.
    write("data_txt", paddedDate(today()));
    write("partite_giocate_txt", own ? std::to_string(own->numero_partite) : "");
    write("miglior_punteggio_settimanale_txt", own ? numberDelimiter2(own->punteggio, ".") : "");
}

}  // namespace quorvo
