/*
 * Sends the mobile game's calls to the client destination over one `Connection`. Every method
 * chooses the same credentials with `as`, then names the remote method and passes its arguments by
 * place, in the order given to `toValues`. Replies go to the responder, which is moved into the
 * call; nothing is kept here. The two favourites methods use `notify`, which takes no responder.
 */
#include "api/Mobile/Client.h"

#include "api/Codec.h"
#include "api/Destinations.h"

namespace quorvo {

using enum Connection::UserId;
using enum Connection::Password;

Client::Client(const ServiceContext& context) : connection_(context, destinations::client) {}

// The remote name is a plain string that the compiler cannot check against the method, so a change
// to it shows only when the service is called.
void Client::getListaDomandeIniziali(const Text& UserID, Responder<r_Domanda> responder) {
    connection_.as(SessionToken, ServicePassword)
        .call("getListaDomandeIniziali", toValues(UserID), std::move(responder));
}

void Client::getListaDomandeIniziali_v2(const Text& UserID, const List<Text>& _domande_master_id,
                                        Responder<RisultatoBoolean> responder) {
    // The reply is a `RisultatoBoolean`, not a list of questions, so the two versions cannot share
    // a responder.
    connection_.as(SessionToken, ServicePassword)
        .call("getListaDomandeIniziali_v2", toValues(UserID, _domande_master_id), std::move(responder));
}

void Client::getListaDomandeSettimanali(Responder<r_DomandaPacchetti> responder, StatusCallback status) {
    // The call has no arguments, but the empty list must stay to hold their place before the
    // responder.
    connection_.as(SessionToken, ServicePassword)
        .call("getListaDomandeSettimanali", {}, std::move(responder), std::move(status));
}

// Both lists have the same type, so swapping them would compile and send each in the other's
// place.
void Client::resyncDomande(int version, const List<Text>& DomandePacchettoId,
                           const List<Text>& DomandePacchettoAcquistoId, Responder<r_resyncDomande> responder,
                           StatusCallback status) {
    connection_.as(SessionToken, ServicePassword)
        .call("resyncDomande", toValues(version, DomandePacchettoId, DomandePacchettoAcquistoId), std::move(responder),
              std::move(status));
}

// The remote name ends in "V2" although this method's does not. The games go as one list in a
// single call, with the percentage before them.
void Client::aggiornaClassificaAdUtenteSettimanale(int percentuale_risposte_esatte,
                                                   const RefList<i_MobilePartiteSettimanali_Partita>& partite,
                                                   StatusCallback status,
                                                   Responder<r_AggiornaClassificaSettimanale> responder) {
    connection_.as(SessionToken, ServicePassword)
        .call("aggiornaClassificaAdUtenteSettimanaleV2", toValues(percentuale_risposte_esatte, partite),
              std::move(responder), std::move(status));
}

// Eight parameters become eleven values: "-1", false and "" fill the eighth to tenth places, so
// that `pacchettoId` lands in the eleventh. Dropping one would shift it. Note that "-1" is a text,
// not a number.
void Client::getClassificaSettimanale(int numero_pagina, int item_per_pagina, const Date& dal, const Date& al,
                                      bool solo_preferiti, int ordinamento, int categoria, const Text& pacchettoId,
                                      Responder<r_ClassificaMobileSingle> responder) {
    connection_.as(SessionToken, ServicePassword)
        .call("getClassificaSettimanaleV2",
              toValues(numero_pagina, item_per_pagina, dal, al, solo_preferiti, ordinamento, categoria, "-1", false, "",
                       pacchettoId),
              std::move(responder));
}

// Answers with the same envelope as the full ranking, so the outcome is read from an
// `i_ClassificaMobileSingle_result` in both cases. `dal` goes before `al`, and the compiler would
// not notice them swapped.
void Client::getPosizioneInClassificaSettimanale(const Date& dal, const Date& al, const Text& pacchettoId,
                                                 Responder<r_ClassificaMobileSingle> responder) {
    connection_.as(SessionToken, ServicePassword)
        .call("getPosizioneInClassificaSettimanaleV2", toValues(dal, al, pacchettoId), std::move(responder));
}

// Here too the remote name carries a "V2" that the method lacks.
void Client::cercaInClassifica(const Text& nickname, Responder<r_ClassificaMobileSingle> responder) {
    connection_.as(SessionToken, ServicePassword).call("cercaInClassificaV2", toValues(nickname), std::move(responder));
}

void Client::getListaClassificheSettimanali(Responder<r_ListaClassificheSettimanaliMobile> responder) {
    connection_.as(SessionToken, ServicePassword).call("getListaClassificheSettimanali", {}, std::move(responder));
}

void Client::getAllSocialNews(Responder<r_AllSocialNews> responder) {
    connection_.as(SessionToken, ServicePassword).call("getAllSocialNews", {}, std::move(responder));
}

// With no responder to pass, the caller gets no reply to act on, and this method reports neither
// success nor refusal.
void Client::aggiungiAiPreferiti(const Text& UserId) {
    connection_.as(SessionToken, ServicePassword).notify("aggiungiAiPreferiti", toValues(UserId));
}

void Client::rimuoviDaiPreferiti(const Text& UserId) {
    connection_.as(SessionToken, ServicePassword).notify("rimuoviDaiPreferiti", toValues(UserId));
}

// Takes no player's id; the credentials chosen by `as` are all that goes beside the method's name.
void Client::getBonusPerUtenteConnesso(Responder<r_Mobile_Bonus_User> responder) {
    connection_.as(SessionToken, ServicePassword).call("getBonusPerUtenteConnesso", {}, std::move(responder));
}

}  // namespace quorvo
