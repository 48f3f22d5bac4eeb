/*
 * Supplies photos, sponsor posters and news with their Italian texts. Pictures are not drawn while
 * the lists are built: a photo or video carries a draw function that makes its picture when
 * called, so whatever that function refers to must still exist by then. galleryPhotos picks a list
 * by its code and pubPhotos builds one for a pub; both pass it through filed, which adds the ids
 * and ages that the helpers leave open.
 */
#include "service/sample/Media.h"

#include <numeric>

#include "service/pictures/Scenes.h"

namespace quorvo::service {

namespace {

// sponsorPhotos picks by position, so adding, removing or moving a brand changes the sponsors of
// existing rankings. The array lasts as long as the program, and both the posters and brands()
// refer straight into it.
constexpr Brand allBrands[] = {
    {"Caffè Sveglione", "TORREFAZIONE ARTIGIANA", "La risposta giusta, ogni mattina", Emblem::Cup, "#5A2E1B",
     "#F2B84B"},
    {"Birra Gufobruno", "BIRRIFICIO DI COLLINA", "Si beve piano, si risponde in fretta", Emblem::Mug, "#1C4A38",
     "#F2B84B"},
    {"Cicli Ventolesto", "BICICLETTE DA CITTÀ", "Arriva primo anche al pub", Emblem::Bicycle, "#1F4E8C", "#FFC66B"},
    {"Pizza Ottofette", "FORNO A LEGNA", "Una fetta per ogni compagno di squadra", Emblem::Pizza, "#9C2F2B", "#F8CB6E"},
    {"Libri Sfogliavento", "LIBRERIA INDIPENDENTE", "Qui dentro ci sono tutte le risposte", Emblem::Book, "#4B3080",
     "#FFB48A"},
    {"Gelati Brividino", "GELATERIA DI QUARTIERE", "Per giocare a mente fresca", Emblem::Gelato, "#14666E", "#FFC4B0"},
};

// Scene and variant are copied into the function, because it can run after this call has ended.
Photo evening(Scene scene, int variant, const char* title, const char* caption) {
    return {.title = title, .caption = caption, .draw = [scene, variant] { return drawScene(scene, variant); }};
}

// The title is captured as a pointer, not as text: pass a string literal or something else that
// outlives the photo.
Photo exhibit(Exhibit piece, const char* title, const char* caption) {
    return {.title = title, .caption = caption, .draw = [piece, title] { return drawExhibit(piece, title); }};
}

// The order sets the age: filed 4 days apart, the first photo is 4 days old and the eighth 32.
std::vector<Photo> eveningPhotos() {
    return {
        evening(Scene::Winners, 2, "I campioni del mese",
                "La coppa del mese cambia tavolo all'ultima domanda, per soli dodici punti."),
        evening(Scene::Team, 0, "Squadra al completo",
                "Quattro amici, una tastiera e quattro pareri diversi: una serata come tante."),
        evening(Scene::Host, 1, "La domanda più difficile",
                "Silenzio in sala: su questa non si è mai messo d'accordo nessuno."),
        evening(Scene::TableTop, 0, "Risposta esatta", "La pizza si raffredda, ma ne valeva la pena."),
        evening(Scene::Bar, 3, "L'intervallo",
                "Dieci minuti di pausa: al bancone si discute ancora della domanda sette."),
        evening(Scene::Team, 2, "Il debutto",
                "Prima serata e subito terzo posto. Hanno già prenotato per la prossima settimana."),
        evening(Scene::Host, 9, "Il verdetto",
                "Gli ultimi in classifica aspettano il verdetto con una certa apprensione."),
        evening(Scene::Winners, 5, "La finale regionale", "Trenta squadre in gara, e coriandoli fino a chiusura."),
    };
}

// Listed from the present back to the beginnings, because later places count as older: filed 45
// days apart, the first exhibit is 45 days old and the sixth 270.
std::vector<Photo> museumPhotos() {
    return {
        exhibit(Exhibit::Keypad, "La tastiera di oggi",
                "Senza fili, cinque tasti, precisa al millesimo: è quella che trovi sul tavolo."),
        exhibit(Exhibit::Trophy, "La prima coppa",
                "Il trofeo del primo campionato. L'ammaccatura sul retro risale ai festeggiamenti."),
        exhibit(Exhibit::Monitor, "Il primo schermo",
                "Quattordici pollici per tutta la sala: i tavoli davanti andavano a ruba."),
        exhibit(Exhibit::WiredKeypad, "La tastiera a filo",
                "Ogni tavolo aveva il suo cavo, e i camerieri impararono a saltarli tutti."),
        exhibit(Exhibit::Bell, "Il campanello",
                "Rispondeva chi suonava per primo. Durò un inverno, poi protestarono i vicini."),
        exhibit(Exhibit::AnswerSheet, "Carta e matita",
                "Tutto cominciò così: un foglio per squadra e l'oste a contare i punti."),
    };
}

/// Two sponsors for each ranking, country and region; which two follows from the code.
std::vector<Photo> sponsorPhotos(std::string_view code) {
    // The sum of the code's bytes. The start "quorvomobile-classifichelive-" adds 2988; with "ab"
    // after it the sum is 3183, and 3183 % 6 = 3 picks the fourth brand, then the fifth. The cast
    // keeps bytes above 127 from counting as negative where char is signed.
    const std::size_t first =
        std::accumulate(code.begin(), code.end(), std::size_t{0},
                        [](std::size_t sum, char letter) { return sum + static_cast<unsigned char>(letter); });
    std::vector<Photo> photos;
    // The remainder wraps, so position 5 is followed by 0 and the two sponsors still differ.
    for (const std::size_t index : {first, first + 1}) {
        const Brand& brand = allBrands[index % std::size(allBrands)];
        // Capturing `brand` by reference reaches the array element itself, so it stays valid after
        // the loop.
        photos.push_back({.title = std::string(brand.name), .caption = std::string(brand.slogan), .draw = [&brand] {
                              return drawPoster(brand);
                          }});
    }
    return photos;
}

std::vector<Photo> filed(std::vector<Photo> photos, std::string_view album, int daysApart) {
    int number = 0;
    for (Photo& photo : photos) {
        // Numbers start at 1, so the first home photo is "quorvomobile-home-1". An id is only a
        // position: inserting a photo renumbers those after it.
        photo.id = std::string(album) + "-" + std::to_string(++number);
        photo.daysOld = number * daysApart;
    }
    return photos;
}

NewsItem post(const char* title, const char* text) {
    return {.network = NewsItem::Network::Facebook, .title = title, .text = text};
}

NewsItem video(const std::string& name, Scene scene, int variant, const char* title, const char* text) {
    // Filled by position, so this depends on the order of the members of NewsItem.
    return {NewsItem::Network::YouTube, title, text, "https://video.quorvo.example/" + name,
            [scene, variant] { return drawScene(scene, variant); }};
}

}  // namespace

std::vector<Photo> galleryPhotos(std::string_view code) {
    if (code == "quorvomobile-home") return filed(eveningPhotos(), code, 4);
    if (code == "quorvomobile-story") return filed(museumPhotos(), code, 45);
    // A whole family of codes, told by its start; the full code still decides the sponsors and the
    // ids. A code that matches none of the three gets an empty list, not an error.
    if (code.starts_with("quorvomobile-classifichelive-")) return filed(sponsorPhotos(code), code, 7);
    return {};
}

std::vector<Photo> pubPhotos(const Pub& pub) {
    if (pub.evenings == Evenings::NotStarted) return {};
    const int variant = pub.index();
    // The front is drawn from `pub` by reference, so the pub must outlive its photos; the other
    // three hold a copy of the variant. Their ages run 11, 22, 33 and 44 days.
    return filed({{.title = "L'ingresso",
                   .caption = "L'insegna accesa nella sera del quiz.",
                   .draw = [&pub] { return drawPubFront(pub.emblem, pub.name, pub.index() + 1); }},
                  evening(Scene::Team, variant, "La sala", "Una delle nostre squadre più fedeli."),
                  evening(Scene::Bar, variant, "Il bancone", "Le spine della casa."),
                  evening(Scene::Host, variant, "Il palco", "Il presentatore e il maxischermo.")},
                 pub.id(), 11);
}

std::span<const Brand> brands() {
    return allBrands;
}

// post() fixes the network to Facebook, so the one Twitter item is written out by hand; it has a
// title and no text.
std::vector<NewsItem> news() {
    return {
        post("La nuova sfida",
             "È partita la sfida della settimana: venti domande, e tempo fino a domenica sera per scalare la "
             "classifica."),
        post("Nuovi locali",
             "Quorvo Live arriva a Mantova, Treviso, Lucca e Caserta. Cerca i locali in Trova Pub e prepara la "
             "squadra!"),
        post("Il consiglio dell'oste",
             "Una risposta sbagliata costa di più se è data in fretta. Nel dubbio, un respiro e poi il tasto."),
        post("Il bonus Filotto",
             "Otto risposte esatte di fila valgono 2.000 punti di bonus. Chi ci riesce alla prima partita?"),
        post("Le foto delle serate",
             "Coppe, coriandoli e pizze dimenticate sul tavolo: le foto delle ultime serate sono nella Gallery."),
        post("Domande inedite",
             "Le domande che non hai mai visto valgono di più. Installa un pacchetto tematico e gira la manopola fino "
             "in fondo."),
        post("Vota il tuo pub",
             "Cucina, audio, presentatore: dai le tue stelle al locale in cui giochi e aiuta le altre squadre a "
             "scegliere."),
        {.network = NewsItem::Network::Twitter, .title = "Lunedì, classifica azzerata: si riparte tutti alla pari."},
        video("come-si-gioca", Scene::TableTop, 1, "Come si gioca",
              "Come si gioca a Quorvo Live: cinque tasti spiegati in due minuti."),
        video("finale", Scene::Host, 2, "La finale", "L'ultima domanda della finale regionale, vista dal palco."),
        video("campioni", Scene::Team, 1, "I campioni",
              "A tavola con i campioni in carica: come si allena una squadra da podio."),
        video("dietro-il-bancone", Scene::Bar, 0, "Dietro il bancone",
              "Dietro il bancone: una serata di quiz raccontata da chi spilla le birre."),
        video("risposte-memorabili", Scene::Team, 4, "Risposte memorabili",
              "Le dieci risposte sbagliate più applaudite della stagione."),
    };
}

}  // namespace quorvo::service
