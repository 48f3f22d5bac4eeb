/*
 * Answers the remote calls about pubs: a filtered list in pages, one pub with its photos, and a
 * player's vote. Both reading calls build their records through `recordOf`, so a stored vote shows
 * in the list and in the single pub alike. Of all that a record holds, the votes alone are read
 * from the database here. A vote's seven marks are kept as one blob, whose byte order is shared by
 * the call that writes it and the function that reads it.
 */
#include <array>

#include "api/Security/vo/Risultato.h"
#include "api/Voter.h"
#include "api/vo/Geocode.h"
#include "api/vo/Locale.h"
#include "api/vo/Serata.h"
#include "service/Text.h"
#include "service/game/Week.h"
#include "service/operations/Operation.h"
#include "service/pictures/Raster.h"
#include "service/sample/Media.h"

namespace quorvo::service {

namespace {

// Ties a day's code to the member of the record that holds that day's evening, so that a day
// number can pick the member.
struct Weekday {
    std::string_view code;
    Ref<i_brumetta_locali_infoperserata> i_gestionale_locali::*evening;
};

// The index is the day number that `playsOn` takes, from 0 for "lu" to 6 for "do", so the order
// must stay as it is.
constexpr std::array<Weekday, 7> weekdays{{
    {"lu", &i_gestionale_locali::Lu},
    {"ma", &i_gestionale_locali::Ma},
    {"me", &i_gestionale_locali::Me},
    {"gi", &i_gestionale_locali::Gi},
    {"ve", &i_gestionale_locali::Ve},
    {"sa", &i_gestionale_locali::Sa},
    {"do", &i_gestionale_locali::Do},
}};

RefList<i_gestionale_locali_statistiche> votesFor(Database& database, const Pub& pub) {
    auto votes = RefList<i_gestionale_locali_statistiche>::makeEmpty();
    Query row = database.query("SELECT account, marks, created FROM votes WHERE pub = ? ORDER BY created", pub.id());
    while (row.next()) {
        // Byte 0 is cucina and byte 6 tecnico, in the order in which `votaLocale` pushes them.
        // Changing one side alone would mix up the marks already stored.
        const Bytes marks = row.bytes(1);
        votes.push_back(makeRef<i_gestionale_locali_statistiche>({abbreviatedId(row.text(0)), marks.at(0), marks.at(1),
                                                                  marks.at(2), marks.at(3), marks.at(4), marks.at(5),
                                                                  marks.at(6), Instant{row.number(2)}}));
    }
    return votes;
}

// Runs one query for votes at each call, so a page of 20 pubs costs 20 queries. Photos are left to
// `getLocaleById`.
Ref<i_gestionale_locali> recordOf(Database& database, const Pub& pub) {
    const Region& region = pub.region();
    auto record = makeRef<i_gestionale_locali>({
        .Id = pub.id(),
        .logoImgId = pub.id(),
        .stato_locale = 0,
        .stato_serate = static_cast<int>(pub.evenings),
        .nome_locale = Text(pub.name),
        .indirizzo = pub.street(),
        .cap = Text(pub.postcode),
        .citta = Text(pub.town),
        .provincia = Text(pub.province),
        .regione = region.number,
        .nazione = Text(region.country),
        .posizione = {pub.latitude, pub.longitude},
        .telefono = pub.phone(),
        .note_pubbliche = pub.notes(),
        .geoname_address = makeRef<i_yahoo_geocode_brumetta>({.city = Text(pub.town),
                                                              .state = Text(region.name),
                                                              .countrycode = Text(region.country),
                                                              .countycode = Text(pub.province)}),
        .myGestionale_locali_statistiche = votesFor(database, pub),
    });
    for (int day = 0; day < 7; ++day) {
        // The member of a day without an evening stays as `makeRef` left it.
        if (!pub.playsOn(day)) continue;
        (*record).*weekdays[day].evening = makeRef<i_brumetta_locali_infoperserata>({.giorno_di_lavoro = true});
    }
    return record;
}

// Refuses an unknown id here, so that callers get a reference and need no check for null.
const Pub& pubWithId(std::string_view id) {
    const Pub* pub = findPub(id);
    if (!pub) throw Refusal{errors::unknownPub};
    return *pub;
}

// An empty day or country stands for all.
r_gestionale_locali getLocali(Context& context, const IdText& day, int page, int rowsPerPage, const IdText& country) {
    // The filter runs before the paging, so page 2 of 10 rows holds the 11th to the 20th match,
    // and records are built only for the pubs on the page.
    std::vector<const Pub*> found;
    for (const Pub& pub : pubs()) {
        // Starts true for an empty day. Otherwise one code must match and the pub must play on
        // that day, so a text that is no code finds nothing.
        bool plays = day->empty();
        for (int index = 0; index < 7; ++index) plays |= folded(*day) == weekdays[index].code && pub.playsOn(index);
        if (plays && (country->empty() || folded(*country) == folded(pub.region().country))) found.push_back(&pub);
    }
    r_gestionale_locali reply{{}, RefList<i_gestionale_locali>::makeEmpty()};
    for (const Pub* pub : pageOf(found, page, rowsPerPage)) reply.result.push_back(recordOf(context.database, *pub));
    return reply;
}

r_gestionale_locali getLocaleById(Context& context, const IdText& id, bool withPhotos, int width) {
    const Pub& pub = pubWithId(*id);
    const Ref<i_gestionale_locali> record = recordOf(context.database, pub);
    // Without photos the loop runs over an empty list, and nothing is drawn.
    for (const Photo& photo : withPhotos ? pubPhotos(pub) : std::vector<Photo>()) {
        Raster raster = rasterise(photo.draw(), width, ImageFormat::Jpeg);
        record->galleryImg.push_back(makeRef<i_brumetta_locali_gallery>(
            {photo.id, daysBefore(context.now, photo.daysOld), photo.title, photo.caption,
             makeBlob(std::move(raster.file)), raster.width, raster.height}));
    }
    return {{}, {record}};
}

RisultatoBoolean votaLocale(Context& context, const IdText& id, int cucina, int impiantovideo, int servizio, int audio,
                            int prezzi, int presentatore, int tecnico) {
    Bytes marks;
    // The order of this list is the order of the bytes in the blob. Each mark is checked to be
    // from 0 to 5 before the cast, so it fits its byte.
    for (const int mark : {cucina, impiantovideo, servizio, audio, prezzi, presentatore, tecnico}) {
        if (mark < 0 || mark > 5) throw Refusal{errors::invalidMark};
        marks.push_back(static_cast<std::uint8_t>(mark));
    }
    // The pub is looked up before the statement runs, so an unknown id is refused and leaves no
    // vote. A vote that meets an earlier one on the table's key takes its place, with the new
    // time.
    context.database.run("INSERT OR REPLACE INTO votes VALUES (?, ?, ?, ?)", pubWithId(*id).id(),
                         context.session.account, marks, context.now.ms);
    return {{}, true};
}

}  // namespace

void addPubOperations(Operations& operations) {
    offer(operations, destinations::pubs, "getLocali", Role::DeveloperAndClock, getLocali);
    offer(operations, destinations::pubs, "getLocaleById", Role::DeveloperAndClock, getLocaleById);
    // Needs a session, unlike the two readings, because the vote is stored under the session's
    // account.
    offer(operations, destinations::pubs, "votaLocale", Role::SessionAndClock, votaLocale);
}

}  // namespace quorvo::service
