#pragma once
// The 60-byte record every card file is made of, and the frame bytes they share.

#include <array>
#include <cstddef>
#include <cstdint>

namespace qm::core {

inline constexpr std::size_t kRecordSize = 60;
using Record = std::array<uint8_t, kRecordSize>;

// Bytes 0..49 of a record carry its payload: the CRC of menu.dat covers them, and the
// configuration files scramble them.
inline constexpr std::size_t kPayloadSize = 50;
inline constexpr std::size_t kCrcLowOffset = 56;
inline constexpr std::size_t kCrcHighOffset = 57;
inline constexpr std::size_t kCrOffset = 58;
inline constexpr std::size_t kLfOffset = 59;
inline constexpr uint8_t kCr = 13;
inline constexpr uint8_t kLf = 10;

}  // namespace qm::core
