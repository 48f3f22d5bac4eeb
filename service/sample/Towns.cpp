/*
 * Recognises a town at the start of an address by comparing folded spellings, first with a fixed
 * list of Italian towns and then with the towns of the pubs.
 */
#include "service/sample/Towns.h"

#include "service/Text.h"
#include "service/sample/Pubs.h"

namespace quorvo::service {

namespace {

constexpr std::string_view provincialSeats[] = {
    // clang-format off
    "Agrigento", "Alessandria", "Ancona", "Andria", "Aosta", "Arezzo", "Ascoli Piceno", "Asti", "Avellino", "Bari",
    "Barletta", "Belluno", "Benevento", "Bergamo", "Biella", "Bologna", "Bolzano", "Brescia", "Brindisi", "Cagliari",
    "Caltanissetta", "Campobasso", "Carbonia", "Carrara", "Caserta", "Catania", "Catanzaro", "Cesena", "Chieti",
    "Como", "Cosenza", "Cremona", "Crotone", "Cuneo", "Enna", "Fermo", "Ferrara", "Firenze", "Foggia", "Forlì",
    "Frosinone", "Genova", "Gorizia", "Grosseto", "Imperia", "Isernia", "L'Aquila", "La Spezia", "Latina", "Lecce",
    "Lecco", "Livorno", "Lodi", "Lucca", "Macerata", "Mantova", "Massa", "Matera", "Messina", "Milano", "Modena",
    "Monza", "Napoli", "Novara", "Nuoro", "Olbia", "Oristano", "Padova", "Palermo", "Parma", "Pavia", "Perugia",
    "Pesaro", "Pescara", "Piacenza", "Pisa", "Pistoia", "Pordenone", "Potenza", "Prato", "Ragusa", "Ravenna",
    "Reggio Calabria", "Reggio Emilia", "Rieti", "Rimini", "Roma", "Rovigo", "Salerno", "Sassari", "Savona", "Siena",
    "Siracusa", "Sondrio", "Taranto", "Teramo", "Terni", "Torino", "Trani", "Trapani", "Trento", "Treviso", "Trieste",
    "Udine", "Urbino", "Varese", "Venezia", "Verbania", "Vercelli", "Verona", "Vibo Valentia", "Vicenza", "Viterbo",
    // clang-format on
};

}  // namespace

// Returns the spelling of the table and not the caller's. The view points to static text, so it
// outlives `address`.
std::optional<std::string_view> findTown(std::string_view address) {
    // Without a comma, find() gives npos and the whole address is taken as the town.
    const std::string wanted = folded(address.substr(0, address.find(',')));
    for (const std::string_view town : provincialSeats) {
        if (folded(town) == wanted) return town;
    }
    // Reached for places such as Sintra or Croydon, which only the pub table has; Milano, which is
    // in both, has already been answered above.
    for (const Pub& pub : pubs()) {
        if (folded(pub.town) == wanted) return pub.town;
    }
    return std::nullopt;
}

}  // namespace quorvo::service
