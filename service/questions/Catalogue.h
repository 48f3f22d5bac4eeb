#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quorvo::questions {

struct Option {
    std::string text;
    bool right = false;
};

/// A question as its editor wrote it. Exactly one option is right.
struct Question {
    std::string id;
    int level = 0;
    int seconds = 0;
    std::string text;
    std::vector<Option> options;
    bool shuffled = true;
    std::vector<std::string> keywords;
    /// Shown after the answer; may be empty.
    std::string note;
};

struct WeeklyPack {
    std::string id;
    std::string name;
    std::vector<Question> questions;
};

struct MarketPack {
    std::string id;
    std::string name;
    std::string productCode;
    /// In euro.
    double price = 0;
    bool sponsor = false;
    std::string beforePurchase;
    std::string afterPurchase;
    /// An SVG file.
    std::filesystem::path picture;
    /// Three SVG files for a sponsor pack, otherwise none.
    std::vector<std::filesystem::path> adverts;
    std::vector<Question> questions;
};

/// Everything in a folder of question files, each list in the order of the file names.
struct Catalogue {
    std::vector<Question> archive;
    std::vector<WeeklyPack> weekly;
    std::vector<MarketPack> market;
};

/// Reads the ".txt" files in archive/, weekly/ and market/ of `folder`; a missing subfolder holds none.
/// Throws FormatError at the first fault.
Catalogue readCatalogue(const std::filesystem::path& folder);

}  // namespace quorvo::questions
