#pragma once
// menu.dat: one 60-byte record.
//   0..49  settings of the camera page, covered by the CRC
//   50..55 page bytes outside the CRC (0 unless the page sets them)
//   56, 57 CRC-16 of bytes 0..49, low byte first
//   58, 59 CR LF
// A page fills bytes 0..55 of `bytes` and calls completeFrame() (writeMenuFile() does it too).

#include <cstdint>

#include "core/Record.h"

namespace qm::core {

struct MenuRecord {
    Record bytes{};

    // Stores the CRC of bytes 0..49 at 56/57 and CR LF at 58/59.
    void completeFrame();

    uint16_t computedCrc() const;
    uint16_t storedCrc() const;
    bool hasLineEnd() const;
    bool frameValid() const { return hasLineEnd() && storedCrc() == computedCrc(); }

    // The factory-settings file of the pages whose Default button writes a constant record:
    // FF FF FF FF, 52 zero bytes, 90 88 0D 0A.
    static MenuRecord factoryMarker();

    bool operator==(const MenuRecord&) const = default;
};

}  // namespace qm::core
