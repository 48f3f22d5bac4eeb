/*
 * Sends the ranking requests to the liveRankings destination. Each method sets the credentials on
 * the shared connection_, packs its arguments with toValues() and passes the responder on to
 * receive the reply. The arguments travel by position, without their names, so their order in
 * toValues() is part of the agreement with the service.
 */
#include "api/Security/ClassificheLive.h"

#include "api/Codec.h"
#include "api/Destinations.h"

namespace quorvo {

using enum Connection::UserId;
using enum Connection::Password;

ClassificheLive::ClassificheLive(const ServiceContext& context) : connection_(context, destinations::liveRankings) {}

void ClassificheLive::getClassificaLocale(const Text& localeId, int anno, int mese, int pageNumber, int nPerPage,
                                          Responder<r_classifiche_live_per_squadra> responder) {
    connection_.as(DeveloperToken, ClockText)
        .call("getClassificaLocale", toValues(localeId, anno, mese, pageNumber, nPerPage), std::move(responder));
}

void ClassificheLive::getClassificaRegionalePrimiPerOgniRegione(int anno, int mese, bool ritorna_avatar,
                                                                int ritorna_avatar_w,
                                                                Responder<r_classifiche_live_per_nazione> responder) {
    // ritorna_avatar_w is sent even when ritorna_avatar is false, which keeps the number of
    // arguments at four.
    connection_.as(DeveloperToken, ClockText)
        .call("getClassificaRegionalePrimiPerOgniRegione", toValues(anno, mese, ritorna_avatar, ritorna_avatar_w),
              std::move(responder));
}

void ClassificheLive::getClassifica(int tipologiaClassifica, const Text& RegioneID, int ordinamento_classifica,
                                    int pageNumber, int nPerPage, bool ritorna_avatar, int ritorna_avatar_w,
                                    Responder<r_gestionale_hof_stagionale> responder) {
    // Here the ordering comes before the page numbers; in getClassificaLiveRegionale it follows
    // them. All three are ints, so a mix-up would compile.
    connection_.as(DeveloperToken, ClockText)
        .call("getClassifica",
              toValues(tipologiaClassifica, RegioneID, ordinamento_classifica, pageNumber, nPerPage, ritorna_avatar,
                       ritorna_avatar_w),
              std::move(responder));
}

void ClassificheLive::getClassificaLiveRegionale(int regioneId, int mese, int pageNumber, int nPerPage,
                                                 int ordinamento_classifica, bool ritorna_avatar, int ritorna_avatar_w,
                                                 Responder<r_classifiche_live_per_squadra> responder) {
    // The region goes as a number here and as Text in getClassifica, and the month goes without a
    // year.
    connection_.as(DeveloperToken, ClockText)
        .call("getClassificaLiveRegionale",
              toValues(regioneId, mese, pageNumber, nPerPage, ordinamento_classifica, ritorna_avatar, ritorna_avatar_w),
              std::move(responder));
}

}  // namespace quorvo
