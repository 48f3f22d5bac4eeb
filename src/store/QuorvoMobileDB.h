#pragma once

#include "api/Entity/ADV/vo/ADVSpot.h"
#include "api/Entity/Mobile/PartiteSettimanali/vo/Partita.h"
#include "api/Entity/Web/vo/Gallery.h"
#include "api/vo/Locale.h"
#include "api/vo/SocialNews.h"
#include "api/vo/User.h"
#include "platform/Random.h"
#include "store/PackHandle.h"

namespace quorvo {

namespace amf {
class Registry;
}

/// Everything that the app keeps between runs. No operation here writes the file: that is `DatabaseFile`.
struct QuorvoMobileDB {
    Text token;                    ///< The session id; empty until the device has an account. Never in the file.
    RefList<i_Domanda> myDomande;  ///< The personal archive.
    RefList<i_DomandaPacchetti> myDomandeSettimanali;
    Text email;     ///< Of the device account.
    Text password;  ///< Stays empty.
    Text IMEI;
    Ref<i_User> myUser;  ///< Null until the device has an account.
    RefList<i_ADVSpot> myADV;
    bool is_registrato = false;
    RefList<i_gestionale_locali> myLocali;
    RefList<i_Gallery> myGallery;
    RefList<i_MobilePartiteSettimanali_Partita> myPartiteAllenamento;  ///< Stays empty.
    RefList<i_MobilePartiteSettimanali_Partita> myPartiteSettimanali;
    RefList<i_AllSocialNews> mySocialNews;
    RefList<i_MobilePacchetto> myPacchettiAcquistati;
    int partita_settimanale_miglior_punteggio = 0;  ///< Without bonuses.
    int partita_settimanale_totale_bonus_partite = 0;
    Date myLocaliDataDownload;
    int myCategoriaAttuale = -1;  ///< 0 to 4 once the service has told it.
    bool is_audio_play = false;
    int resync_version = 0;

    /// The database of a first start.
    static Ref<QuorvoMobileDB> makeNew();
    /// Gives empty lists to a database from a file that lacked some.
    void ensureLists();

    /// The games that started between the two moments, both included. A game held twice counts once.
    int calcolaTotalePartiteSettimanali(const Date& dal, const Date& al) const;
    /// Whether `myPartiteSettimanali` holds this game already, as played here or as the service sent it.
    bool holdsGame(const i_MobilePartiteSettimanali_Partita& game) const;
    /// Sorts the weekly packs, oldest first, and returns the latest; null when there is none.
    Ref<i_DomandaPacchetti> getPacchettoSettimanale();
    /// Keeps only the first of the packs.
    void addDomandeSettimanali(const RefList<i_DomandaPacchetti>& myDomandePacchetti);
    /// Sorts the spots, least shown first, and picks one; null when there is none.
    Ref<i_ADVSpot> getNextADV(Random& random);
    /// The stored device id, or else a fresh one that is not stored.
    std::string getIMEI(Random& random) const;
    /// A country's pubs: those with a full address, last stored first, and then the others.
    RefList<i_gestionale_locali> findLocaliForLanguage(std::string_view codice_iso) const;

    /// The archive's questions and the weekly ones already seen.
    int calcolaDomandeInArchivio() const;
    int calcolaDomandeInArchivioInedite() const;
    /// The new questions of the weekly and the installed packs.
    int calcolaDomandeSettimanaliInedite() const;

    /// Takes `percentuale_per_pacchetto` percent of `totale_domande` seen questions of one level from a pack, least
    /// seen first, and leaves the pack in that order. It skips those that are in `escludi` or, with
    /// `parola_chiave_esclusione`, share a keyword with one that is. Each question taken joins `escludi` and is
    /// stamped with the pack's id.
    static RefList<i_Domanda> findDomandeForPartitaTematicaEdite(Random& random, int livello, int totale_domande,
                                                                 const PackHandle& pacchetto,
                                                                 double percentuale_per_pacchetto,
                                                                 RefList<i_Domanda>* escludi = nullptr,
                                                                 bool parola_chiave_esclusione = true);
    /// The same for new questions.
    static RefList<i_Domanda> findDomandeForPartitaTematicaInedite(Random& random, int livello, int totale_domande,
                                                                   const PackHandle& pacchetto,
                                                                   double percentuale_per_pacchetto,
                                                                   RefList<i_Domanda>* escludi = nullptr,
                                                                   bool parola_chiave_esclusione = true);
    /// Whether the finder of seen, or of new, questions could still take one of level 1 to 4, keywords aside.
    static bool holdCandidate(const std::vector<PackHandle>& packs, bool seen, const RefList<i_Domanda>& escludi);
    static int calcolaDomandePacchettiSelezionatiInedite(const std::vector<PackHandle>& myPacchettiSelected);
    static int calcolaDomandePacchettiSelezionatiEdite(const std::vector<PackHandle>& myPacchettiSelected);

    static const amf::Class& wire();
};

/// Whether the two records stand for one game: the service's id, or the start to the millisecond of one account's game.
/// A game played on this phone carries no account: the service may have moved it to the account that the player
/// registered or logged in with since.
bool isSameGame(const i_MobilePartiteSettimanali_Partita& a, const i_MobilePartiteSettimanali_Partita& b);

/// The service's records and the database itself.
const amf::Registry& databaseTypes();

/// A random real below 10^14, in its shortest decimal form: what a device account's texts are made of.
std::string randomIdentifier(Random& random);

}  // namespace quorvo
