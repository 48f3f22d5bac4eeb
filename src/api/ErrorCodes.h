#pragma once

// The service's error codes: what `exceptionDescription` of a refused call's `Errore` holds. The texts are the
// protocol's own, so they never change; the app reacts to some and only traces the others.

namespace quorvo::errors {

// Accounts.
/// A registration or a profile takes a nickname that another player has.
inline constexpr const char* nicknameTaken = "nickname_gia_esistente";
/// A registration or a profile takes an e-mail address that another player has.
inline constexpr const char* emailTaken = "email_gia_esistente";
/// A registration or a profile names a town that the service does not know.
inline constexpr const char* unknownTown = "place_not_found";
/// A login whose e-mail and password name no player.
inline constexpr const char* wrongLogin = "username_password_non_valida";
/// A password recovery for an address that no player has.
inline constexpr const char* unknownEmail = "email_not_found";
/// A call that only a registered player may make, from a device account; also the own weekly position of one.
inline constexpr const char* notRegistered = "not_registered";
/// A favourite that is no registered player.
inline constexpr const char* unknownPlayer = "utente_non_trovato";

// Questions, games and rankings.
/// The initial questions of an account that has had them already; the reply still carries them.
inline constexpr const char* alreadyInitialised = "gia_inizializzato";
/// A first download from a device that offers no questions of its own, or a weekly one from a service with no pack.
inline constexpr const char* missingQuestions = "domande_mancanti";
/// A pack code that the market does not sell.
inline constexpr const char* unknownPack = "pacchetto_non_trovato";
/// A weekly submission with no game, or with one that no game of the app could be.
inline constexpr const char* invalidGame = "partita_non_valida";
/// The own weekly position of a player who has never played.
inline constexpr const char* neverPlayed = "not_in_game";
/// The own weekly position of a player who has not played in the week asked for.
inline constexpr const char* notInWeek = "not_in_week";

// Pubs, live rankings and pictures.
/// A pub id that the service does not know.
inline constexpr const char* unknownPub = "locale_non_trovato";
/// A pub's mark outside 0 to 5.
inline constexpr const char* invalidMark = "voto_non_valido";
/// A live ranking's year or month out of range.
inline constexpr const char* invalidPeriod = "periodo_non_valido";
/// A picture format other than "jpeg" and "png".
inline constexpr const char* invalidFormat = "formato_non_valido";

// Any call.
/// A "Credentials" header that is missing or wrong, or a user id that is not the caller's.
inline constexpr const char* wrongCredentials = "credenziali_non_valide";
/// An argument that no player could have meant, such as a text that is not UTF-8 or is too long for its field.
inline constexpr const char* invalidData = "dati_non_validi";
/// A page number or a page size below 1.
inline constexpr const char* invalidPage = "pagina_non_valida";

}  // namespace quorvo::errors
