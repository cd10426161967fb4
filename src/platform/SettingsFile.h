#pragma once
// The text of the settings file, as every version of the program wrote it:
//   language=2
//   model=1
//   TvMode=0
//   Company=Quillmark Devices Co., Ltd
// Read leniently, written back faithfully. The program's keys are those of the root group
// (the lines before any "[group]" header), matched without regard to case; of two lines
// with one key the later counts; a value may be quoted and hold the escapes \n \r \t \\ \".
// Lines that are blank, comments ('#' or ';') or damaged (no '=', an empty key) are skipped
// when reading and written back as they were. A file that is not text (a NUL byte, other
// control characters than tab and line ends, bytes that are not UTF-8) keeps nothing of its
// content but the program's keys that could be read: it is written back as a clean file.
// No content makes a call fail, assert or throw.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm::platform {

class SettingsFile {
  public:
    // ownKeys: the program's keys, in the order a clean file lists them.
    static SettingsFile parse(std::string_view bytes, std::span<const std::string_view> ownKeys);

    // The value of a key of the root group, unquoted and unescaped; nullopt when no line
    // holds it.
    std::optional<std::string> value(std::string_view key) const;
    // Sets key=value: the line that counts for the key is replaced, or a new line ends the
    // root group.
    void set(std::string_view key, std::string_view value);
    // The file to write: its lines, each ended by "\n"; for a file that was not text, the
    // program's own keys with their values, in their order.
    std::string text() const;
    // False when the parsed bytes were not text: text() then gives a clean file.
    bool wasText() const { return wasText_; }

  private:
    std::vector<std::string> lines_;
    std::vector<std::string> ownKeys_;
    bool wasText_ = true;
};

}  // namespace qm::platform
