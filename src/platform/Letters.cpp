#include "platform/Letters.h"

#include <algorithm>

namespace quorvo {

namespace {

/// In UTF-8, À to Þ are C3 80 to C3 9E, with × among them; like A to Z they lie this far below their small letters.
constexpr int caseDistance = 32;

/// Moves the letters that lie `from` above the capitals to `to` above them.
std::string shiftLetters(std::string_view text, int from, int to) {
    std::string shifted(text);
    unsigned char before = 0;
    for (char& c : shifted) {
        const auto byte = static_cast<unsigned char>(c);
        const int capital = byte - from;
        const bool accented = before == 0xC3 && capital >= 0x80 && capital <= 0x9E && capital != 0x97;
        if (accented || (capital >= 'A' && capital <= 'Z')) c = static_cast<char>(capital + to);
        before = byte;
    }
    return shifted;
}

}  // namespace

std::string lowerCase(std::string_view text) {
    return shiftLetters(text, 0, caseDistance);
}

std::string upperCase(std::string_view text) {
    return shiftLetters(text, caseDistance, 0);
}

std::size_t characterCount(std::string_view text) {
    return std::count_if(text.begin(), text.end(), [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace quorvo
