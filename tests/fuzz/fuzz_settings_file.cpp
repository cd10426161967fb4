// Fuzzes the settings file's parser with arbitrary bytes. Besides not crashing: what it
// writes back after one key is set is text, reads that key back as set and every other key
// of the program as before.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/SettingsFile.h"

using qm::platform::SettingsFile;

namespace {

constexpr std::array<std::string_view, 4> kOwn{"language", "model", "TvMode", "Company"};

void check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    SettingsFile file = SettingsFile::parse(bytes, kOwn);
    std::array<std::optional<std::string>, kOwn.size()> before;
    for (std::size_t i = 0; i < kOwn.size(); ++i) before[i] = file.value(kOwn[i]);

    const std::size_t chosen = size % kOwn.size();
    const std::string value = size % 2 == 0 ? "42" : " a \"b\"\\ ";
    file.set(kOwn[chosen], value);
    const SettingsFile again = SettingsFile::parse(file.text(), kOwn);
    check(again.wasText());
    for (std::size_t i = 0; i < kOwn.size(); ++i)
        check(again.value(kOwn[i]) == (i == chosen ? std::optional(value) : before[i]));
    return 0;
}
