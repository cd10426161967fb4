/*
 * Tests how a settings record and ten texts become a twelve-record card image and come back out.
 * buildConfigImage scrambles records 0..10, then stores in record 11 a 16-bit CRC of those stored
 * bytes plus an addend. decodeConfigFile checks that CRC for a given file kind, reports which
 * addend matched and unscrambles the records. The helpers below read records and CRCs out of the
 * image; their offsets 11 * 60 and 660 take each record as 60 bytes.
 */
#include "core/ConfigRecordFile.h"

#include <gtest/gtest.h>

#include "core/Crc16.h"
#include "core/Readers.h"
#include "core/ScrambleRecord.h"

namespace qm::core {
namespace {

// Copies record `index` out of the image, so index 11 starts at byte 660.
Record recordOf(const ConfigFileImage& image, std::size_t index) {
    Record r{};
    std::copy_n(image.begin() + static_cast<std::ptrdiff_t>(index * kRecordSize), kRecordSize,
                r.begin());
    return r;
}

// Reads byte 56 as the low half and byte 57 as the high half of record 11, so 0x34 then 0x12 give
// 0x1234.
uint16_t storedCrc(const ConfigFileImage& image) {
    return static_cast<uint16_t>(image[11 * 60 + 56] | (image[11 * 60 + 57] << 8));
}

// CRC over records 0..10 as stored, after scrambling, with no addend.
uint16_t plainCrc(const ConfigFileImage& image) {
    return Crc16::of(std::span<const uint8_t>(image.data(), 660));
}

Record sampleSettings() {
    Record s{};
    // Byte i is i * 7 + 1 modulo 256, so i = 40 gives 25; byte 55 is then overwritten with 1.
    for (std::size_t i = 0; i < 56; ++i) s[i] = static_cast<uint8_t>(i * 7 + 1);
    s[55] = 1;
    s[56] = 0x77;  // frame bytes from the caller are replaced
    s[59] = 0x77;
    return s;
}

// Ten texts: index 8 is empty and the last holds only bytes above 0x7F, so empty and high-byte
// texts both go through the builder.
Texts sampleTexts() {
    return {"http://mms.example.net/servlets/mms", "cmnet", "10.0.0.172", "80", "+8613800000000",
            "a@b.cn", "user", "pass", "", "\xD6\xD0\xCE\xC4"};
}

TEST(ScrambleRecord, ComplementsAndSwapsHalvesOfBytes0To49Only) {
    Record r{};
    r[0] = 'a';
    r[1] = 'b';
    r[2] = 'c';
    for (std::size_t i = 50; i < 60; ++i) r[i] = static_cast<uint8_t>(i);
    scrambleRecord(r);
    // Each byte is complemented and its halves swapped, so 'a' (0x61) becomes 0x9E and then 0xE9.
    EXPECT_EQ(r[0], 0xE9);
    EXPECT_EQ(r[1], 0xD9);
    EXPECT_EQ(r[2], 0xC9);
    // Zero bytes come out as 0xFF, while bytes 50..59 stay as written.
    for (std::size_t i = 3; i < 50; ++i) EXPECT_EQ(r[i], 0xFF) << i;
    for (std::size_t i = 50; i < 60; ++i) EXPECT_EQ(r[i], i) << i;
}

TEST(ScrambleRecord, IsItsOwnInverseForEveryByte) {
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(scrambleByte(scrambleByte(static_cast<uint8_t>(b))), b);
}

TEST(ConfigRecordFile, AllEmptyTextsAreFiftyFFBytesThenZeroLengthAndLineEnd) {
    const auto image = buildConfigImage(Record{}, Texts{}, 0);
    ASSERT_TRUE(image);
    for (std::size_t t = 1; t <= 10; ++t) {
        const Record r = recordOf(*image, t);
        for (std::size_t i = 0; i < 50; ++i) ASSERT_EQ(r[i], 0xFF) << t << ":" << i;
        // An empty text leaves scrambled zeros in bytes 0..49 and a zero length in byte 57.
        for (std::size_t i = 50; i < 58; ++i) ASSERT_EQ(r[i], 0) << t << ":" << i;
        EXPECT_EQ(r[58], 13);
        EXPECT_EQ(r[59], 10);
    }
    const Record crcRecord = recordOf(*image, 11);
    // With no texts and a zero addend, nothing in bytes 0..55 of the CRC record is set.
    for (std::size_t i = 0; i < 56; ++i) EXPECT_EQ(crcRecord[i], 0) << i;
    EXPECT_EQ(crcRecord[58], 13);
    EXPECT_EQ(crcRecord[59], 10);
}

TEST(ConfigRecordFile, FiftyByteUrlIsScrambledWholeWithItsLengthInTheClear) {
    Texts texts{};
    texts[0] = std::string(50, 'u');
    const auto image = buildConfigImage(Record{}, texts, 0);
    ASSERT_TRUE(image);
    const Record url = recordOf(*image, 1);
    for (std::size_t i = 0; i < 50; ++i) EXPECT_EQ(url[i], scrambleByte('u')) << i;
    // The length goes to byte 57 unscrambled, even when the text fills all 50 bytes.
    EXPECT_EQ(url[57], 50);
}

TEST(ConfigRecordFile, SettingsRecordKeepsPageBytesAndGetsItsOwnFrame) {
    const Record settings = sampleSettings();
    const auto image = buildConfigImage(settings, sampleTexts(), 0);
    ASSERT_TRUE(image);
    Record r = recordOf(*image, 0);
    // Unscrambling restores bytes 0..49; bytes 50..55 were never scrambled, so they match as
    // written.
    scrambleRecord(r);
    for (std::size_t i = 0; i < 56; ++i) EXPECT_EQ(r[i], settings[i]) << i;
    // The 0x77 bytes from sampleSettings are replaced by zeros and CR LF.
    EXPECT_EQ(r[56], 0);
    EXPECT_EQ(r[57], 0);
    EXPECT_EQ(r[58], 13);
    EXPECT_EQ(r[59], 10);
}

TEST(ConfigRecordFile, CrcRecordHoldsCrcOfScrambledBytesPlusAddend) {
    // Each addend, zero included, shifts the stored CRC by exactly its own amount.
    for (uint16_t addend : {uint16_t{0}, kInternationalCrcAddend, kSmtpCrcAddend}) {
        const auto image = buildConfigImage(sampleSettings(), sampleTexts(), addend);
        ASSERT_TRUE(image);
        EXPECT_EQ(storedCrc(*image), static_cast<uint16_t>(plainCrc(*image) + addend)) << addend;
    }
}

TEST(ConfigRecordFile, AddendWrapsAroundModulo65536AndTheReaderFollows) {
    // Find settings whose plain CRC is within 18 of the top, so CRC + 18 wraps.
    Record settings{};
    std::optional<ConfigFileImage> image;
    // Tries up to 2^24 values in settings bytes 0..2 until the plain CRC lands in the top range.
    for (unsigned n = 0; n < (1u << 24); ++n) {
        settings[0] = static_cast<uint8_t>(n);
        settings[1] = static_cast<uint8_t>(n >> 8);
        settings[2] = static_cast<uint8_t>(n >> 16);
        image = buildConfigImage(settings, Texts{}, kInternationalCrcAddend);
        if (plainCrc(*image) > 0xFFFF - kInternationalCrcAddend) break;
    }
    ASSERT_GT(plainCrc(*image), 0xFFFF - kInternationalCrcAddend);
    EXPECT_EQ(storedCrc(*image), static_cast<uint16_t>(plainCrc(*image) + 18));
    // For example, a plain CRC of 0xFFF5 plus 18 is 65543, stored modulo 65536 as 7.
    EXPECT_LT(storedCrc(*image), 18);
    // The Setup reader must still match the wrapped value to the international addend.
    const auto info = decodeConfigFile(*image, CardFileKind::Setup);
    EXPECT_TRUE(info.ok()) << info.error;
    EXPECT_TRUE(info.internationalNumbers);
}

TEST(ConfigRecordFile, RoundTripsThroughTheReaders) {
    const Record settings = sampleSettings();
    const Texts texts = sampleTexts();
    struct Case {
        CardFileKind kind;
        uint16_t addend;
        bool international;
    };
    // Each case pairs a file kind with an addend its reader accepts and the flag it should report.
    for (const Case& c : {Case{CardFileKind::Setup, 0, false},
                          Case{CardFileKind::Setup, kInternationalCrcAddend, true},
                          Case{CardFileKind::Smtp, kSmtpCrcAddend, false}}) {
        const auto image = buildConfigImage(settings, texts, c.addend);
        ASSERT_TRUE(image);
        const auto info = decodeConfigFile(*image, c.kind);
        ASSERT_TRUE(info.ok()) << info.error;
        EXPECT_EQ(info.internationalNumbers, c.international);
        EXPECT_EQ(info.settings, makeSettingsRecord(settings));
        for (std::size_t t = 0; t < 10; ++t) {
            EXPECT_EQ(info.texts[t].bytes, texts[t]) << t;
            EXPECT_EQ(info.texts[t].lengthByte, texts[t].size()) << t;
        }
        // Unscrambling records 0..10 gives the clear records byte for byte.
        for (std::size_t i = 0; i < 11; ++i) {
            Record r = recordOf(*image, i);
            scrambleRecord(r);
            // Record 0 is the framed settings record; record i holds text i - 1.
            const Record clear = i == 0 ? makeSettingsRecord(settings) : *makeTextRecord(texts[i - 1]);
            EXPECT_EQ(r, clear) << i;
        }
    }
}

TEST(ConfigRecordFile, TextsLongerThanFiftyBytesAreRefused) {
    EXPECT_TRUE(makeTextRecord(std::string(50, 'x')));
    EXPECT_FALSE(makeTextRecord(std::string(51, 'x')));
    Texts texts{};
    texts[6] = std::string(51, 'x');
    // Reports the index of the overlong text, here 6, and the builder then gives no image.
    EXPECT_EQ(findTooLongText(texts), 6u);
    EXPECT_FALSE(buildConfigImage(Record{}, texts, 0));
}

TEST(ConfigRecordFile, SmtpSenderUserNameStopsBeforeTheFirstAt) {
    struct Case {
        std::string address, user;
    };
    // A byte 0x81 opens a two-byte character, so the 0x40 after it stays in the name; a lone 0xB0
    // at the end is kept unchanged.
    for (const Case& c : {Case{"joe@example.com", "joe"}, Case{"no-at-sign", "no-at-sign"},
                          Case{"@example.com", ""}, Case{"", ""}, Case{"a@b@c", "a"},
                          // 0x40 as the second byte of a double-byte character is not '@'.
                          Case{"\x81\x40x@y", "\x81\x40x"}, Case{"\xB0", "\xB0"}}) {
        // The name is the address up to the first '@' outside such characters, or the whole
        // address when there is none.
        EXPECT_EQ(smtpSenderUserName(c.address), c.user) << c.address;
    }
}

}  // namespace
}  // namespace qm::core
