/*
 * Checks Crc16 against fixed check values, once through the one-shot Crc16::of and once through a
 * Crc16 object fed in pieces. The static_asserts require of() and kTable to be usable at compile
 * time.
 */
#include "core/Crc16.h"

#include <gtest/gtest.h>

#include <string_view>

namespace qm::core {
namespace {

std::span<const uint8_t> bytesOf(std::string_view s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

TEST(Crc16, CheckValues) {
    struct Case {
        std::string_view text;
        uint16_t crc;
    };
    for (const Case& c : {Case{"123456789", 0x31C3}, Case{"abc", 0x9DD6}, Case{"", 0x0000},
                          Case{std::string_view("\0\0\0", 3), 0x0000}}) {
        EXPECT_EQ(Crc16::of(bytesOf(c.text)), c.crc) << c.text;
    }
    static_assert(Crc16::of(std::span<const uint8_t>()) == 0);
    static_assert(Crc16::kTable[1] == 0x1021 && Crc16::kTable[255] == 0x1EF0);
}

TEST(Crc16, PiecewiseUpdatesEqualOnePassAndResetStartsOver) {
    Crc16 crc;
    crc.update(bytesOf("1234"));
    // update returns the running value, so feeding "1234" and then "56789" must give the same
    // 0x31C3 as "123456789" in one pass. After reset the object must start over as if it were new.
    EXPECT_EQ(crc.update(bytesOf("56789")), 0x31C3);
    EXPECT_EQ(crc.value(), 0x31C3);
    crc.reset();
    EXPECT_EQ(crc.update(bytesOf("abc")), 0x9DD6);
}

}  // namespace
}  // namespace qm::core
