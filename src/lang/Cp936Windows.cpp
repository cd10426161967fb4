// Code page 936 through the system's own conversion functions. A character is converted
// alone only to find where a conversion failed, so the message can name it.

#include <windows.h>

#include <climits>

#include "lang/Cp936Converter.h"

namespace qm::lang {
namespace {

constexpr UINT kCp936 = 936;

std::wstring wide(std::string_view utf8) {
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                                      nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n > 0 ? n : 0), L'\0');
    if (n > 0)
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
    return out;
}

// UTF-16 to code page 936; false when a character has no code there (no best-fit guesses).
bool narrow(const wchar_t* in, int size, std::string& out) {
    out.clear();
    if (size == 0) return true;
    BOOL usedDefault = FALSE;
    const int n = WideCharToMultiByte(kCp936, WC_NO_BEST_FIT_CHARS, in, size, nullptr, 0, nullptr,
                                      &usedDefault);
    if (n <= 0 || usedDefault) return false;
    out.resize(static_cast<std::size_t>(n));
    WideCharToMultiByte(kCp936, WC_NO_BEST_FIT_CHARS, in, size, out.data(), n, nullptr,
                        &usedDefault);
    return !usedDefault;
}

// Code page 936 to UTF-8; false for bytes that are not code page 936.
bool toUtf8(const char* in, int size, std::string& out) {
    out.clear();
    if (size == 0) return true;
    const int n = MultiByteToWideChar(kCp936, MB_ERR_INVALID_CHARS, in, size, nullptr, 0);
    if (n <= 0) return false;
    std::wstring utf16(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(kCp936, MB_ERR_INVALID_CHARS, in, size, utf16.data(), n);
    const int m = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), n, nullptr, 0, nullptr, nullptr);
    out.resize(static_cast<std::size_t>(m));
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), n, out.data(), m, nullptr, nullptr);
    return true;
}

std::size_t utf8Length(char32_t cp) { return cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4; }

}  // namespace

Conversion utf8ToCp936(std::string_view utf8, std::string& out, std::size_t& failedAt) {
    if (!IsValidCodePage(kCp936)) return Conversion::Unavailable;
    if (utf8.size() > INT_MAX / 2) return Conversion::Failed;
    const std::wstring text = wide(utf8);
    if (narrow(text.data(), static_cast<int>(text.size()), out)) return Conversion::Ok;
    out.clear();
    // Find the first character without a code, counting its offset in the UTF-8 input.
    std::string one;
    failedAt = 0;
    for (std::size_t i = 0; i < text.size();) {
        const bool pair = i + 1 < text.size() && IS_HIGH_SURROGATE(text[i]) &&
                          IS_LOW_SURROGATE(text[i + 1]);
        const int units = pair ? 2 : 1;
        if (!narrow(text.data() + i, units, one)) return Conversion::Failed;
        const char32_t cp = pair ? 0x10000 + ((text[i] - 0xD800) << 10) + (text[i + 1] - 0xDC00)
                                 : static_cast<char32_t>(text[i]);
        failedAt += utf8Length(cp);
        i += static_cast<std::size_t>(units);
    }
    return Conversion::Failed;
}

Conversion cp936ToUtf8(std::string_view cp936, std::string& out, std::size_t& failedAt) {
    if (!IsValidCodePage(kCp936)) return Conversion::Unavailable;
    if (cp936.size() > INT_MAX / 4) return Conversion::Failed;
    if (toUtf8(cp936.data(), static_cast<int>(cp936.size()), out)) return Conversion::Ok;
    out.clear();
    // Find the first unit that does not convert: one byte below 0x81 (0x80 is the euro sign)
    // and 0xFF, otherwise a lead byte and its trail byte.
    std::string one;
    for (std::size_t i = 0; i < cp936.size();) {
        const auto b = static_cast<unsigned char>(cp936[i]);
        const std::size_t len = b <= 0x80 || b == 0xFF ? 1 : 2;
        if (i + len > cp936.size() || !toUtf8(cp936.data() + i, static_cast<int>(len), one)) {
            failedAt = i;
            return Conversion::Failed;
        }
        i += len;
    }
    failedAt = 0;
    return Conversion::Failed;
}

}  // namespace qm::lang
