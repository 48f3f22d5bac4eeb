#include "questions/Text.h"

#include <bit>

namespace quorvo::questions {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::optional<std::size_t> characterCount(std::string_view text) {
    std::size_t count = 0;
    int owed = 0;
    for (const char c : text) {
        // The leading ones of a byte: none for ASCII, one inside a character, else the character's length.
        const int ones = std::countl_one(static_cast<unsigned char>(c));
        if (ones > 4 || (ones == 1) != (owed > 0)) return std::nullopt;
        if (ones == 1) {
            --owed;
        } else {
            owed = ones == 0 ? 0 : ones - 1;
            ++count;
        }
    }
    if (owed > 0) return std::nullopt;
    return count;
}

std::string lowerCase(std::string_view text) {
    std::string lowered;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool accentedCapital = lowered.ends_with('\xC3') && byte >= 0x80 && byte <= 0x9E && byte != 0x97;
        const bool capital = (c >= 'A' && c <= 'Z') || accentedCapital;
        lowered += capital ? static_cast<char>(byte + 0x20) : c;
    }
    return lowered;
}

std::string wording(std::string_view text) {
    std::string words = lowerCase(text);
    for (const std::string_view mark : {" ", ",", ".", ";", ":", "?", "!", "'", "\"", "«", "»"}) {
        for (auto at = words.find(mark); at != std::string::npos; at = words.find(mark, at)) {
            words.erase(at, mark.size());
        }
    }
    return words;
}

}  // namespace quorvo::questions
