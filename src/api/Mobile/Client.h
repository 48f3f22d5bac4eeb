/*
 * Declares one method for each call to the mobile game's service, all sharing one connection. The
 * caller passes the arguments and a responder whose type fixes the record that the reply is
 * decoded into. Some calls also take a status callback.
 */
#pragma once

#include "api/Connection.h"
#include "api/Entity/Mobile/PartiteSettimanali/vo/Classifica.h"
#include "api/Entity/Mobile/PartiteSettimanali/vo/Partita.h"
#include "api/Security/vo/Risultato.h"
#include "api/vo/SocialNews.h"

namespace quorvo {

/// The mobile game's service: questions, published games, weekly rankings, bonuses and news.
class Client {
public:
    // Explicit, so a `ServiceContext` never turns into a client unasked.
    explicit Client(const ServiceContext& context);

    // An account that has had its questions is refused with `errors::alreadyInitialised`, yet that
    // reply still carries them.
    void getListaDomandeIniziali(const Text& UserID, Responder<r_Domanda> responder);
    /// Tells the service which questions came with the app, instead of downloading them.
    void getListaDomandeIniziali_v2(const Text& UserID, const List<Text>& _domande_master_id,
                                    Responder<RisultatoBoolean> responder);
    // A service with no pack to give answers `errors::missingQuestions`.
    void getListaDomandeSettimanali(Responder<r_DomandaPacchetti> responder, StatusCallback status = {});
    void resyncDomande(int version, const List<Text>& DomandePacchettoId, const List<Text>& DomandePacchettoAcquistoId,
                       Responder<r_resyncDomande> responder, StatusCallback status = {});
    // The status callback comes before the responder and has no default, unlike in the two methods
    // above. An empty list of games is refused with `errors::invalidGame`.
    void aggiornaClassificaAdUtenteSettimanale(int percentuale_risposte_esatte,
                                               const RefList<i_MobilePartiteSettimanali_Partita>& partite,
                                               StatusCallback status,
                                               Responder<r_AggiornaClassificaSettimanale> responder);
    // Page number and page size both start at 1; less is refused with `errors::invalidPage`.
    void getClassificaSettimanale(int numero_pagina, int item_per_pagina, const Date& dal, const Date& al,
                                  bool solo_preferiti, int ordinamento, int categoria, const Text& pacchettoId,
                                  Responder<r_ClassificaMobileSingle> responder);
    // Besides success, expect `errors::notRegistered`, `errors::neverPlayed` and
    // `errors::notInWeek`, which tell why a player has no position.
    void getPosizioneInClassificaSettimanale(const Date& dal, const Date& al, const Text& pacchettoId,
                                             Responder<r_ClassificaMobileSingle> responder);
    void cercaInClassifica(const Text& nickname, Responder<r_ClassificaMobileSingle> responder);
    void getListaClassificheSettimanali(Responder<r_ListaClassificheSettimanaliMobile> responder);
    void getAllSocialNews(Responder<r_AllSocialNews> responder);
    void aggiungiAiPreferiti(const Text& UserId);
    void rimuoviDaiPreferiti(const Text& UserId);
    void getBonusPerUtenteConnesso(Responder<r_Mobile_Bonus_User> responder);

private:
    Connection connection_;
};

}  // namespace quorvo
