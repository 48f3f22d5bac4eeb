/*
 * Writes a small set of question files into a folder of its own, reads them with readCatalogue,
 * and checks either the records that come back or the message of the FormatError. All tests start
 * from the same sound texts and swap one piece of one file, so a wrong result points to that
 * single change. The paths serve as keys of the set, as names on the disk and as the start of the
 * place that an error must name.
 */
#include "questions/Catalogue.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>
#include <map>

#include "questions/FormatError.h"

namespace quorvo::questions {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

const std::string topic = "archive/fiumi.txt";
const std::string week = "weekly/uno.txt";
const std::string pack = "market/bar.txt";

const std::map<std::string, std::string> soundFiles = {
    {topic, R"(# Fiumi
id: geo-1
livello: 2
secondi: 12
domanda: È a Verona: quale fiume?
- Po
+ Adige
- Brenta
ordine: fisso
chiave: verona, alto adige
nota: Nasce a Resia.
)"},
    {week, R"(pacchetto: uno
nome: Prima

id: set-1
livello: 1
secondi: 10
domanda: Quanti?
+ -40
- 40
)"},
    {pack, R"(pacchetto: bar
nome: Al bar
codice: Bar
prezzo: 1,99
sponsor: sì
presentazione: Prima
descrizione: Dopo
immagine: a.svg
spot: b.svg
spot: a.svg
spot: b.svg

id: bar-1
livello: 4
secondi: 20
domanda: Dolce?
+ Sì
- No
)"},
    {"market/a.svg", "<svg/>"},
    {"market/b.svg", "<svg/>"},
};

// Repeats a text, not a byte: "è" taken 40 times gives 40 characters in 80 bytes of UTF-8. Zero or
// fewer times gives an empty string.
std::string repeated(const std::string& text, int times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
}

class CatalogueTest : public testing::Test {
protected:
    // The files go even when an expectation has failed, so the next test in the process finds no
    // leftovers under the shared folder name.
    ~CatalogueTest() override { fs::remove_all(folder); }

    /// Reads the sound files with `from` replaced by `to` in one of them.
    Catalogue readWith(const std::string& file = {}, const std::string& from = {}, const std::string& to = {}) const {
        // The pair is taken by value, so the replacement below leaves soundFiles as it is for the
        // next reading.
        for (auto [name, text] : soundFiles) {
            // Only the first occurrence changes, and `from` must be there: otherwise find returns
            // npos and replace throws std::out_of_range. With no file given no name matches, and
            // the texts stay sound.
            if (name == file) text.replace(text.find(from), from.size(), to);
            fs::create_directories((folder / name).parent_path());
            // The stream is a temporary that closes at the end of this statement, so the text is
            // on the disk before readCatalogue opens it. A second reading in the same test
            // overwrites the file.
            std::ofstream(folder / name) << text;
        }
        return readCatalogue(folder);
    }

    // The process id keeps test processes that run side by side out of each other's files.
    const fs::path folder = fs::path(testing::TempDir()) / ("quorvo-questions-" + std::to_string(getpid()));
};

TEST_F(CatalogueTest, ReadsEveryField) {
    const auto catalogue = readWith();

    const auto options = ElementsAre(FieldsAre("Po", false), FieldsAre("Adige", true), FieldsAre("Brenta", false));
    EXPECT_THAT(catalogue.archive, ElementsAre(FieldsAre("geo-1", 2, 12, "È a Verona: quale fiume?", options, false,
                                                         ElementsAre("verona", "alto adige"), "Nasce a Resia.")));
    // Without 'ordine', 'chiave' and 'nota' the question may be shuffled, has no keywords and an
    // empty note. In "+ -40" only the leading sign marks the right answer; the minus belongs to
    // the text.
    const auto bare = FieldsAre("set-1", 1, 10, "Quanti?", ElementsAre(FieldsAre("-40", true), FieldsAre("40", false)),
                                true, ElementsAre(), "");
    EXPECT_THAT(catalogue.weekly, ElementsAre(FieldsAre("uno", "Prima", ElementsAre(bare))));
    const auto a = folder / "market/a.svg";
    const auto b = folder / "market/b.svg";
    // The price is written with a comma and read as 1.99. The spots keep the order of the file and
    // their repeats: b, a, b.
    EXPECT_THAT(catalogue.market, ElementsAre(FieldsAre("bar", "Al bar", "Bar", 1.99, true, "Prima", "Dopo", a,
                                                        ElementsAre(b, a, b), testing::SizeIs(1))));
}

TEST_F(CatalogueTest, TakesWhatAWindowsEditorSavesAndCountsCharactersNotBytes) {
    // The byte order mark has to stand directly before the first key to be a test, so the comment
    // line is replaced together with the id line.
    EXPECT_EQ(readWith(topic, "# Fiumi\nid: geo-1\n", "\xEF\xBB\xBFid: geo-1\r\n").archive.at(0).id, "geo-1");
    // Exactly at the limit: 140 characters, but 280 bytes, which a count of bytes would refuse.
    EXPECT_NO_THROW(readWith(week, "Quanti?", repeated("è", 140)));
    EXPECT_NO_THROW(readWith(topic, "Adige", repeated("è", 40)));
}

TEST_F(CatalogueTest, RefusesAFaultNamingFileAndLine) {
    struct Fault {
        std::string file, from, to;
        int line;
        std::string reason;
    };
    // Each row holds the file, the text to replace, its replacement, the line to be named and a
    // part of the reason. A question without exactly one right answer is reported at its id, a
    // pack with the wrong spots at its first line. A repeated entry names the earlier place as
    // well: the question in the market file differs from fiumi.txt:5 only in case and punctuation
    // and still counts as the same.
    const std::vector<Fault> faults = {
        {topic, "+ Adige", "- Adige", 2, "exactly one"},
        {topic, "- Po", "+ Po", 2, "exactly one"},
        {week, "- 40\n", "", 4, "must be wrong"},
        {topic, "- Brenta", "- Po", 8, "fiumi.txt:6"},
        {topic, "- Po", "-40", 6, "a space"},
        {topic, "- Po", "-", 6, "empty"},
        {topic, "- Po", "Po", 6, "expected"},
        {topic, "Po", "P\xF2 e Reno", 6, "UTF-8"},
        {topic, "Po", "<b>Po", 6, "not allowed"},
        {topic, "Po", repeated("o", 41), 6, "40 characters"},
        {week, "Quanti?", repeated("o", 141), 7, "140 characters"},
        {topic, "Nasce a Resia.", repeated("o", 161), 11, "160 characters"},
        {topic, "livello: 2", "livello: 5", 3, "1 to 4"},
        {topic, "secondi: 12", "secondi: 12,5", 4, "10 to 20"},
        {topic, "secondi: 12\n", "", 2, "'secondi' is missing"},
        {topic, "nota:", "note:", 11, "does not belong"},
        {topic, "nota:", "id:", 11, "a second 'id'"},
        {topic, "fisso", "libero", 9, "'fisso'"},
        {topic, "- Po", "- Po\n- Arno\n- Reno\n- Toce", 12, "more than five"},
        {topic, "alto adige", "Èboli", 10, "lower case"},
        {topic, "alto adige", "", 10, "empty keyword"},
        {week, "set-1", "geo-1", 4, "fiumi.txt:2"},
        {pack, "Dolce?", "è a «Verona», quale fiume", 16, "fiumi.txt:5"},
        {pack, "pacchetto: bar", "pacchetto: uno", 1, "uno.txt:1"},
        {pack, "codice: Bar", "codice: CulturaGenerale", 3, "archive"},
        {pack, "1,99", "-1", 4, "amount"},
        {pack, "sponsor: sì", "sponsor: si", 5, "'sì' or 'no'"},
        {pack, "sponsor: sì", "sponsor: no", 1, "three 'spot'"},
        {pack, "spot: a.svg\n", "", 1, "three 'spot'"},
        {pack, "a.svg", "c.svg", 8, "no SVG picture"},
        {pack, "a.svg", "../market/a.svg", 8, "only letters"},
    };
    for (const auto& fault : faults) {
        const auto place = fault.file + ":" + std::to_string(fault.line) + ": ";
        EXPECT_THAT([&] { readWith(fault.file, fault.from, fault.to); },
                    ThrowsMessage<FormatError>(AllOf(HasSubstr(place), HasSubstr(fault.reason))))
            << fault.from << " -> " << fault.to;
    }
}

}  // namespace
}  // namespace quorvo::questions
