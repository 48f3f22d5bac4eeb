#include "questions/Text.h"

#include "platform/Letters.h"

namespace quorvo::questions {

bool isUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The length of the character, and the bounds of its second byte: narrower after E0, ED, F0 and F4, so that
        // nothing is encoded at more length than it needs, and no surrogate or number beyond U+10FFFF gets through.
        std::size_t length = 1;
        unsigned char least = 0x80;
        unsigned char most = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) least = 0xA0;
            if (lead == 0xED) most = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) least = 0x90;
            if (lead == 0xF4) most = 0x8F;
        } else if (lead >= 0x80) {
            return false;
        }
        if (text.size() - at < length) return false;
        for (std::size_t next = 1; next < length; ++next) {
            const auto byte = static_cast<unsigned char>(text[at + next]);
            if (byte < (next == 1 ? least : 0x80) || byte > (next == 1 ? most : 0xBF)) return false;
        }
        at += length;
    }
    return true;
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
