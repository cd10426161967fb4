#pragma once
// CRC-16 as every card file uses it: polynomial 0x1021, most significant bit first, initial
// value 0, no final XOR. One table lookup per byte.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace qm::core {

class Crc16 {
public:
    static constexpr std::array<uint16_t, 256> kTable = [] {
        std::array<uint16_t, 256> table{};
        for (unsigned i = 0; i < 256; ++i) {
            uint16_t crc = static_cast<uint16_t>(i << 8);
            for (int bit = 0; bit < 8; ++bit)
                crc = static_cast<uint16_t>((crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1);
            table[i] = crc;
        }
        return table;
    }();

    constexpr void reset() { value_ = 0; }

    // Feeds the bytes in order and returns the running value.
    constexpr uint16_t update(std::span<const uint8_t> bytes) {
        for (uint8_t b : bytes)
            value_ = static_cast<uint16_t>((value_ << 8) ^ kTable[(b ^ (value_ >> 8)) & 0xFF]);
        return value_;
    }

    constexpr uint16_t value() const { return value_; }

    // CRC of one buffer, starting from 0.
    static constexpr uint16_t of(std::span<const uint8_t> bytes) {
        Crc16 crc;
        return crc.update(bytes);
    }

private:
    uint16_t value_ = 0;
};

}  // namespace qm::core
