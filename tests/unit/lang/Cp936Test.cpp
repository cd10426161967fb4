/*
 * Tests the conversion between UTF-8 and code page 936. Each case checks toCp936 and fromCp936
 * together with cp936Length. On failure, the Encoded result carries an error kind, a byte offset
 * and, for unencodable text, the character and its code point. describe turns these into a
 * message.
 */
#include <gtest/gtest.h>

#include <string>

#include "lang/Cp936.h"
#include "lang/Languages.h"

namespace qm::lang {
namespace {

TEST(Cp936, EncodesToTheCodePagesBytes) {
    struct Case {
        const char* utf8;
        std::string cp936;
    };
    const Case cases[] = {
        {"abc ?", "abc ?"}, {"中文", "\xD6\xD0\xCE\xC4"},
        {"ü", "\xA8\xB9"},   // the Turkish texts' ü
        {"サ", "\xA5\xB5"},  // katakana
        {"€", "\x80"},       // code page 936's single-byte euro sign
        {"", ""},
    };
    // One loop checks that encoding gives the expected bytes, that decoding those bytes gives back
    // the input exactly, and that cp936Length agrees with the encoded byte count. The empty case
    // requires an empty, successful result in both directions.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        const Encoded encoded = toCp936(c.utf8);
        ASSERT_TRUE(encoded.ok());
        EXPECT_EQ(encoded.bytes, c.cp936);
        const Encoded decoded = fromCp936(c.cp936);
        ASSERT_TRUE(decoded.ok());
        EXPECT_EQ(decoded.bytes, c.utf8);
        EXPECT_EQ(cp936Length(c.utf8), static_cast<int>(c.cp936.size()));
    }
}

TEST(Cp936, LongTextsGrowTheOutputBuffer) {
    std::string text;
    for (int i = 0; i < 2000; ++i) text += "中文ü€x";
    const Encoded encoded = toCp936(text);
    ASSERT_TRUE(encoded.ok());
    // By the cases above, one repetition takes 4 + 2 + 1 + 1 = 8 bytes. The two Chinese characters
    // take 4, ü takes 2, and the euro sign and x take 1 each.
    EXPECT_EQ(encoded.bytes.size(), 2000u * 8);
    const Encoded decoded = fromCp936(encoded.bytes);  // 8 bytes grow to 15
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(decoded.bytes, text);
}

TEST(Cp936, CharactersTheCodePageLacksFailAndAreNamed) {
    struct Case {
        const char* utf8;
        const char* character;
        char32_t codePoint;
        std::size_t offset;
        const char* codeText;
    };
    const Case cases[] = {
        {"ä", "ä", 0xE4, 0, "U+00E4"},
        {"Grüße", "ß", 0xDF, 4, "U+00DF"},
        {"ok \xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", 0x1F600, 3, "U+1F600"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        // On failure the bytes must be empty, so callers cannot use a partial conversion.
        const Encoded e = toCp936(c.utf8);
        EXPECT_FALSE(e.ok());
        EXPECT_EQ(e.error, EncodingError::Unencodable);
        EXPECT_TRUE(e.bytes.empty());
        EXPECT_EQ(e.character, c.character);
        EXPECT_EQ(e.codePoint, c.codePoint);
        // The offset counts bytes, not characters. In "Grüße", G and r take bytes 0 and 1 and ü
        // takes bytes 2 and 3, so ß starts at 4. In the emoji case, "ok " fills bytes 0 to 2,
        // giving 3.
        EXPECT_EQ(e.offset, c.offset);
        EXPECT_EQ(cp936Length(c.utf8), -1);
        // The message must name the character and its U+ code in the Chinese text as well as the
        // English one.
        for (int language : {kChinese, kEnglish}) {
            const std::string message = describe(e, language);
            EXPECT_NE(message.find(c.character), std::string::npos) << message;
            EXPECT_NE(message.find(c.codeText), std::string::npos) << message;
        }
    }
}

TEST(Cp936, MalformedUtf8Fails) {
    struct Case {
        std::string utf8;
        std::size_t offset;
    };
    // The offset is where the bad sequence begins. In "x\xE0\x80\xAF" the x fills byte 0, so the
    // overlong sequence is reported at 1.
    const Case cases[] = {
        {"\xC3", 0},              // truncated
        {"ab\x80", 2},            // stray continuation byte
        {"\xC0\xAF", 0},          // overlong
        {"x\xE0\x80\xAF", 1},     // overlong, three bytes
        {"\xED\xA0\x80", 0},      // surrogate
        {"\xF4\x90\x80\x80", 0},  // above U+10FFFF
        {"\xFF", 0},
        {"\xE4\xB8", 0},  // "中" cut short
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.utf8));
        const Encoded e = toCp936(c.utf8);
        EXPECT_FALSE(e.ok());
        EXPECT_EQ(e.error, EncodingError::InvalidUtf8);
        EXPECT_EQ(e.offset, c.offset);
        EXPECT_TRUE(e.bytes.empty());
        EXPECT_EQ(cp936Length(c.utf8), -1);
        EXPECT_FALSE(describe(e, kEnglish).empty());
    }
}

TEST(Cp936, MalformedCodePage936Fails) {
    struct Case {
        std::string cp936;
        std::size_t offset;
    };
    // In the last case, the first two bytes are the pair that opens the expected encoding in the
    // first test. So the decoder reaches a lone lead byte at offset 2.
    const Case cases[] = {
        {"\xFF", 0},    // not a lead byte
        {"ab\xD6", 2},  // lead byte without its second byte
        {"\xD6\xD0\xD6", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.cp936));
        const Encoded e = fromCp936(c.cp936);
        EXPECT_FALSE(e.ok());
        EXPECT_EQ(e.error, EncodingError::InvalidCp936);
        EXPECT_EQ(e.offset, c.offset);
        EXPECT_TRUE(e.bytes.empty());
        // The message gives a one-based position: offset 2 must appear as "3".
        EXPECT_NE(describe(e, kEnglish).find(std::to_string(c.offset + 1)), std::string::npos);
    }
}

// A successful result describes to an empty string, so callers can test the message for emptiness.
TEST(Cp936, SuccessHasNoMessage) { EXPECT_EQ(describe(toCp936("abc"), kEnglish), ""); }

}  // namespace
}  // namespace qm::lang
