/*
 * Builds two tables from one list of record types: the amf::Registry that serviceTypes() hands
 * out, and a map with which envelopeIn() finds the Envelope inside a decoded body. ServiceRecords
 * is the shared list, and both builders unpack it at compile time, so a record missing from it is
 * in neither table. Each table is a function-local static, built on first use and constant
 * afterwards.
 */
#include "api/Codec.h"

#include <map>

#include "api/Records.h"

namespace quorvo {

namespace {

// Carries a list of types and no data; an empty value of it lets the builders below deduce Records
// from their argument.
template <typename... Records>
struct Types {};

using ServiceRecords =
    Types<Errore, RisultatoBoolean, RisultatoInt32, RisultatoInt64, RisultatoArrayOfString, RisultatoArrayOfDateTime,
          i_TestoLingua, i_yahoo_geocode_brumetta, i_statistiche, i_DomandaTesto, i_DomandaRisposte, i_Domanda,
          i_CategoriaDomanda, r_Domanda, i_DomandaPacchetti_Domanda, i_DomandaPacchetti, r_DomandaPacchetti,
          i_MobilePacchetto, r_MobilePacchetto, i_Mobile_Bonus_Condition, i_Mobile_Bonus, i_Mobile_Bonus_User,
          i_BonusPerPosizioneSettimanale, r_Mobile_Bonus_User, i_MobilePartiteSettimanali_Partita_Risposte,
          i_MobilePartiteSettimanali_Partita, i_AggiornaClassificaSettimanale, i_resyncDomande,
          i_MobileGameListaLivelli, r_AggiornaClassificaSettimanale, r_resyncDomande, r_MobileGameListaLivelli,
          i_ClassificaMobileSingle, i_ClassificaMobileSingle_result, i_ListaClassificheSettimanaliMobile,
          r_ClassificaMobileSingle, r_ListaClassificheSettimanaliMobile, i_PlayerStatistiche,
          i_PlayerStatistichePartite, i_PlayerStatistichePerCategoriaDomanda, i_StatisticheDadu,
          i_DomandeRisposteUtenti_ReduceByUserGeneric_key, i_DomandeRisposteUtenti_ReducedByUserGeneric_value,
          i_DomandeRisposteUtenti_ReducedByUserGeneric, i_UserPrivilegi, i_UtenteRuoli,
          i_UserPrivilegiMap_DomandeBrumetta_Base, i_UserPrivilegiMap_DomandeBrumetta,
          i_UserPrivilegiMap_DomandeCommunity, i_UserPrivilegiMap_Testi, i_UserPrivilegiMap_MasterConsole,
          i_UserPrivilegiMap_PortaleQuorvoIt, i_UserPrivilegiMap_Privilegi, i_UserPrivilegiMap, i_MobileInfo,
          i_social_accounts, i_Amici, i_Amico, i_User_Agenzia, i_User_QuorvoWebSite, i_User_QuorvoWebSite_GalleryImage,
          i_User, r_User_Single, r_User, i_brumetta_rubrica, i_brumetta_locali_infoperserata_partite_giocatori,
          i_brumetta_locali_infoperserata_partite, i_brumetta_locali_infoperserata, i_gestionale_locali_statistiche,
          i_brumetta_locali_gallery, SocialInfoFacebookPage, SocialInfoFacebook, SocialInfo, i_gestionale_locali,
          r_gestionale_locali, r_brumetta_locali_gallery, i_Squadra_Statistiche_Live, i_Squadra, r_Squadra,
          i_classifiche_live_per_squadra, i_classifiche_live_per_nazione, i_gestionale_hof_stagionale,
          r_classifiche_live_per_squadra, r_classifiche_live_per_nazione, r_gestionale_hof_stagionale, i_GalleryImage,
          i_Gallery, r_Gallery, r_GalleryImage, i_ADVSpot_StatisticheImpression, i_ADVSpot_Statistiche, i_ADVSpot,
          r_ADVSpot, i_AllSocialNews, r_AllSocialNews>;

// The fold over the comma operator calls add() once per record, in the order of the list.
template <typename... Records>
amf::Registry registryOf(Types<Records...> /*records*/) {
    amf::Registry registry;
    (registry.add(Records::wire()), ...);
    return registry;
}

using EnvelopeOf = const Envelope* (*)(const void* record);

template <typename... Records>
std::map<const amf::Class*, EnvelopeOf> envelopesOf(Types<Records...> /*records*/) {
    // Keyed by address: two classes match only if they are the same object, whatever their names.
    std::map<const amf::Class*, EnvelopeOf> envelopes;
    const auto add = [&envelopes]<typename Record>(std::type_identity<Record> /*record*/) {
        // Errore has no Envelope base and gets no entry; RisultatoInt32 has one and does.
        if constexpr (std::derived_from<Record, Envelope>) {
            envelopes[&Record::wire()] = [](const void* record) -> const Envelope* {
                // A void pointer must go back to the record's exact type before it can become a
                // base pointer. Casting it straight to Envelope would skip any offset of the base
                // within Record.
                return static_cast<const Record*>(record);
            };
        }
    };
    (add(std::type_identity<Records>{}), ...);
    return envelopes;
}

}  // namespace

const amf::Registry& serviceTypes() {
    static const amf::Registry registry = registryOf(ServiceRecords{});
    return registry;
}

// Returns null for a body that is no instance, for an instance without an object, and for a record
// that is no envelope. The pointer leads into the body's own object, so it must not be used once
// that object is gone.
const Envelope* envelopeIn(const amf::Value& body) {
    static const std::map<const amf::Class*, EnvelopeOf> envelopes = envelopesOf(ServiceRecords{});
    const amf::Instance* instance = body.as<amf::Instance>();
    if (!instance || !instance->object) return nullptr;
    const auto found = envelopes.find(instance->type);
    return found == envelopes.end() ? nullptr : found->second(instance->object.get());
}

}  // namespace quorvo
