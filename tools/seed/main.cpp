// Checks every question file, and writes the archive as the database that ships with the app.

#include <fstream>
#include <iostream>

#include "Usage.h"
#include "api/Codec.h"
#include "questions/Conversion.h"
#include "store/QuorvoMobileDB.h"

namespace quorvo {
namespace {

void buildSeed(const std::string& folder, const std::string& file) {
    const auto catalogue = questions::readCatalogue(folder);
    // Checked before the output is opened, since opening it empties a seed file that is already
    // there.
    if (catalogue.archive.empty()) throw std::runtime_error(folder + ": the archive holds no question");

    const auto seed = QuorvoMobileDB::makeNew();
    seed->myDomande = questions::toRecords(catalogue.archive);
    // Encoded whole in memory first, so that a failure here leaves the old file as it was.
    const Bytes bytes = encodeRecord(seed);

    std::ofstream output(file, std::ios::binary);
    output.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing writes out what is still buffered, and a full disk may show only then. The stream
    // keeps its error state, so the one check after it covers opening, writing and closing.
    output.close();
    if (!output) throw std::runtime_error(file + ": cannot be written");
}

}  // namespace
}  // namespace quorvo

int main(int argc, char** argv) {
    constexpr std::string_view usage =
        "usage: quorvo-seed QUESTIONS_FOLDER SEED_FILE\n"
        "Checks every question file of the folder, and writes its archive as the database that ships with the app.";
    if (quorvo::answersHelp(argc, argv, usage)) return 0;
    // Status 2 stands for a wrong call, 1 for work that failed.
    if (argc != 3) {
        std::cerr << usage.substr(0, usage.find('\n')) << '\n';
        return 2;
    }
    try {
        quorvo::buildSeed(argv[1], argv[2]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
