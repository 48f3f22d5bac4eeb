/*
 * Fills the footer from the reply about the player's own standing, or puts a notice in place of
 * the nickname. The latest reply is kept, and iHavePlayed and standing answer from it, so setData
 * and caricamentoFallito also change what they return.
 */
#include "rankings/ClassificheMobileSettimanali_TuaPosizioneAttuale.h"

#include "shell/Formats.h"

namespace quorvo {

using TuaPosizioneAttuale = ClassificheMobileSettimanali_TuaPosizioneAttuale;

namespace {

constexpr std::string_view unreachable = "servizio non raggiungibile";

}  // namespace

// The reply must not be null, as its error code is read when iHavePlayed is false.
void TuaPosizioneAttuale::setData(Ref<r_ClassificaMobileSingle> reply) {
    myClassificaMobileResult = std::move(reply);
    if (!iHavePlayed()) {
        // Any other refusal says nothing of the player, so the last standing would no longer be true.
        showOnly(missingStandingText(myClassificaMobileResult->errorCode()).value_or(unreachable));
        return;
    }
    const auto own = standing();
    // A reply can succeed and still hold no row; the footer is then left blank.
    if (!own) return showOnly("");
    posizione_txt.setText(std::to_string(wrapToInt(own->posizione_in_categoria)));
    nickname_txt.setText(orEmpty(own->nickname));
    punti_txt.setText(numberDelimiter2(own->media_punteggio, "."));
    categoria_txt.setText(categoryName(wrapToInt(own->categoria_attuale)));
    const std::string percent = shortestText(own->risultato_percentuale_superamento_livello);
    // An empty percentage stays empty, without a lone "%"; "12.5" becomes "12.5%".
    percentuale_categoria_txt.setText(percent.empty() ? percent : percent + "%");
}

void TuaPosizioneAttuale::caricamentoFallito() {
    myClassificaMobileResult = nullptr;
    showOnly(unreachable);
}

Ref<i_ClassificaMobileSingle> TuaPosizioneAttuale::standing() const {
    return iHavePlayed() ? rowsOf(*myClassificaMobileResult).get(0) : nullptr;
}

void TuaPosizioneAttuale::showOnly(std::string_view notice) {
    nickname_txt.setText(notice);
    // Clearing these keeps an earlier reply's figures from standing beside the notice.
    for (TextField* field : {&posizione_txt, &punti_txt, &categoria_txt, &percentuale_categoria_txt})
        field->setText("");
}

}  // namespace quorvo
