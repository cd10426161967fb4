/*
 * Converts between UTF-8 and code page 936. It validates UTF-8 with its own strict decoder, hands
 * the conversion to utf8ToCp936 and cp936ToUtf8, and folds their outcome into an Encoded whose
 * error, offset and character say what failed. The length, prefix and width helpers build on
 * toCp936, measuring a text whole or one character at a time. describe turns a failed result into
 * a message in the chosen language.
 */
#include "lang/Cp936.h"

#include <climits>

#include "lang/Cp936Converter.h"
#include "lang/EncodingMessages.h"

namespace qm::lang {
namespace {

// Decodes the UTF-8 character at s[i]. Returns its length, or 0 when the bytes there are not
// well-formed UTF-8 (overlong forms, surrogates and values above U+10FFFF included).
std::size_t decodeUtf8(std::string_view s, std::size_t i, char32_t& cp) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    std::size_t len = 0;
    // Only the second byte's range varies. E0 needs A0..BF and F0 needs 90..BF, which refuses
    // overlong forms; ED needs 80..9F, which refuses surrogates; F4 needs 80..8F, which refuses
    // values past U+10FFFF. Lead bytes C0, C1 and F5..FF reach the final else.
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        cp = b0 & 0x0F;
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        cp = b0 & 0x07;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text fails here, before any byte past the end is read;
    // the caller must pass an i below s.size().
    if (s.size() - i < len) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const unsigned char b = byte(i + k);
        if (k == 1 ? (b < lo || b > hi) : (b < 0x80 || b > 0xBF)) return 0;
        // Each continuation byte adds six bits: for C3 A9, cp starts at 0x03 and becomes 0xE9.
        cp = (cp << 6) | (b & 0x3F);
    }
    return len;
}

Encoded failure(EncodingError error, std::size_t offset) {
    Encoded e;
    e.error = error;
    e.offset = offset;
    return e;
}

}  // namespace

Encoded toCp936(std::string_view utf8) {
    // Validating the whole input first puts the offset of the first malformed byte in the result
    // before the converter sees the text.
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        const std::size_t len = decodeUtf8(utf8, i, cp);
        if (len == 0) return failure(EncodingError::InvalidUtf8, i);
        i += len;
    }
    Encoded result;
    std::size_t failedAt = 0;
    const Conversion done = utf8ToCp936(utf8, result.bytes, failedAt);
    if (done == Conversion::Unavailable) return failure(EncodingError::Unavailable, 0);
    if (done == Conversion::Ok) return result;

    // The input is well-formed, so the conversion stopped at a character the code page lacks.
    result = failure(EncodingError::Unencodable, failedAt);
    // Replacing result with failure() dropped any bytes the converter wrote. failedAt is checked
    // against the size because decodeUtf8 reads the byte there; a failedAt at the end yields
    // InvalidUtf8.
    const std::size_t len =
        failedAt < utf8.size() ? decodeUtf8(utf8, failedAt, result.codePoint) : 0;
    if (len == 0) {
        result.error = EncodingError::InvalidUtf8;
        return result;
    }
    result.character.assign(utf8.substr(failedAt, len));
    return result;
}

Encoded fromCp936(std::string_view cp936) {
    Encoded result;
    std::size_t failedAt = 0;
    switch (cp936ToUtf8(cp936, result.bytes, failedAt)) {
        case Conversion::Ok: return result;
        case Conversion::Unavailable: return failure(EncodingError::Unavailable, 0);
        case Conversion::Failed: break;
    }
    return failure(EncodingError::InvalidCp936, failedAt);
}

int cp936Length(std::string_view utf8) {
    const Encoded e = toCp936(utf8);
    if (!e.ok() || e.bytes.size() > static_cast<std::size_t>(INT_MAX)) return -1;
    return static_cast<int>(e.bytes.size());
}

// ASCII counts one byte without converting; every other character is converted alone. With
// maxBytes 3, "a中b" keeps "a中" (1 + 2) and stops before "b"; a negative maxBytes keeps nothing.
std::string cp936Prefix(std::string_view utf8, int maxBytes) {
    std::size_t end = 0;
    int bytes = 0;
    while (end < utf8.size()) {
        char32_t cp = 0;
        const std::size_t len = decodeUtf8(utf8, end, cp);
        if (len == 0) break;
        int width = 1;
        if (cp >= 0x80) {
            const int encoded = cp936Length(utf8.substr(end, len));
            width = encoded > 0 ? encoded : 2;
        }
        if (bytes + width > maxBytes) break;
        bytes += width;
        end += len;
    }
    return std::string(utf8.substr(0, end));
}

bool decodeUtf8Text(std::string_view utf8, std::u32string& out) {
    out.clear();
    for (std::size_t at = 0; at < utf8.size();) {
        char32_t cp = 0;
        const std::size_t len = decodeUtf8(utf8, at, cp);
        if (len == 0) return false;
        out.push_back(cp);
        at += len;
    }
    return true;
}

int cp936Width(std::string_view utf8) {
    const int encoded = cp936Length(utf8);
    // Only when the whole text fails to convert does the walk below measure it character by
    // character.
    if (encoded >= 0) return encoded;
    int bytes = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        char32_t cp = 0;
        const std::size_t len = decodeUtf8(utf8, at, cp);
        if (len == 0) return -1;
        const int width = cp < 0x80 ? 1 : cp936Length(utf8.substr(at, len));
        bytes += width > 0 ? width : 2;
        at += len;
    }
    return bytes;
}

std::string describe(const Encoded& result, int languageIndex) {
    switch (result.error) {
        case EncodingError::None:
            return {};
        case EncodingError::Unencodable:
            return format(pick(msg::kCharacterNotStorable, languageIndex), result.character.c_str(),
                          static_cast<unsigned>(result.codePoint));
        // Bytes are counted from 1 for the reader.
        case EncodingError::InvalidUtf8:
            return format(pick(msg::kTextNotUtf8, languageIndex), result.offset + 1);
        case EncodingError::InvalidCp936:
            return format(pick(msg::kTextNotCp936, languageIndex), result.offset + 1);
        case EncodingError::Unavailable:
            return pick(msg::kNoCp936Converter, languageIndex);
    }
    return {};
}

}  // namespace qm::lang
