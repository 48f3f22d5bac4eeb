#pragma once

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "questions/FormatError.h"

namespace quorvo::questions {

/// A line "key: value". The key of an option is its sign, "+" or "-". The readers throw FormatError.
struct Field {
    Place place;
    std::string key;
    std::string value;

    const std::string& text(std::size_t mostCharacters) const;
    /// Letters, digits, '-', '_' and '.', beginning with a letter or a digit.
    const std::string& identifier() const;
    int number(int least, int most) const;
};

/// The fields between two blank lines: a question or the header of a pack. It takes each field out as it is read,
/// so that a misspelt one is left over and refused.
class Block {
public:
    explicit Block(std::vector<Field> fields) : place_(fields.at(0).place), fields_(std::move(fields)) {}

    const Place& place() const { return place_; }

    Field take(std::string_view key);
    std::optional<Field> takeIfPresent(std::string_view key);
    std::vector<Field> takeAll(std::initializer_list<std::string_view> keys);
    void refuseLeftovers() const;

private:
    Place place_;
    std::vector<Field> fields_;
};

/// At least one block.
std::vector<Block> readBlocks(const std::filesystem::path& file);

}  // namespace quorvo::questions
