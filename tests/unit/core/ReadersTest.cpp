/*
 * Tests how card files are decoded and identified: decodeMenuFile on 60-byte menu images,
 * decodeConfigFile on 720-byte setup and smtp images, identification by name and by content, and
 * reading from disk. The table tests start from a valid image built by the program's own code and
 * apply one edit. Each then checks ok() and a fragment of the error text. An empty fragment
 * matches any error text, including none, because find("") returns 0.
 */
#include "core/Readers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "TempFolder.h"
#include "core/Crc16.h"
#include "core/MenuFile.h"
#include "core/ScrambleRecord.h"

namespace qm::core {
namespace {

using Bytes = std::vector<uint8_t>;
using Edit = std::function<void(Bytes&)>;

// Framed menu record with nonzero bytes inside (0, 49) and outside (51) the CRC range, so edits on
// both sides can be judged.
Bytes validMenu() {
    MenuRecord r;
    r.bytes[0] = 3;
    r.bytes[49] = 9;
    r.bytes[51] = 4;
    r.completeFrame();
    return {r.bytes.begin(), r.bytes.end()};
}

// Ten texts, some empty, for text records 1..10; "url" is the one later decodes check.
Texts someTexts() { return {"url", "apn", "", "80", "123", "a@b.c", "", "", "", "x"}; }

// Byte 55 of the settings is set to 1 so a decode can be seen to carry it through. The addend
// passed here decides which kind the image is valid as.
Bytes validConfig(uint16_t addend) {
    Record settings{};
    settings[0] = 2;
    settings[55] = 1;
    const auto image = buildConfigImage(settings, someTexts(), addend);
    return {image->begin(), image->end()};
}

// Rewrites the stored CRC so a content edit is judged on its own.
void refreshCrc(Bytes& b, uint16_t addend) {
    // The CRC covers records 0..10 (bytes 0..659) and sits low byte first at bytes 716..717, which
    // are bytes 56..57 of record 11 (11*60+56 = 716).
    const auto crc = static_cast<uint16_t>(Crc16::of(std::span(b).first(660)) + addend);
    b[716] = static_cast<uint8_t>(crc);
    b[717] = static_cast<uint8_t>(crc >> 8);
}

// Records 1..10 hold the texts, so record 2's length byte is at 2*60+57 = 177. Byte 57 is not
// scrambled, so the value is written as is.
void setClearLength(Bytes& b, std::size_t textRecord, uint8_t length) {
    b[textRecord * 60 + 57] = length;
}

// One table row: the edit, whether the edited image must decode, and text the error must contain.
struct MenuCase {
    const char* name;
    Edit edit;
    bool ok;
    const char* errorPart;
};

TEST(MenuReader, JudgesSizeFrameAndCrc) {
    // Byte 52 lies outside the CRC range, so changing it keeps the file valid. The size cases show
    // that the error reports the actual size.
    const MenuCase cases[] = {
        {"valid", [](Bytes&) {}, true, ""},
        {"byte outside the CRC changed", [](Bytes& b) { b[52] ^= 0xFF; }, true, ""},
        {"empty", [](Bytes& b) { b.clear(); }, false, "60 bytes"},
        {"truncated", [](Bytes& b) { b.pop_back(); }, false, "has 59"},
        {"oversized", [](Bytes& b) { b.push_back(0); }, false, "has 61"},
        {"two records", [](Bytes& b) { b.insert(b.end(), b.begin(), b.end()); }, false, "has 120"},
        {"no CR", [](Bytes& b) { b[58] = 0; }, false, "CR LF"},
        {"no LF", [](Bytes& b) { b[59] = 13; }, false, "CR LF"},
        {"settings byte corrupted", [](Bytes& b) { b[10] ^= 0x10; }, false, "CRC mismatch"},
        {"last covered byte corrupted", [](Bytes& b) { b[49] ^= 0x01; }, false, "CRC mismatch"},
        {"CRC byte corrupted", [](Bytes& b) { b[57] ^= 0x80; }, false, "CRC mismatch"},
    };
    for (const MenuCase& c : cases) {
        Bytes b = validMenu();
        c.edit(b);
        const auto info = decodeMenuFile(b);
        EXPECT_EQ(info.ok(), c.ok) << c.name << ": " << info.error;
        EXPECT_NE(info.error.find(c.errorPart), std::string::npos) << c.name << ": " << info.error;
        if (c.ok) {
            // On success the decoded record is the input unchanged, including the edited byte 52.
            EXPECT_EQ(Bytes(info.record.bytes.begin(), info.record.bytes.end()), b);
        }
    }
}

// Like MenuCase, plus the kind the image is decoded as and the addend it is built with.
struct ConfigCase {
    const char* name;
    CardFileKind kind;
    uint16_t addend;
    Edit edit;
    bool ok;
    const char* errorPart;
};

TEST(ConfigReader, JudgesSizeFrameCrcAndTextLengths) {
    const auto S = CardFileKind::Setup;
    const auto M = CardFileKind::Smtp;
    // setup takes addend 0 or 18 and smtp takes 15. Each mismatch is named in the error together
    // with the addends that kind expects. Addend 17 fits no kind and is only a CRC mismatch.
    const ConfigCase cases[] = {
        {"setup domestic", S, 0, [](Bytes&) {}, true, ""},
        {"setup international", S, 18, [](Bytes&) {}, true, ""},
        {"smtp", M, 15, [](Bytes&) {}, true, ""},
        {"empty", S, 0, [](Bytes& b) { b.clear(); }, false, "720 bytes"},
        {"no CRC record", S, 0, [](Bytes& b) { b.resize(660); }, false, "has 660"},
        {"truncated by one", M, 15, [](Bytes& b) { b.pop_back(); }, false, "has 719"},
        {"one byte more", S, 0, [](Bytes& b) { b.push_back(0); }, false, "has 721"},
        {"twice over", M, 15, [](Bytes& b) { b.insert(b.end(), b.begin(), b.end()); }, false,
         "has 1440"},
        {"record 3 without CR", S, 0, [](Bytes& b) { b[3 * 60 + 58] = 0; }, false,
         "record 3 does not end in CR LF"},
        {"CRC record without LF", M, 15, [](Bytes& b) { b[719] = 0; }, false,
         "record 11 does not end"},
        {"settings byte corrupted", S, 0, [](Bytes& b) { b[5] ^= 1; }, false, "CRC mismatch"},
        {"text byte corrupted", M, 15, [](Bytes& b) { b[5 * 60 + 2] ^= 0x40; }, false,
         "CRC mismatch"},
        {"CRC off by one", S, 0, [](Bytes& b) { b[716] ^= 1; }, false, "CRC mismatch"},
        {"setup read as smtp", M, 0, [](Bytes&) {}, false, "+15 expected"},
        {"smtp read as setup", S, 15, [](Bytes&) {}, false, "+0 or +18 expected"},
        {"setup with another addend", S, 17, [](Bytes&) {}, false, "CRC mismatch"},
        {"text length 51", S, 0,
         [](Bytes& b) {
             // The CRC is refreshed after the edit, so it is the length check, not the CRC, that
             // rejects a length over 50. A length of 51 is longer than the 50 scrambled bytes a
             // text has.
             setClearLength(b, 2, 51);
             refreshCrc(b, 0);
         },
         false, "text record 2 has length 51"},
        {"text length 255", M, 15,
         [](Bytes& b) {
             setClearLength(b, 10, 255);
             refreshCrc(b, 15);
         },
         false, "text record 10 has length 255"},
    };
    for (const ConfigCase& c : cases) {
        Bytes b = validConfig(c.addend);
        c.edit(b);
        const auto info = decodeConfigFile(b, c.kind);
        EXPECT_EQ(info.ok(), c.ok) << c.name << ": " << info.error;
        EXPECT_NE(info.error.find(c.errorPart), std::string::npos) << c.name << ": " << info.error;
        if (c.ok) {
            // Only addend 18 marks international numbers. Text 0 coming back as "url" shows the
            // decoder unscrambled record 1 and cut it at its length byte.
            EXPECT_EQ(info.internationalNumbers, c.addend == 18) << c.name;
            EXPECT_EQ(info.texts[0].bytes, "url") << c.name;
            EXPECT_EQ(info.settings[55], 1) << c.name;
        }
    }
}

TEST(ConfigReader, TextIsCutAtItsLengthByteEvenWhenPaddingIsNotZero) {
    Bytes b = validConfig(0);
    // "url" fills bytes 0..2 of record 1 and its length byte is 3, so byte 10 is padding. It is
    // scrambled like text, so the decoded text would end in '!' if the length were ignored.
    b[1 * 60 + 10] = scrambleByte('!');  // after "url": not part of the text
    refreshCrc(b, 0);
    const auto info = decodeConfigFile(b, CardFileKind::Setup);
    ASSERT_TRUE(info.ok()) << info.error;
    EXPECT_EQ(info.texts[0].bytes, "url");
}

// Bytes the camera does not read but the format fills with zeros: a valid file, with a
// warning that names the place.
TEST(ConfigReader, PaddingThatIsNotZeroIsNamedButKeepsTheFileValid) {
    // places lists the warnings in the decoder's order: text records before record 11, whatever
    // order the edits came in.
    struct Case {
        Edit edit;
        std::vector<std::string> places;
    };
    const Case cases[] = {
        {[](Bytes&) {}, {}},
        {[](Bytes& b) { b[56] = 1; }, {"settings record bytes 56..57"}},
        {[](Bytes& b) { b[57] = 0x80; }, {"settings record bytes 56..57"}},
        {[](Bytes& b) { b[1 * 60 + 3] = scrambleByte('!'); }, {"text record 1 after its text"}},
        {[](Bytes& b) { b[3 * 60 + 0] = scrambleByte('x'); }, {"text record 3 after its text"}},
        {[](Bytes& b) { b[10 * 60 + 56] = 7; }, {"text record 10 after its text"}},
        {[](Bytes& b) { b[660] = 1; }, {"record 11 bytes 0..55"}},
        {[](Bytes& b) {
             b[715] = 0xFF;
             b[2 * 60 + 50] = 1;
         },
         {"text record 2 after its text", "record 11 bytes 0..55"}},
    };
    for (const Case& c : cases) {
        Bytes b = validConfig(15);
        c.edit(b);
        // refreshCrc covers only bytes 0..659. Edits at 660 or 715 leave the CRC as it was, and
        // any other edit passes it, so only the padding check sees each edit.
        refreshCrc(b, 15);
        const auto info = decodeConfigFile(b, CardFileKind::Smtp);
        EXPECT_TRUE(info.ok()) << info.error;
        EXPECT_EQ(info.paddingNotZero, c.places);
    }
}

// Names match on the last path part in any case, with either separator, and an extra suffix fails.
// Content is judged by size and, for the config files, by which addend makes the CRC match: 0 and
// 18 mean setup, 15 means smtp, and 3 means neither.
TEST(Readers, IdentifyFilesByNameAndByContent) {
    EXPECT_EQ(identifyByName("/card/MENU.DAT"), CardFileKind::Menu);
    EXPECT_EQ(identifyByName("C:\\card\\Setup.dat"), CardFileKind::Setup);
    EXPECT_EQ(identifyByName("smtp.dat"), CardFileKind::Smtp);
    EXPECT_EQ(identifyByName("/card/smtp.dat.bak"), std::nullopt);

    EXPECT_EQ(identifyByContent(validMenu()), CardFileKind::Menu);
    EXPECT_EQ(identifyByContent(validConfig(0)), CardFileKind::Setup);
    EXPECT_EQ(identifyByContent(validConfig(18)), CardFileKind::Setup);
    EXPECT_EQ(identifyByContent(validConfig(15)), CardFileKind::Smtp);
    EXPECT_EQ(identifyByContent(validConfig(3)), std::nullopt);
    // 100 bytes is neither 60 nor 720.
    EXPECT_EQ(identifyByContent(Bytes(100)), std::nullopt);
}

TEST(Readers, ReadFromDiskAndReportWhatStopsThem) {
    test::TempFolder folder;
    // The real writer puts the marker into menu.dat, and reading it back must give the same
    // record.
    ASSERT_TRUE(writeMenuFile(folder.path(), MenuRecord::factoryMarker()).written());
    const auto marker = readMenuFile(folder.file("menu.dat"));
    ASSERT_TRUE(marker.ok()) << marker.error;
    EXPECT_EQ(marker.record, MenuRecord::factoryMarker());

    EXPECT_NE(readMenuFile(folder.file("absent.dat")).error.find("no such file"),
              std::string::npos);
    // The folder itself is passed where a setup.dat path is expected.
    EXPECT_NE(readSetupFile(folder.path()).error.find("not a regular file"), std::string::npos);

    // A huge file is read only as far as needed to know it is too big.
    test::writeBytes(folder.file("big.dat"), Bytes(200000, 0));
    const auto big = readSmtpFile(folder.file("big.dat"));
    EXPECT_FALSE(big.ok());
    EXPECT_NE(big.error.find("720 bytes"), std::string::npos) << big.error;
    // The size reported is the file's, not how much of it was read.
    EXPECT_EQ(big.size, 200000u);
    EXPECT_NE(big.error.find("has 200000"), std::string::npos) << big.error;
}

// The fixture files: valid ones decode, near misses do not. The first part of a fixture's
// name says which file it stands for.
TEST(Readers, FixtureFilesAreJudgedAsTheirNamesSay) {
    namespace fs = std::filesystem;
    int seen = 0;
    for (const char* sub : {"valid", "nearmiss"}) {
        // Files under core/valid must decode and files under core/nearmiss must not. Names with
        // none of the three prefixes are skipped and not counted.
        for (const auto& entry : fs::directory_iterator(fs::path(QM_FIXTURES) / "core" / sub)) {
            const std::string name = entry.path().filename().string();
            const Bytes bytes = test::readBytes(entry.path().string());
            bool ok;
            if (name.starts_with("menu"))
                ok = decodeMenuFile(bytes).ok();
            else if (name.starts_with("setup"))
                ok = decodeConfigFile(bytes, CardFileKind::Setup).ok();
            else if (name.starts_with("smtp"))
                ok = decodeConfigFile(bytes, CardFileKind::Smtp).ok();
            else
                continue;
            EXPECT_EQ(ok, std::string(sub) == "valid") << sub << "/" << name;
            ++seen;
        }
    }
    // Fails if the fixture folders yield no file at all, so an empty or misplaced folder cannot
    // pass.
    EXPECT_GT(seen, 0) << "no fixtures found";
}

}  // namespace
}  // namespace qm::core
