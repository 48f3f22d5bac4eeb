/*
 * Holds the fixed tables of regions and pubs and derives a pub's remaining details from its
 * position in the table. The position comes from the object's own address, so the methods work
 * only on the table's elements, which pubs() and findPub() hand out without copying. Id, street,
 * phone, evenings and notes all follow from that position by small modular sums, and nothing is
 * stored or drawn at random. Moving a pub therefore changes its details as well as its id.
 */
#include "service/sample/Pubs.h"

#include <algorithm>
#include <array>

namespace quorvo::service {

namespace {

using enum Emblem;
using enum Evenings;

// Pubs refer to a region by its number, not by its place, so the numbers may have gaps and the
// order is free. Each number used in the pub table must occur here, because region() relies on
// finding it.
constexpr Region allRegions[] = {
    {1, "Piemonte", "IT"},
    {3, "Lombardia", "IT"},
    {5, "Veneto", "IT"},
    {7, "Liguria", "IT"},
    {8, "Emilia-Romagna", "IT"},
    {9, "Toscana", "IT"},
    {10, "Umbria", "IT"},
    {12, "Lazio", "IT"},
    {15, "Campania", "IT"},
    {16, "Puglia", "IT"},
    {19, "Sicilia", "IT"},
    {20, "Sardegna", "IT"},
    {101, "Madrid", "ES"},
    {102, "Catalogna", "ES"},
    {103, "Andalusia", "ES"},
    {111, "Distretto Capitale", "VE"},
    {112, "Zulia", "VE"},
    {121, "Masovia", "PL"},
    {122, "Piccola Polonia", "PL"},
    {131, "Lisbona", "PT"},
    {132, "Porto", "PT"},
    {141, "Londra", "UK"},
    {142, "Nord Ovest", "UK"},
};

// A pub's id is its place here, and votes refer to it: new pubs go at the end.
constexpr Pub allPubs[] = {
    {"Il Gufo Distratto", Owl, 3, "Milano", "MI", "20121", 45.4642, 9.1900},
    {"La Luna nel Boccale", Moon, 3, "Milano", "MI", "20143", 45.4480, 9.1690},
    {"Il Dado Rotondo", Die, 3, "Bergamo", "BG", "24121", 45.6983, 9.6773},
    {"La Volpe Saputella", Fox, 3, "Brescia", "BS", "25121", 45.5416, 10.2118},
    {"L'Ancora Asciutta", Anchor, 3, "Como", "CO", "22100", 45.8081, 9.0852},
    {"Il Libro Bevuto", Book, 3, "Pavia", "PV", "27100", 45.1847, 9.1582, Paused},
    {"La Corona Storta", Crown, 3, "Monza", "MB", "20900", 45.5845, 9.2744},
    {"Il Lampo di Ieri", Bolt, 3, "Mantova", "MN", "46100", 45.1564, 10.7914, NotStarted},
    {"Il Gatto Laureato", Cat, 1, "Torino", "TO", "10123", 45.0703, 7.6869},
    {"La Torre dei Dubbi", Tower, 1, "Asti", "AT", "14100", 44.9008, 8.2064},
    {"La Chiave del Quesito", Key, 1, "Cuneo", "CN", "12100", 44.3845, 7.5427},
    {"Il Razzo a Pedali", Rocket, 1, "Novara", "NO", "28100", 45.4469, 8.6222, Paused},
    {"La Sardina Sapiente", Fish, 5, "Venezia", "VE", "30121", 45.4408, 12.3155},
    {"Il Fantasma Timido", Ghost, 5, "Verona", "VR", "37121", 45.4384, 10.9916},
    {"La Lampadina Accesa", Bulb, 5, "Padova", "PD", "35122", 45.4064, 11.8768},
    {"Il Quinto Petalo", Clover, 5, "Treviso", "TV", "31100", 45.6669, 12.2430, NotStarted},
    {"L'Ancora dei Perché", Anchor, 7, "Genova", "GE", "16123", 44.4056, 8.9463},
    {"L'Acciuga Pensosa", Fish, 7, "La Spezia", "SP", "19121", 44.1025, 9.8241},
    {"Il Boccale Dotto", Mug, 8, "Bologna", "BO", "40126", 44.4949, 11.3426},
    {"La Stella Ripetente", Star, 8, "Parma", "PR", "43121", 44.8015, 10.3279},
    {"Il Razzo Lento", Rocket, 8, "Modena", "MO", "41121", 44.6471, 10.9252},
    {"La Luna in Ritardo", Moon, 8, "Rimini", "RN", "47921", 44.0678, 12.5695, Paused},
    {"Il Segnalibro Perduto", Book, 9, "Firenze", "FI", "50122", 43.7696, 11.2558},
    {"La Torre Quasi Dritta", Tower, 9, "Pisa", "PI", "56126", 43.7228, 10.4017},
    {"La Civetta Insonne", Owl, 9, "Siena", "SI", "53100", 43.3188, 11.3308},
    {"Il Dado Indeciso", Die, 9, "Lucca", "LU", "55100", 43.8430, 10.5079, NotStarted},
    {"La Volpe Puntuale", Fox, 10, "Perugia", "PG", "06121", 43.1107, 12.3908},
    {"La Corona di Luppolo", Crown, 12, "Roma", "RM", "00184", 41.9028, 12.4964},
    {"Il Gatto Suggeritore", Cat, 12, "Roma", "RM", "00154", 41.8660, 12.4830},
    {"La Chiave Smemorata", Key, 12, "Viterbo", "VT", "01100", 42.4207, 12.1077},
    {"Il Fulmine Educato", Bolt, 12, "Latina", "LT", "04100", 41.4676, 12.9037},
    {"L'Idea Fissa e Mezza", Bulb, 12, "Frosinone", "FR", "03100", 41.6396, 13.3426, Paused},
    {"Il Fantasma Goloso", Ghost, 15, "Napoli", "NA", "80134", 40.8518, 14.2681},
    {"La Fetta del Sapere", Pizza, 15, "Salerno", "SA", "84121", 40.6824, 14.7681},
    {"La Corona in Palio", Crown, 15, "Caserta", "CE", "81100", 41.0732, 14.3329, NotStarted},
    {"Il Pesce Interrogato", Fish, 16, "Bari", "BA", "70122", 41.1171, 16.8719},
    {"La Stella Curiosa", Star, 16, "Lecce", "LE", "73100", 40.3515, 18.1750},
    {"L'Ancora in Sospeso", Anchor, 16, "Taranto", "TA", "74123", 40.4644, 17.2470, Paused},
    {"Il Gufo Abbronzato", Owl, 19, "Palermo", "PA", "90133", 38.1157, 13.3615},
    {"Il Boccale Vulcanico", Mug, 19, "Catania", "CT", "95124", 37.5079, 15.0830},
    {"La Luna Quadrata", Moon, 19, "Siracusa", "SR", "96100", 37.0755, 15.2866},
    {"La Torre dei Quesiti", Tower, 20, "Cagliari", "CA", "09124", 39.2238, 9.1217},
    {"Il Trifoglio Bugiardo", Clover, 20, "Sassari", "SS", "07100", 40.7259, 8.5557},
    {"El Búho Despistado", Owl, 101, "Madrid", "M", "28012", 40.4168, -3.7038},
    {"El Dado Redondo", Die, 101, "Alcalá de Henares", "M", "28801", 40.4820, -3.3635, Paused},
    {"La Sardina Sabionda", Fish, 102, "Barcelona", "B", "08002", 41.3874, 2.1686},
    {"La Luna Preguntona", Moon, 103, "Sevilla", "SE", "41004", 37.3891, -5.9845},
    // None of these plays: the overview map fits every pub that does, and would open over the Atlantic.
    {"El Cohete Dormilón", Rocket, 111, "Caracas", "DC", "1010", 10.4806, -66.9036, Paused},
    {"La Estrella Dudosa", Star, 112, "Maracaibo", "ZU", "4001", 10.6545, -71.6406, Paused},
    {"El Bombillo Sabio", Bulb, 112, "Cabimas", "ZU", "4013", 10.3883, -71.4400, NotStarted},
    {"Pod Zaspaną Sową", Owl, 121, "Warszawa", "WA", "00-272", 52.2297, 21.0122},
    {"Pod Uczonym Kotem", Cat, 122, "Kraków", "KR", "31-042", 50.0647, 19.9450},
    {"Zgubiony Kluczyk", Key, 122, "Tarnów", "KT", "33-100", 50.0121, 20.9858, Paused},
    {"A Âncora Sabichona", Anchor, 131, "Lisboa", "LI", "1100-148", 38.7223, -9.1393},
    {"O Fantasma Curioso", Ghost, 131, "Sintra", "LI", "2710-616", 38.8029, -9.3817, NotStarted},
    {"A Raposa Distraída", Fox, 132, "Porto", "PO", "4050-253", 41.1579, -8.6291},
    {"The Puzzled Teacup", Cup, 141, "London", "LDN", "EC1", 51.5074, -0.1278},
    {"The Crown and Query", Crown, 141, "Croydon", "LDN", "CR0", 51.3762, -0.0982},
    {"The Second Guess Inn", Die, 142, "Manchester", "MAN", "M1", 53.4808, -2.2426},
    {"The Baffled Bicycle", Bicycle, 142, "Liverpool", "LIV", "L1", 53.4084, -2.9916, Paused},
};

// The size is deduced from the list and used as the modulus in street(), so adding a street moves
// many of the Italian pubs to another address.
constexpr std::array italianStreets{"Via dei Curiosi", "Vicolo del Dubbio",    "Piazza degli Indovinelli",
                                    "Corso dei Rebus", "Largo della Risposta", "Via del Luppolo",
                                    "Via degli Enigmi"};

// These texts go into notes() as they are, which is HTML, hence the entities for accented letters.
constexpr std::array rooms{
    "Travi a vista, tavoli lunghi e <b>dodici spine</b> che cambiano con la stagione.",
    "Un vecchio caff&egrave; rimesso a nuovo, con il <b>maxischermo</b> in fondo alla sala.",
    "Piccolo, caldo e rumoroso al punto giusto: la specialit&agrave; sono i <b>taglieri</b>.",
    "D'estate si gioca <b>in cortile</b>, d'inverno accanto al camino.",
    "Due sale, un palco e la <b>cucina aperta</b> fino all'ultima domanda.",
};
// With five rooms and four prizes, the same pair of texts comes back only after 20 pubs.
constexpr std::array prizes{
    "Alla squadra che vince offriamo il primo giro della settimana dopo.",
    "Per gli ultimi in classifica c'&egrave; sempre un dolce di consolazione.",
    "Chi arriva da solo trova posto al tavolo degli amici dell'oste.",
    "I campioni del mese finiscono sulla lavagna dietro il bancone.",
};

}  // namespace

// Subtracting the start of the table gives the position, from 0. On a copy of a Pub the
// subtraction would be undefined, so pass pubs by reference or pointer.
int Pub::index() const {
    return static_cast<int>(this - allPubs);
}

// Ids count from 1: the first pub is "pub-1", and findPub() compares against exactly this form.
std::string Pub::id() const {
    return "pub-" + std::to_string(index() + 1);
}

// The result of the search is dereferenced without a test for the end, so the pub's region number
// has to be in the table. The reference stays valid for the whole run.
const Region& Pub::region() const {
    return *std::find_if(std::begin(allRegions), std::end(allRegions),
                         [this](const Region& region) { return region.number == regionNumber; });
}

std::string Pub::street() const {
    // House numbers run from 1 to 58. As 13 and 58 share no factor, a number comes back only after
    // 58 pubs. Index 5 gives 65 % 58 + 1 = 8, and with the sixth Italian street that makes "Via
    // del Luppolo 8".
    const std::string number = std::to_string(index() * 13 % 58 + 1);
    const std::string_view country = region().country;
    // The street is a plain character pointer, so the brackets build a std::string first; two
    // pointers could not be added.
    if (country == "IT") return italianStreets[index() % italianStreets.size()] + (" " + number);
    // Here the number goes before the street: index 56 gives 728 % 58 + 1 = 33, so "33 Riddle
    // Lane".
    if (country == "UK") return number + " Riddle Lane";
    if (country == "PL") return "ul. Zagadkowa " + number;
    // The Spanish form is the fallback, which serves both ES and VE; a region with a new country
    // code would get it too.
    return (country == "PT" ? "Rua das Adivinhas " : "Calle del Acertijo ") + number;
}

// The last digits follow the position, so no two pubs share a number: the first pub ends in 0101,
// the sixtieth in 0160.
std::string Pub::phone() const {
    // No country's numbers begin with three zeros.
    return "000 555-0" + std::to_string(101 + index());
}

// Looks only at the position and not at `evenings`, so a paused or unopened pub gets an answer
// like the others, and a caller who cares must check that separately.
bool Pub::playsOn(int weekday) const {
    // Every third pub has a second evening three days after the first, wrapping past Sunday. Index
    // 5 plays on day 1 only, while index 6 plays on day 4 and on day (4 + 3) % 7 = 0.
    const int first = index() * 3 % 7;
    return weekday == first || (index() % 3 == 0 && weekday == (first + 3) % 7);
}

// Joins a room, a line on the evenings and a prize. Room and prize follow from the position: index
// 5 takes room 0 and prize 1.
std::string Pub::notes() const {
    const char* when = "Si comincia alle <b>21:30</b>: &egrave; meglio prenotare il tavolo.";
    // The opening text is for a pub that plays; the two other states replace it.
    if (evenings == Paused) when = "Le serate sono <b>in pausa</b>: torniamo presto, pi&ugrave; preparati di prima.";
    if (evenings == NotStarted) when = "<b>Inaugurazione in arrivo</b>: cercate gi&agrave; un nome per la squadra.";
    return std::string(rooms[index() % rooms.size()]) + "<br/><br/>" + when + "<br/><br/>" +
           prizes[index() % prizes.size()];
}

// The span views the table itself, so its elements keep the addresses that index() needs.
std::span<const Pub> pubs() {
    return allPubs;
}

// Compares whole ids, so "pub-6" finds index 5 but "pub-06" finds nothing. The pointer leads into
// the table and never needs freeing.
const Pub* findPub(std::string_view id) {
    // The loop must go by reference: id() works from the element's address, and that address is
    // also what is returned.
    for (const Pub& pub : allPubs) {
        if (pub.id() == id) return &pub;
    }
    return nullptr;
}

}  // namespace quorvo::service
