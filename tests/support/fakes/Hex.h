#pragma once

#include <string>

#include "platform/Bytes.h"

namespace quorvo {

/// Bytes written out by hand: pairs of hexadecimal digits, and texts between single quotes. `hex("06 05 'ab'")`.
inline Bytes hex(std::string_view text) {
    Bytes bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\'') {
            while (text.at(++i) != '\'') bytes.push_back(text[i]);
        } else if (text[i] != ' ') {
            bytes.push_back(std::stoi(std::string(text.substr(i++, 2)), nullptr, 16));
        }
    }
    return bytes;
}

}  // namespace quorvo
