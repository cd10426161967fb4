/*
 * Builds and checks the frame of a menu.dat record. completeFrame derives the CRC from the current
 * payload, so it must run after bytes 0..49 are final. frameValid recomputes that CRC and compares
 * it with bytes 56/57.
 */
#include "core/MenuRecord.h"

#include <span>

#include "core/Crc16.h"

namespace qm::core {

uint16_t MenuRecord::computedCrc() const {
    return Crc16::of(std::span<const uint8_t>(bytes.data(), kPayloadSize));
}

uint16_t MenuRecord::storedCrc() const {
    // Reads the CRC in the same low-byte-first order that completeFrame writes it.
    return static_cast<uint16_t>(bytes[kCrcLowOffset] | (bytes[kCrcHighOffset] << 8));
}

bool MenuRecord::hasLineEnd() const {
    return bytes[kCrOffset] == kCr && bytes[kLfOffset] == kLf;
}

void MenuRecord::completeFrame() {
    const uint16_t crc = computedCrc();
    bytes[kCrcLowOffset] = static_cast<uint8_t>(crc & 0xFF);
    bytes[kCrcHighOffset] = static_cast<uint8_t>(crc >> 8);
    bytes[kCrOffset] = kCr;
    bytes[kLfOffset] = kLf;
}

MenuRecord MenuRecord::factoryMarker() {
    MenuRecord r;
    for (int i = 0; i < 4; ++i) r.bytes[i] = 0xFF;
    r.completeFrame();
    return r;
}

}  // namespace qm::core
