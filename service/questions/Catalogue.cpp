/*
 * Builds the catalogue from three subfolders: archive first, then weekly and market. A single
 * FileReader serves them all and remembers what it has met, so a question, pack id or product code
 * repeated in another file is refused. An archive file is questions throughout; a pack file opens
 * with a header block, whose fields are taken before readPack refuses the rest and reads the
 * questions. The first fault ends the whole reading with a FormatError.
 */
#include "questions/Catalogue.h"

#include <algorithm>
#include <charconv>
#include <span>

#include "questions/QuestionReader.h"

namespace quorvo::questions {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t longestName = 40;
constexpr std::size_t longestBeforePurchase = 90;
constexpr std::size_t longestAfterPurchase = 160;
// The message in market() spells this number out, so change both together.
constexpr std::size_t sponsorAdverts = 3;
/// The app gives this product code to the player's own archive.
constexpr std::string_view archiveCode = "CulturaGenerale";

std::vector<fs::path> questionFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // An exact match: "a.TXT" is passed over, and subfolders are not entered.
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    }
    // A directory is walked in no fixed order; sorting keeps the catalogue, and which of two
    // duplicates is blamed, the same on every run.
    std::sort(files.begin(), files.end());
    return files;
}

/// Euro with a decimal comma or point.
double readPrice(const Field& field) {
    std::string digits = field.value;
    std::replace(digits.begin(), digits.end(), ',', '.');
    double price = 0;
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, price);
    // from_chars alone would also take "-1", "1e3" and "inf", which the list of characters rules
    // out. A second point, as in "1.000,50", stops it before the end.
    if (digits.find_first_not_of("0123456789.") != std::string::npos || result.ec != std::errc() || result.ptr != end) {
        throw FormatError(field.place, "'prezzo' must be an amount such as 0 or 1,99");
    }
    return price;
}

bool readYesOrNo(const Field& field) {
    // Compared byte for byte: "Sì" and "si" are both refused.
    if (field.value != "sì" && field.value != "no") throw FormatError(field.place, "expected 'sì' or 'no'");
    return field.value == "sì";
}

fs::path readPicture(const Field& field) {
    // identifier() admits no slash and no leading dot, so the picture can only be looked for in
    // the folder of the question file.
    fs::path picture = field.place.file.parent_path() / field.identifier();
    if (picture.extension() != ".svg" || !fs::is_regular_file(picture)) {
        throw FormatError(field.place, "no SVG picture '" + field.value + "' beside this file");
    }
    return picture;
}

/// Reads the files of one catalogue, minding what must be unique across them.
class FileReader {
public:
    std::vector<Question> topic(const fs::path& file) {
        auto blocks = readBlocks(file);
        return questions(blocks);
    }

    WeeklyPack weekly(const fs::path& file) {
        auto blocks = readBlocks(file);
        WeeklyPack pack;
        readPack(blocks, pack);
        return pack;
    }

    MarketPack market(const fs::path& file) {
        auto blocks = readBlocks(file);
        Block& header = blocks.front();
        MarketPack pack;
        const Field code = header.take("codice");
        if (code.value == archiveCode) throw FormatError(code.place, "this code is kept for the player's archive");
        productCodes_.claim(code.identifier(), code);
        pack.productCode = code.value;
        pack.price = readPrice(header.take("prezzo"));
        pack.sponsor = readYesOrNo(header.take("sponsor"));
        pack.beforePurchase = header.take("presentazione").text(longestBeforePurchase);
        pack.afterPurchase = header.take("descrizione").text(longestAfterPurchase);
        pack.picture = readPicture(header.take("immagine"));
        for (const auto& spot : header.takeAll({"spot"})) pack.adverts.push_back(readPicture(spot));
        // With "sponsor: no" even one 'spot' line is refused.
        if (pack.adverts.size() != (pack.sponsor ? sponsorAdverts : 0)) {
            throw FormatError(header.place(), "a sponsor pack has three 'spot' lines, any other pack none");
        }
        readPack(blocks, pack);
        return pack;
    }

private:
    /// What both kinds of pack have; the rest of the header must have been taken.
    template <class Pack>
    void readPack(std::span<Block> blocks, Pack& pack) {
        Block& header = blocks.front();
        const Field id = header.take("pacchetto");
        // Weekly and market packs share one set of ids.
        packIds_.claim(id.identifier(), id);
        pack.id = id.value;
        pack.name = header.take("nome").text(longestName);
        header.refuseLeftovers();
        // A file with nothing but a header leaves an empty span here, which the check below
        // refuses.
        pack.questions = questions(blocks.subspan(1));
        if (pack.questions.empty()) throw FormatError(header.place(), "the pack holds no question");
    }

    std::vector<Question> questions(std::span<Block> blocks) {
        std::vector<Question> read;
        for (auto& block : blocks) read.push_back(questionReader_.read(block));
        return read;
    }

    // Kept for the whole catalogue: a question in a pack may not repeat one from the archive.
    QuestionReader questionReader_;
    UniqueValues packIds_;
    UniqueValues productCodes_;
};

}  // namespace

Catalogue readCatalogue(const fs::path& folder) {
    if (!fs::is_directory(folder)) throw FormatError({folder}, "not a folder of question files");
    Catalogue catalogue;
    FileReader reader;
    for (const auto& file : questionFiles(folder / "archive")) {
        for (auto& question : reader.topic(file)) catalogue.archive.push_back(std::move(question));
    }
    for (const auto& file : questionFiles(folder / "weekly")) catalogue.weekly.push_back(reader.weekly(file));
    for (const auto& file : questionFiles(folder / "market")) catalogue.market.push_back(reader.market(file));
    return catalogue;
}

}  // namespace quorvo::questions
