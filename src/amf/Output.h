#pragma once

#include <array>
#include <bit>
#include <memory>
#include <string_view>

#include "platform/Bytes.h"

namespace quorvo::amf {

/// Collects encoded bytes in blocks, so that growing copies nothing. Numbers are big-endian.
class Output {
public:
    void u8(std::uint8_t value) { number(value, 1); }
    void u16(std::uint16_t value) { number(value, 2); }
    void u32(std::uint32_t value) { number(value, 4); }
    void f64(double value) { number(std::bit_cast<std::uint64_t>(value), 8); }
    /// AMF3's integer of one to four bytes; throws `Error` beyond 29 bits.
    void u29(std::size_t value) {
        if (value < 0x80) return u8(static_cast<std::uint8_t>(value));
        longU29(value);
    }
    void text(std::string_view text);
    void append(ByteView bytes);
    /// Appends without copying, so the bytes must outlive this output. Pictures are most of a database.
    void borrow(ByteView bytes);

    /// The memory that the output holds of its own, borrowed bytes apart.
    std::size_t held() const { return blocks_.size() * sizeof(Block) + closedPieces_.capacity() * sizeof(ByteView); }
    /// The whole output, in order; valid as long as this object.
    std::vector<ByteView> pieces() const;
    Bytes joined() const;

private:
    using Block = std::array<std::uint8_t, std::size_t{32} << 10>;

    void number(std::uint64_t value, std::size_t size) {
        if (room_.size() < size) nextBlock();
        std::uint8_t* const place = room_.data();
        room_ = room_.subspan(size);
        for (std::size_t i = 0; i < size; ++i) place[i] = static_cast<std::uint8_t>(value >> 8 * (size - 1 - i));
    }
    void longU29(std::size_t value);
    void nextBlock();
    ByteView openPiece() const { return {openStart_, room_.data()}; }

    std::vector<std::unique_ptr<Block>> blocks_;
    std::vector<ByteView> closedPieces_;
    /// In the last block: where the piece being written began, and what is left behind it.
    const std::uint8_t* openStart_ = nullptr;
    std::span<std::uint8_t> room_;
};

}  // namespace quorvo::amf
