/*
 * Declares the ranking calls, each of which reports to a Responder typed for the rows it asks for.
 * They share one connection_, built from the ServiceContext.
 */
#pragma once

#include "api/Connection.h"
#include "api/Security/vo/ClassificaLive.h"

namespace quorvo {

/// The service of the pub teams' rankings.
class ClassificheLive {
public:
    // The context holds the Http and the Clock by reference, so both must outlive this object.
    explicit ClassificheLive(const ServiceContext& context);

    void getClassificaLocale(const Text& localeId, int anno, int mese, int pageNumber, int nPerPage,
                             Responder<r_classifiche_live_per_squadra> responder);
    // Its envelope also carries numero_totale_locali and numero_totale_squadre, which the
    // envelopes of the other rankings lack.
    void getClassificaRegionalePrimiPerOgniRegione(int anno, int mese, bool ritorna_avatar, int ritorna_avatar_w,
                                                   Responder<r_classifiche_live_per_nazione> responder);
    void getClassifica(int tipologiaClassifica, const Text& RegioneID, int ordinamento_classifica, int pageNumber,
                       int nPerPage, bool ritorna_avatar, int ritorna_avatar_w,
                       Responder<r_gestionale_hof_stagionale> responder);
    void getClassificaLiveRegionale(int regioneId, int mese, int pageNumber, int nPerPage, int ordinamento_classifica,
                                    bool ritorna_avatar, int ritorna_avatar_w,
                                    Responder<r_classifiche_live_per_squadra> responder);

private:
    Connection connection_;
};

}  // namespace quorvo
