#pragma once
// The system's code page 936 conversion, one file per platform (Cp936Iconv.cpp,
// Cp936Windows.cpp); Cp936.cpp builds the checks and messages on it.

#include <cstddef>
#include <string>
#include <string_view>

namespace qm::lang {

enum class Conversion {
    Ok,
    Failed,       // failedAt: the input offset of the first character that would not convert
    Unavailable,  // the system has no converter for code page 936
};

// Converts the whole text; `out` is empty unless Ok. The UTF-8 input is well-formed.
Conversion utf8ToCp936(std::string_view utf8, std::string& out, std::size_t& failedAt);
Conversion cp936ToUtf8(std::string_view cp936, std::string& out, std::size_t& failedAt);

}  // namespace qm::lang
