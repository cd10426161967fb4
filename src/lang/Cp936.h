#pragma once
// Conversion between UTF-8 (the program's texts) and code page 936 (the texts in the camera's
// files). A failed conversion never yields a partial or empty text: it reports what failed.

#include <cstddef>
#include <string>
#include <string_view>

namespace qm::lang {

enum class EncodingError {
    None,
    Unencodable,   // a valid character that code page 936 has no code for
    InvalidUtf8,   // the UTF-8 input is malformed
    InvalidCp936,  // the code page 936 input is malformed or truncated
    Unavailable,   // the system offers no code page 936 converter
};

struct Encoded {
    std::string bytes;  // the converted text; empty unless ok()
    EncodingError error = EncodingError::None;
    std::size_t offset = 0;  // byte offset of the failure in the input
    char32_t codePoint = 0;  // Unencodable: the character
    std::string character;   // Unencodable: the character as UTF-8

    bool ok() const { return error == EncodingError::None; }
};

Encoded toCp936(std::string_view utf8);
Encoded fromCp936(std::string_view cp936);

// Number of bytes the text takes in code page 936, or -1 if it cannot be converted.
int cp936Length(std::string_view utf8);

// The longest start of the text, in whole characters, that takes at most maxBytes bytes in
// code page 936. A character the code page lacks counts as two bytes (it is refused when the
// text is stored). Malformed UTF-8 ends the start.
std::string cp936Prefix(std::string_view utf8, int maxBytes);

// The characters of a UTF-8 text; false when it is not well-formed UTF-8.
bool decodeUtf8Text(std::string_view utf8, std::u32string& out);

// The bytes the text takes in code page 936, counting a character the code page lacks as two
// (as cp936Prefix does); -1 for malformed UTF-8.
int cp936Width(std::string_view utf8);

// The message that explains a failed result, in the message language of languageIndex
// (Chinese for 1, English otherwise). Empty for a successful result.
std::string describe(const Encoded& result, int languageIndex);

}  // namespace qm::lang
