/*
 * Gathers output as a list of pieces that lie partly in its own blocks and partly in borrowed
 * memory. Writing fills the open piece; a full block or a borrowed run closes it, and pieces()
 * lists them all in order.
 */
#include "amf/Output.h"

#include <algorithm>
#include <cstring>

#include "amf/Error.h"

namespace quorvo::amf {

void Output::text(std::string_view text) {
    append({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

void Output::append(ByteView bytes) {
    while (!bytes.empty()) {
        if (room_.empty()) nextBlock();
        const std::size_t count = std::min(bytes.size(), room_.size());
        std::memcpy(room_.data(), bytes.data(), count);
        room_ = room_.subspan(count);
        bytes = bytes.subspan(count);
    }
}

void Output::borrow(ByteView bytes) {
    constexpr std::size_t kCheaperToCopy = 2048;
    if (bytes.size() < kCheaperToCopy) return append(bytes);
    // The open piece is closed first, to keep the order. Writing then resumes in the same block's
    // remaining room.
    closedPieces_.push_back(openPiece());
    closedPieces_.push_back(bytes);
    openStart_ = room_.data();
}

std::vector<ByteView> Output::pieces() const {
    std::vector<ByteView> all = closedPieces_;
    all.push_back(openPiece());
    return all;
}

Bytes Output::joined() const {
    const std::vector<ByteView> all = pieces();
    std::size_t size = 0;
    for (const ByteView piece : all) size += piece.size();
    Bytes whole;
    whole.reserve(size);
    for (const ByteView piece : all) whole.insert(whole.end(), piece.begin(), piece.end());
    return whole;
}

void Output::nextBlock() {
    // Must precede the change of room_, which marks the piece's end. Bytes left unused in the old
    // block thus stay out of the output.
    closedPieces_.push_back(openPiece());
    room_ = *blocks_.emplace_back(std::make_unique_for_overwrite<Block>());
    openStart_ = room_.data();
}

void Output::longU29(std::size_t value) {
    if (value >= 1 << 29) throw Error("a value is too long for AMF3");
    // Seven bits go into each byte, with the high bit saying that more follow: 300 becomes 0x82
    // 0x2C.
    const auto leading = [&](int shift) { u8(static_cast<std::uint8_t>(value >> shift | 0x80)); };
    if (value >= 1 << 21) {
        // Only the fourth byte uses all its eight bits.
        for (const int shift : {22, 15, 8}) leading(shift);
        return u8(static_cast<std::uint8_t>(value));
    }
    if (value >= 1 << 14) leading(14);
    leading(7);
    u8(value & 0x7F);
}

}  // namespace quorvo::amf
