/*
 * Builds, independently of the writer, the 720 bytes a config file must hold. The file is eleven
 * 60-byte records: the settings record, then one record per text. Each record ends in CR LF and
 * has bytes 0..49 scrambled. A twelfth record follows, left clear, that holds the CRC of the first
 * 660 bytes plus the addend. record lays out one record, scramble transforms it, and
 * expectedConfigFile puts them in order and appends the CRC record.
 */
#include "ExpectedConfigFile.h"

#include <algorithm>

#include "core/Crc16.h"

namespace qm::core::test {

namespace {

Bytes record(const Bytes& head, std::size_t lengthAt = 0, uint8_t length = 0) {
    Bytes r(60, 0);
    std::copy(head.begin(), head.end(), r.begin());
    // lengthAt 0 means no length byte; the text records put the clear text length at byte 57,
    // outside the scrambled range.
    if (lengthAt) r[lengthAt] = length;
    r[58] = 13;
    r[59] = 10;
    return r;
}

void scramble(Bytes& r) {
    for (std::size_t i = 0; i < 50; ++i) {
        // Each byte is inverted and its nibbles swapped: 0x41 gives 0xBE and then 0xEB.
        const auto c = static_cast<uint8_t>(~r[i]);
        r[i] = static_cast<uint8_t>((c << 4) | (c >> 4));
    }
}

}  // namespace

Bytes expectedConfigFile(const Bytes& settings, bool autoMode,
                         const std::array<std::string, 10>& texts, int crcAddend) {
    Bytes file;
    Bytes r0 = record(settings);
    r0[55] = autoMode ? 1 : 0;
    std::vector<Bytes> records{r0};
    for (const std::string& t : texts)
        records.push_back(record(Bytes(t.begin(), t.end()), 57, static_cast<uint8_t>(t.size())));
    for (Bytes& r : records) {
        scramble(r);
        file.insert(file.end(), r.begin(), r.end());
    }
    // The addend is added after the CRC and the sum wraps to 16 bits: 0xFFF5 + 15 gives 0x0004. It
    // is stored low byte first.
    const auto crc = static_cast<uint16_t>(Crc16::of(file) + crcAddend);
    Bytes last(60, 0);
    last[56] = static_cast<uint8_t>(crc & 0xFF);
    last[57] = static_cast<uint8_t>(crc >> 8);
    last[58] = 13;
    last[59] = 10;
    file.insert(file.end(), last.begin(), last.end());
    return file;
}

}  // namespace qm::core::test
