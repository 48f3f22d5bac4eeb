#pragma once

#include <bit>
#include <cstring>
#include <string_view>

#include "platform/Bytes.h"

namespace quorvo::amf {

/// A cursor over untrusted bytes. Numbers are big-endian; reading past the end throws `Error`.
class Input {
public:
    explicit Input(ByteView bytes) : bytes_(bytes) {}

    std::size_t remaining() const { return bytes_.size() - position_; }

    std::uint8_t peek() const {
        need(1);
        return bytes_[position_];
    }
    std::uint8_t u8() {
        need(1);
        return bytes_[position_++];
    }
    std::uint16_t u16() { return static_cast<std::uint16_t>(number(2)); }
    std::uint32_t u32() { return static_cast<std::uint32_t>(number(4)); }
    double f64() { return std::bit_cast<double>(number8()); }

    /// AMF3's integer of one to four bytes.
    std::uint32_t u29() {
        // Most are short lengths and references, of one byte.
        if (position_ < bytes_.size() && bytes_[position_] < 0x80) return bytes_[position_++];
        std::uint32_t value = 0;
        for (int i = 0; i < 3; ++i) {
            const std::uint8_t byte = u8();
            value = value << 7 | (byte & 0x7F);
            if (byte < 0x80) return value;
        }
        return value << 8 | u8();
    }

    ByteView take(std::size_t count) {
        need(count);
        position_ += count;
        return bytes_.subspan(position_ - count, count);
    }
    std::string_view text(std::size_t length) { return {reinterpret_cast<const char*>(take(length).data()), length}; }

    void need(std::size_t count) const {
        if (count > remaining()) fail("the data ends too early");
    }
    void expectEnd() const;
    /// Throws `Error` with the current position.
    [[noreturn]] void fail(std::string_view what) const;

private:
    std::uint64_t number(std::size_t size) {
        std::uint64_t value = 0;
        for (const std::uint8_t byte : take(size)) value = value << 8 | byte;
        return value;
    }
    /// The eight bytes of a real, in one load: a question holds many.
    std::uint64_t number8() {
        std::uint64_t value = 0;
        std::memcpy(&value, take(8).data(), 8);
        return std::endian::native == std::endian::little ? __builtin_bswap64(value) : value;
    }

    ByteView bytes_;
    std::size_t position_ = 0;
};

}  // namespace quorvo::amf
