#pragma once
// UTF-8 (the program's texts and paths) to and from UTF-16 (what Windows calls take), so a
// folder name in any script reaches the system unchanged. Windows only.

#include <string>
#include <string_view>

namespace qm::core {

// Malformed UTF-8 gives U+FFFD for the bad bytes, which names no file and so fails plainly.
std::wstring toUtf16(std::string_view utf8);
std::string toUtf8(std::wstring_view utf16);

}  // namespace qm::core
