#pragma once
// The scrambling of setup.dat and smtp.dat: each of bytes 0..49 is complemented and its two
// halves exchanged; bytes 50..59 stay. Applying it twice gives the record back.

#include <cstdint>

#include "core/Record.h"

namespace qm::core {

constexpr uint8_t scrambleByte(uint8_t b) {
    const uint8_t c = static_cast<uint8_t>(~b);
    return static_cast<uint8_t>((c << 4) | (c >> 4));
}

inline void scrambleRecord(Record& record) {
    for (std::size_t i = 0; i < kPayloadSize; ++i) record[i] = scrambleByte(record[i]);
}

}  // namespace qm::core
