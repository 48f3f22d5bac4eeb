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

std::u32string codePoints(std::string_view text) {
    std::u32string points;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The lead byte gives as many bits as it leaves after its marks, each byte after it six.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t next = 1; next < length && at + next < text.size(); ++next) {
            point = point << 6 | (static_cast<unsigned char>(text[at + next]) & 0x3F);
        }
        points.push_back(point);
        at += length;
    }
    return points;
}

Edit keptWithin(std::string_view before, std::string_view after, std::size_t longest) {
    const auto startsCharacter = [](std::string_view text, std::size_t at) {
        return at == text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
    };
    // The bytes that the two share at either end, backed off to whole characters.
    const std::size_t shortest = std::min(before.size(), after.size());
    std::size_t head =
        std::mismatch(before.begin(), before.begin() + static_cast<std::ptrdiff_t>(shortest), after.begin()).first -
        before.begin();
    while (!startsCharacter(after, head)) --head;
    std::size_t tail = 0;
    while (tail < shortest - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) ++tail;
    while (!startsCharacter(after, after.size() - tail)) --tail;

    const std::string_view put = after.substr(head, after.size() - head - tail);
    const std::size_t kept = characterCount(after) - characterCount(put);
    std::size_t room = longest > kept ? longest - kept : 0;
    std::size_t cut = 0;
    for (; cut < put.size(); ++cut) {
        if (!startsCharacter(put, cut)) continue;
        if (room == 0) break;
        --room;
    }
    std::string text(after.substr(0, head));
    text += put.substr(0, cut);
    text += after.substr(after.size() - tail);
    return {std::move(text), head + cut};
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace quorvo
