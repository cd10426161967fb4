/*
 * Checks MenuRecord's frame. completeFrame writes a CRC of bytes 0..49 into bytes 56..57 and CR LF
 * into bytes 58..59, and frameValid checks all of these. The tests compare two worked records
 * against known tails, pin factoryMarker byte for byte, and show that bytes 50..55 lie outside the
 * CRC.
 */
#include "core/MenuRecord.h"

#include <gtest/gtest.h>

#include <vector>

namespace qm::core {
namespace {

// Builds a record from the page bytes 0..55 given as runs of (value, count).
MenuRecord fromRuns(std::initializer_list<std::pair<uint8_t, int>> runs) {
    MenuRecord r;
    std::size_t at = 0;
    for (auto [value, count] : runs)
        for (int i = 0; i < count; ++i) r.bytes.at(at++) = value;
    // The runs must fill exactly bytes 0..55; at() throws if they run past the end of the record.
    EXPECT_EQ(at, 56u);
    return r;
}

TEST(MenuRecord, WorkedRecordsOfTheCameraPagesGetTheirCrcAndLineEnd) {
    const std::vector<uint8_t> head1{0x00, 0x01, 0x00, 0x00, 0x09, 0x00, 0x01, 0x00, 0x00, 0x00,
                                     0x01, 0x00, 0x00, 0x00, 0x06, 0x01, 0x02, 0x03, 0x04, 0x05};
    const std::vector<uint8_t> head2{0x00, 0x00, 0x00, 0x00, 0x09, 0x00, 0x01, 0x00, 0x00, 0x01,
                                     0x01, 0x00, 0x00, 0x00, 0x06, 0x01, 0x02, 0x03, 0x04, 0x05};
    struct Case {
        MenuRecord record;
        std::array<uint8_t, 4> tail;
    };
    auto withHead = [](const std::vector<uint8_t>& head, MenuRecord r) {
        std::copy(head.begin(), head.end(), r.bytes.begin());
        return r;
    };
    // Both run lists give zeros with a 2 at byte 29; the first also has a 1 at byte 40
    // (20+9+1+10+1+15 = 56). withHead then overwrites bytes 0..19, and the two heads differ only
    // at bytes 1 and 9.
    const Case cases[] = {
        {withHead(head1, fromRuns({{0, 20}, {0, 9}, {2, 1}, {0, 10}, {1, 1}, {0, 15}})),
         {0x5B, 0xA2, 0x0D, 0x0A}},
        {withHead(head2, fromRuns({{0, 20}, {0, 9}, {2, 1}, {0, 26}})), {0x9A, 0xC8, 0x0D, 0x0A}},
    };
    for (const Case& c : cases) {
        MenuRecord framed = c.record;
        framed.completeFrame();
        // Only bytes 56..59 may differ from the input: the two CRC bytes, then CR LF.
        Record expected = c.record.bytes;
        std::copy(c.tail.begin(), c.tail.end(), expected.begin() + 56);
        EXPECT_EQ(framed.bytes, expected);
        EXPECT_TRUE(framed.frameValid());
    }
}

TEST(MenuRecord, FactoryMarkerIsByteForByte) {
    Record expected{};
    for (int i = 0; i < 4; ++i) expected[i] = 0xFF;
    expected[56] = 0x90;
    expected[57] = 0x88;
    expected[58] = 0x0D;
    expected[59] = 0x0A;
    EXPECT_EQ(MenuRecord::factoryMarker().bytes, expected);
}

TEST(MenuRecord, CrcCoversBytes0To49Only) {
    MenuRecord zero;
    zero.completeFrame();
    EXPECT_EQ(zero.bytes[56], 0);
    EXPECT_EQ(zero.bytes[57], 0);

    // 0xA5 in any of bytes 50..55 must leave the CRC at the value an all-zero record gets.
    // completeFrame must leave that byte as it was.
    for (std::size_t outside = 50; outside < 56; ++outside) {
        MenuRecord r;
        r.bytes[outside] = 0xA5;
        r.completeFrame();
        EXPECT_EQ(r.storedCrc(), 0) << outside;
        EXPECT_EQ(r.bytes[outside], 0xA5) << outside;
    }
    MenuRecord last;
    last.bytes[49] = 1;
    last.completeFrame();
    EXPECT_NE(last.storedCrc(), 0);
}

TEST(MenuRecord, FrameValidityNoticesEachFrameByte) {
    MenuRecord good = MenuRecord::factoryMarker();
    // Bytes 0 and 49 are the ends of the CRC range, 56..57 hold the stored CRC and 58..59 hold the
    // line end. One flipped bit in any of them must fail.
    for (std::size_t at : {0u, 49u, 56u, 57u, 58u, 59u}) {
        MenuRecord bad = good;
        bad.bytes[at] ^= 0x01;
        EXPECT_FALSE(bad.frameValid()) << at;
    }
}

}  // namespace
}  // namespace qm::core
