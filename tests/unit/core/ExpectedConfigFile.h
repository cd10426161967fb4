#pragma once
// setup.dat and smtp.dat as the frame describes them, built byte by byte without the
// program's writer, for tests that compare a written file with what it must be.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qm::core::test {

using Bytes = std::vector<uint8_t>;

// The first bytes of record 0, its mode flag (byte 55), the ten texts (ASCII) and the CRC addend.
Bytes expectedConfigFile(const Bytes& settings, bool autoMode,
                         const std::array<std::string, 10>& texts, int crcAddend);

}  // namespace qm::core::test
