/*
 * Holds the in-memory rules of the saved database: its record description, the identity of games,
 * the counts of questions, and the choice of packs, spots and pubs. `isSameGame` decides for both
 * counting and lookup what is one game. Choosing the weekly pack or a spot sorts the stored list
 * in place, so the order of those lists changes with use and is saved with the next write.
 */
#include "store/QuorvoMobileDB.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "api/Members.h"

namespace quorvo {

namespace {

template <typename Range, typename Test>
int countIf(const Range& range, Test test) {
    return static_cast<int>(std::count_if(range.begin(), range.end(), test));
}

template <typename Questions>
int countNew(const Questions& questions) {
    return countIf(questions, [](const auto& question) { return question->isNew(); });
}

// Compares lengths too, so "it" equals "IT" but not "ITA". The characters are taken as unsigned
// because `std::tolower` is undefined for negative values.
bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

bool hasFullAddress(const i_gestionale_locali& pub) {
    // Only the empty text marks a gap; an absent one does not.
    const Text gap = "";
    return pub.geoname_address && pub.geoname_address->state != gap && pub.geoname_address->countycode != gap;
}

// A spot without statistics counts as never shown and so sorts to the front.
int timesShown(const i_ADVSpot& spot) {
    return spot.myADVSpot_Statistiche ? spot.myADVSpot_Statistiche->visualizzazioni : 0;
}

}  // namespace

// `token` and `password` are declared SECRET; `DatabaseFile` asks the writer to blank secrets.
QUORVO_RECORD(QuorvoMobileDB, "QuorvoMobileDB", SECRET(token), FIELD(myDomande), FIELD(myDomandeSettimanali),
              FIELD(email), SECRET(password), FIELD(IMEI), FIELD(myUser), FIELD(myADV), FIELD(is_registrato),
              FIELD(myLocali), FIELD(myGallery), FIELD(myPartiteAllenamento), FIELD(myPartiteSettimanali),
              FIELD(mySocialNews), FIELD(myPacchettiAcquistati), FIELD(partita_settimanale_miglior_punteggio),
              FIELD(partita_settimanale_totale_bonus_partite), FIELD(myLocaliDataDownload), FIELD(myCategoriaAttuale),
              FIELD(is_audio_play), FIELD(resync_version))

const amf::Registry& databaseTypes() {
    // Built on the first call and shared afterwards. The database's type is added to a copy of the
    // service's registry, which stays as it was.
    static const amf::Registry registry = [] {
        amf::Registry types = serviceTypes();
        types.add(QuorvoMobileDB::wire());
        return types;
    }();
    return registry;
}

// Equal ids settle it. Otherwise the start decides, even between different ids, unless both
// records name accounts that differ. Two records that lack an id and a start are never the same
// game.
bool isSameGame(const i_MobilePartiteSettimanali_Partita& a, const i_MobilePartiteSettimanali_Partita& b) {
    if (a.Id && a.Id == b.Id) return true;
    const bool otherAccount = a.UserId && b.UserId && a.UserId != b.UserId;
    return a.data_partita && a.data_partita == b.data_partita && !otherAccount;
}

std::string randomIdentifier(Random& random) {
    // Room for the longest real there is, written without an exponent.
    std::array<char, 400> digits{};
    // Without a precision, `to_chars` writes the fewest digits that read back as the same value.
    // It adds no terminator, so the length comes from `written.ptr`.
    const auto written = std::to_chars(digits.begin(), digits.end(), random.next() * 1e14, std::chars_format::fixed);
    return {digits.data(), written.ptr};
}

Ref<QuorvoMobileDB> QuorvoMobileDB::makeNew() {
    // `is_audio_play` and `resync_version` start here as true and -1, unlike the struct's own
    // defaults of false and 0.
    auto database = makeRef<QuorvoMobileDB>(
        {.token = "", .email = "", .password = "", .IMEI = "", .is_audio_play = true, .resync_version = -1});
    database->ensureLists();
    return database;
}

void QuorvoMobileDB::ensureLists() {
    // Calls `ensurePresent` on each list named below. A list added to the struct has to be named
    // here as well, or a file that lacks it loads without one.
    const auto ensure = [](auto&... lists) { (lists.ensurePresent(), ...); };
    ensure(myDomande, myDomandeSettimanali, myADV, myLocali, myGallery, myPartiteAllenamento, myPartiteSettimanali,
           mySocialNews, myPacchettiAcquistati);
}

int QuorvoMobileDB::calcolaTotalePartiteSettimanali(const Date& dal, const Date& al) const {
    // Older versions stored the service's copy of a game beside the phone's own; such files load as they are.
    const auto begin = myPartiteSettimanali.begin();
    int count = 0;
    for (auto game = begin; game != myPartiteSettimanali.end(); ++game) {
        const Date& start = (*game)->data_partita;
        // A game without a start belongs to no period.
        if (!start || start < dal || al < start) continue;
        // Compares with the records stored before this one, so the first of a pair counts and the
        // second does not. The work grows with the square of the number of games.
        const bool counted =
            std::any_of(begin, game, [&](const auto& earlier) { return isSameGame(*earlier, **game); });
        if (!counted) ++count;
    }
    return count;
}

bool QuorvoMobileDB::holdsGame(const i_MobilePartiteSettimanali_Partita& game) const {
    return std::any_of(myPartiteSettimanali.begin(), myPartiteSettimanali.end(),
                       [&](const auto& held) { return isSameGame(*held, game); });
}

Ref<i_DomandaPacchetti> QuorvoMobileDB::getPacchettoSettimanale() {
    // The stable sort keeps stored order among equal dates, so of two packs published at the same
    // moment the one added later is returned.
    if (myDomandeSettimanali.empty()) return nullptr;
    // An absent date compares as the earliest.
    std::stable_sort(myDomandeSettimanali.begin(), myDomandeSettimanali.end(),
                     [](const auto& a, const auto& b) { return a->data_pubblicazione < b->data_pubblicazione; });
    return myDomandeSettimanali.back();
}

void QuorvoMobileDB::addDomandeSettimanali(const RefList<i_DomandaPacchetti>& myDomandePacchetti) {
    if (!myDomandePacchetti.empty()) myDomandeSettimanali.push_back(myDomandePacchetti.front());
}

Ref<i_ADVSpot> QuorvoMobileDB::getNextADV(Random& random) {
    if (myADV.empty()) return nullptr;
    std::stable_sort(myADV.begin(), myADV.end(),
                     [](const auto& a, const auto& b) { return timesShown(*a) < timesShown(*b); });
    return myADV[randomPick(random, myADV.size())];
}

// An absent and an empty id are treated alike. Two calls without a stored id give different
// results, so a caller that needs a lasting one must store it in `IMEI`.
std::string QuorvoMobileDB::getIMEI(Random& random) const {
    return IMEI && !IMEI->empty() ? *IMEI : randomIdentifier(random);
}

RefList<i_gestionale_locali> QuorvoMobileDB::findLocaliForLanguage(std::string_view codice_iso) const {
    std::vector<Ref<i_gestionale_locali>> found;
    std::vector<Ref<i_gestionale_locali>> unplaced;
    for (const auto& pub : myLocali) {
        // A pub without a country matches no code and is left out.
        if (!pub->nazione || !equalIgnoringCase(*pub->nazione, codice_iso)) continue;
        (hasFullAddress(*pub) ? found : unplaced).push_back(pub);
    }
    // Only the pubs with a full address are reversed. Stored as A full, B gap, C full, D gap, they
    // come out as C, A, B, D.
    std::reverse(found.begin(), found.end());
    found.insert(found.end(), unplaced.begin(), unplaced.end());
    return found;
}

int QuorvoMobileDB::calcolaDomandeInArchivio() const {
    // Archive questions count whether seen or not, weekly ones only once seen: an archive of 50
    // and a weekly pack of 20 with 12 still new give 58.
    int total = static_cast<int>(myDomande.size());
    for (const auto& pack : myDomandeSettimanali) {
        total += countIf(pack->questions(), [](const auto& question) { return !question->isNew(); });
    }
    return total;
}

int QuorvoMobileDB::calcolaDomandeInArchivioInedite() const {
    return countNew(myDomande);
}

int QuorvoMobileDB::calcolaDomandeSettimanaliInedite() const {
    int total = 0;
    for (const auto& pack : myDomandeSettimanali) total += countNew(pack->questions());
    for (const auto& pack : myPacchettiAcquistati) total += pack->calcolaDomandeInedite();
    return total;
}

}  // namespace quorvo
