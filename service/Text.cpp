#include "service/Text.h"

namespace quorvo::service {

std::string trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

std::string folded(std::string_view text) {
    std::string result = trimmed(text);
    unsigned char previous = 0;
    for (char& character : result) {
        const auto byte = static_cast<unsigned char>(character);
        // In UTF-8 the capitals from À to Þ are C3 80 to C3 9E, with the multiplication sign among them.
        const bool accentedCapital = previous == 0xC3 && byte >= 0x80 && byte <= 0x9E && byte != 0x97;
        if (accentedCapital || (byte >= 'A' && byte <= 'Z')) character = static_cast<char>(byte + 0x20);
        previous = byte;
    }
    return result;
}

}  // namespace quorvo::service
