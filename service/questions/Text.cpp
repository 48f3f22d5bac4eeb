#include "questions/Text.h"

#include <algorithm>
#include <bit>

#include "platform/Letters.h"

namespace quorvo::questions {

bool isUtf8(std::string_view text) {
    int owed = 0;
    for (const char c : text) {
        // The leading ones of a byte: none for ASCII, one inside a character, else the character's length.
        const int ones = std::countl_one(static_cast<unsigned char>(c));
        if (ones > 4 || (ones == 1) != (owed > 0)) return false;
        owed = ones == 1 ? owed - 1 : std::max(ones - 1, 0);
    }
    return owed == 0;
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
