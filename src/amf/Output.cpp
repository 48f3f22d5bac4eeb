#include "amf/Output.h"

#include "amf/Error.h"

namespace quorvo::amf {

void Output::text(std::string_view text) {
    append({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

void Output::borrow(ByteView bytes) {
    constexpr std::size_t kCheaperToCopy = 2048;
    if (bytes.size() < kCheaperToCopy) return append(bytes);
    borrowed_.emplace_back(own_.size(), bytes);
}

std::vector<ByteView> Output::pieces() const {
    std::vector<ByteView> pieces;
    std::size_t done = 0;
    for (const auto& [offset, bytes] : borrowed_) {
        pieces.push_back(ByteView(own_).subspan(done, offset - done));
        pieces.push_back(bytes);
        done = offset;
    }
    pieces.push_back(ByteView(own_).subspan(done));
    return pieces;
}

Bytes Output::joined() const {
    std::size_t size = own_.size();
    for (const auto& [offset, bytes] : borrowed_) size += bytes.size();
    Bytes whole;
    whole.reserve(size);
    for (const ByteView piece : pieces()) whole.insert(whole.end(), piece.begin(), piece.end());
    return whole;
}

void Output::longU29(std::size_t value) {
    if (value >= 1 << 29) throw Error("a value is too long for AMF3");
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
