#pragma once

#include <bit>
#include <string_view>
#include <utility>

#include "platform/Bytes.h"

namespace quorvo::amf {

/// Collects encoded bytes. Numbers are big-endian.
class Output {
public:
    void u8(std::uint8_t value) { own_.push_back(value); }
    void u16(std::uint16_t value) { number(value, 2); }
    void u32(std::uint32_t value) { number(value, 4); }
    void f64(double value) { number(std::bit_cast<std::uint64_t>(value), 8); }
    /// AMF3's integer of one to four bytes; throws `Error` beyond 29 bits.
    void u29(std::size_t value) {
        if (value < 0x80) return u8(static_cast<std::uint8_t>(value));
        longU29(value);
    }
    void text(std::string_view text);
    void append(ByteView bytes) { own_.insert(own_.end(), bytes.begin(), bytes.end()); }
    /// Appends without copying, so the bytes must outlive this output. Pictures are most of a database.
    void borrow(ByteView bytes);

    /// The whole output, in order; valid until the next change.
    std::vector<ByteView> pieces() const;
    Bytes joined() const;

private:
    void number(std::uint64_t value, int size) {
        while (size-- > 0) u8(static_cast<std::uint8_t>(value >> 8 * size));
    }
    void longU29(std::size_t value);

    Bytes own_;
    /// Each with the offset in `own_` at which it belongs.
    std::vector<std::pair<std::size_t, ByteView>> borrowed_;
};

}  // namespace quorvo::amf
