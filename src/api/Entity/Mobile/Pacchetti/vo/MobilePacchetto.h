#pragma once

#include "api/vo/Domanda.h"

namespace quorvo {

/// A pack of the market, or the one that stands for the personal archive.
struct i_MobilePacchetto {
    Text Id;
    LocalisedText nome;
    LocalisedText descrizione_preAcquisto;
    LocalisedText descrizione_postAcquisto;
    Text ImageId;
    Blob Image;
    Text ImageAdv1Id;
    Blob ImageAdv1;
    Text ImageAdv2Id;
    Blob ImageAdv2;
    Text ImageAdv3Id;
    Blob ImageAdv3;
    Date data_pubblicazione;
    Date data_pubblicazione_finale;
    double prezzo = kNaN;  ///< In euro.
    Text codice_prodotto_market;
    int numero_domande = 0;
    bool is_acquistato = false;
    bool is_published = false;
    bool is_sponsor = false;
    RefList<i_Domanda> domande;  ///< Absent until installed. Also travels as "__Domande".

    int calcolaDomandeTotali() const { return static_cast<int>(domande.size()); }
    int calcolaDomandeInedite() const;
    static const amf::Class& wire();
};

struct r_MobilePacchetto : Envelope {
    RefList<i_MobilePacchetto> result;

    static const amf::Class& wire();
};

}  // namespace quorvo
