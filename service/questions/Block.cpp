/*
 * Splits a question file into blocks of fields and hands those fields out by key. readBlocks turns
 * each line that is neither blank nor a '#' comment into a Field through parseField, and a blank
 * line closes the block. A caller then takes fields out of the Block, checks their values with
 * text, identifier or number, and calls refuseLeftovers last, when only unknown keys can remain.
 */
#include "questions/Block.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <utility>

#include "platform/Letters.h"
#include "questions/Text.h"

namespace quorvo::questions {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// Expects a trimmed line that is not empty. Only the first colon splits: "domanda: Alle 10:30?"
// gives the key "domanda" and keeps the second colon in the value.
Field parseField(std::string_view line, const Place& place) {
    if (!isUtf8(line)) throw FormatError(place, "the file must be saved as UTF-8");
    if (line.find_first_of("<>&") != std::string_view::npos) throw FormatError(place, "<, > and & are not allowed");

    const bool option = line.starts_with('+') || line.starts_with('-');
    const auto keyEnd = option ? 1 : line.find(':');
    if (keyEnd == std::string_view::npos) throw FormatError(place, "expected 'name: value' or an option");
    // Without the space, "-40" could be the option "40" or a line that lacks its sign.
    if (option && line.size() > 1 && line[1] != ' ') throw FormatError(place, "a space must follow the option's sign");

    Field field{place, std::string(line.substr(0, keyEnd)), std::string(trimmed(line.substr(option ? 1 : keyEnd + 1)))};
    // A lone "+" ends here too. identifier() reads the first character of the value without a
    // check and relies on this.
    if (field.value.empty()) throw FormatError(place, "'" + field.key + "' is empty");
    return field;
}

}  // namespace

const std::string& Field::text(std::size_t mostCharacters) const {
    if (characterCount(value) > mostCharacters) {
        throw FormatError(place, "longer than " + std::to_string(mostCharacters) + " characters");
    }
    return value;
}

const std::string& Field::identifier() const {
    const auto plain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    const auto allowed = [&](char c) { return plain(c) || c == '-' || c == '_' || c == '.'; };
    if (!plain(value.front()) || !std::all_of(value.begin(), value.end(), allowed)) {
        throw FormatError(place, "'" + key + "' takes only letters and digits, joined by '-', '_' or '.'");
    }
    return value;
}

int Field::number(int least, int most) const {
    int parsed = 0;
    const char* end = value.data() + value.size();
    const auto result = std::from_chars(value.data(), end, parsed);
    // Text after the digits, as in "12s", leaves ptr short of the end, and a number too big for
    // int sets ec. Both bounds are allowed values.
    if (result.ec != std::errc() || result.ptr != end || parsed < least || parsed > most) {
        throw FormatError(place, "'" + key + "' must be from " + std::to_string(least) + " to " + std::to_string(most));
    }
    return parsed;
}

Field Block::take(std::string_view key) {
    auto field = takeIfPresent(key);
    if (!field) throw FormatError(place_, "'" + std::string(key) + "' is missing");
    return std::move(*field);
}

std::optional<Field> Block::takeIfPresent(std::string_view key) {
    auto found = takeAll({key});
    if (found.empty()) return std::nullopt;
    if (found.size() > 1) throw FormatError(found[1].place, "a second '" + found[1].key + "' in one block");
    return std::move(found.front());
}

std::vector<Field> Block::takeAll(std::initializer_list<std::string_view> keys) {
    std::vector<Field> taken;
    // The old list is swapped out first, so fields_ can be refilled while it is walked. Both lists
    // keep the order of the file.
    for (auto& field : std::exchange(fields_, {})) {
        const bool wanted = std::find(keys.begin(), keys.end(), field.key) != keys.end();
        (wanted ? taken : fields_).push_back(std::move(field));
    }
    return taken;
}

void Block::refuseLeftovers() const {
    if (!fields_.empty())
        throw FormatError(fields_.front().place, "'" + fields_.front().key + "' does not belong here");
}

std::vector<Block> readBlocks(const std::filesystem::path& file) {
    std::ifstream input(file, std::ios::binary);
    std::vector<Block> blocks;
    std::vector<Field> open;
    const auto closeBlock = [&] {
        // Several blank lines in a row must not make an empty block: Block's constructor needs a
        // first field for its place.
        if (!open.empty()) blocks.emplace_back(std::exchange(open, {}));
    };

    Place place{file};
    for (std::string raw; std::getline(input, raw); ++place.line) {
        if (raw.starts_with(byteOrderMark)) raw.erase(0, byteOrderMark.size());
        const auto line = trimmed(raw);
        if (line.empty()) {
            closeBlock();
        } else if (!line.starts_with('#')) {
            open.push_back(parseField(line, place));
        }
    }
    // A file that could not be opened never reaches its end, so it is reported here.
    if (!input.eof()) throw FormatError(place, "cannot be read");
    closeBlock();
    if (blocks.empty()) throw FormatError({file}, "the file holds no question");
    return blocks;
}

}  // namespace quorvo::questions
