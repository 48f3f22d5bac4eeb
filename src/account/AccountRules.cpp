#include "account/AccountRules.h"

namespace quorvo {

namespace {

bool isLetter(char c) {
    return c >= 'a' && c <= 'z';
}

bool isOfDomain(char c) {
    return isLetter(c) || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

/// Some characters of a domain, a dot and two letters. A third and a fourth letter never decide.
bool startsWithDomain(std::string_view text) {
    for (std::size_t i = 0; i + 2 < text.size() && isOfDomain(text[i]); ++i) {
        if (i > 0 && text[i] == '.' && isLetter(text[i + 1]) && isLetter(text[i + 2])) return true;
    }
    return false;
}

}  // namespace

// By hand, because std::regex recurses at every character and a long text would overflow the stack.
bool isValidEmail(std::string_view text) {
    for (std::size_t at = text.find('@', 1); at != std::string_view::npos; at = text.find('@', at + 1)) {
        const char before = text[at - 1];
        if ((isOfDomain(before) || before == '_') && startsWithDomain(text.substr(at + 1))) return true;
    }
    return false;
}

std::string drawPassword(Random& secureRandom) {
    return std::to_string(static_cast<int>(secureRandom.next() * 1'000'000));
}

}  // namespace quorvo
