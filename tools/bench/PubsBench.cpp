/*
 * Fills the app's database with made-up pubs, opens the finder on them and times two actions:
 * touching a country's flag and typing in the search field. Both go through `openFinder` and then
 * `passPreview` before anything is measured.
 */
#include "DisplayRig.h"
#include "shell/QuorvoMobile.h"

namespace quorvo {
namespace {

constexpr int pubCount = 5000;
// With 5000 pubs, this puts 250 in each region.
constexpr int regionCount = 20;

/// The pub finder on Italy's regions. All the pubs are Italian and share a word, so every one of them takes part.
void openFinder(DisplayRig& rig) {
    for (int index = 0; index < pubCount; ++index) {
        // Pub 45 falls in region 5, whose address then says "Regione 5".
        const int region = index % regionCount;
        database().myLocali.push_back(makeRef<i_gestionale_locali>({
            .Id = std::to_string(index),
            .stato_locale = 0,
            .stato_serate = kSeratePlaying,
            .nome_locale = "Osteria numero " + std::to_string(index),
            .indirizzo = "Via dei Curiosi 12",
            .cap = "20121",
            .citta = "Milano",
            .regione = region,
            .nazione = "IT",
            .posizione = {37 + index % 97 * 0.1, 7 + index % 101 * 0.1},
            .telefono = "000 555-0101",
            .Ma = makeRef<i_brumetta_locali_infoperserata>({.giorno_di_lavoro = true}),
            .geoname_address =
                makeRef<i_yahoo_geocode_brumetta>({.state = "Regione " + std::to_string(region), .countycode = "MI"}),
        }));
    }
    // The pubs and their download time, taken from the rig's clock, are in place before the finder
    // opens.
    database().myLocaliDataDownload = rig.driver.now();
    app().openTrovaPub();
}

void passPreview(DisplayRig& rig) {
    rig.driver.wait(1500);
    rig.driver.tap("prosegui_mc");
    rig.driver.wait(500);
    rig.frame();
}

void openCountry(benchmark::State& state) {
    DisplayRig rig;
    openFinder(rig);
    for ([[maybe_unused]] const auto iteration : state) {
        // The waits, the preview and the search for the flag stay out of the figure; only the
        // touch and the frame after it count.
        state.PauseTiming();
        passPreview(rig);
        // Looked up anew in each pass, after the preview has gone.
        const Point flag = rig.driver.get("TrovaPub_Pulsante_IT_mc").area.centre();
        state.ResumeTiming();
        rig.driver.press(flag);
        rig.driver.release(flag);
        rig.frame();
    }
}
BENCHMARK(openCountry)->Name("pubs/open_country")->Iterations(20)->Unit(benchmark::kMillisecond);

// Each key changes between the clusters and a search that finds every pub.
void searchKeystroke(benchmark::State& state) {
    DisplayRig rig;
    openFinder(rig);
    passPreview(rig);
    rig.driver.tap("find_txt");
    // The field starts with "o". The first pass adds "s", and "os" is found in every "Osteria";
    // the next takes it away, so the text never grows.
    rig.driver.type("o");
    rig.driver.wait(1000);
    bool searching = false;
    rig.timeFrames(state, [&](double) {
        searching = !searching;
        searching ? rig.driver.type("s") : rig.driver.key(DriverKey::Backspace);
    });
}
// With 100 passes the 99th percentile is index 99, which is the slowest frame.
BENCHMARK(searchKeystroke)->Name("pubs/search_keystroke")->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvo
