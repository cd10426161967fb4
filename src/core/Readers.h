#pragma once
// Readers of the three card files. They check the size, the frame (CR LF at the end of every
// record), the CRC and the text lengths, and decode the contents. Any input, however
// malformed, gives a result with `error` set, never a crash or a read outside the input.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/ConfigRecordFile.h"
#include "core/FileOps.h"
#include "core/MenuRecord.h"

namespace qm::core {

enum class CardFileKind { Menu, Setup, Smtp };

const char* fileNameOf(CardFileKind kind);

struct MenuFileInfo {
    std::string error;  // empty when the file is valid
    uint64_t size = 0;  // of the whole file, also when only a part of it was read
    bool sizeOk = false;
    bool frameOk = false;  // CR LF at 58, 59
    bool crcOk = false;
    uint16_t storedCrc = 0;
    uint16_t computedCrc = 0;
    MenuRecord record;  // as stored, when the size is right

    bool ok() const { return error.empty(); }
};

struct TextField {
    std::string bytes;       // code page 936
    uint8_t lengthByte = 0;  // byte 57 of its record
};

struct ConfigFileInfo {
    CardFileKind kind = CardFileKind::Setup;
    std::string error;  // empty when the file is valid
    uint64_t size = 0;  // of the whole file, also when only a part of it was read
    bool sizeOk = false;
    bool frameOk = false;  // CR LF at the end of all twelve records
    bool crcOk = false;
    uint16_t storedCrc = 0;
    uint16_t computedCrc = 0;  // plain CRC of the 660 stored bytes
    // setup.dat: the stored CRC is the plain one plus 18.
    bool internationalNumbers = false;
    Record settings{};  // record 0 unscrambled, when the size is right
    std::array<TextField, kTextCount> texts{};
    // Bytes the format fills with zeros but the camera does not read, where they are not
    // zero ("record 11 bytes 0..55", ...). A file can be valid with them.
    std::vector<std::string> paddingNotZero;

    bool ok() const { return error.empty(); }
};

// `fileSize` is the size of the whole file when `data` is only its first part.
MenuFileInfo decodeMenuFile(std::span<const uint8_t> data,
                            std::optional<uint64_t> fileSize = std::nullopt);
ConfigFileInfo decodeConfigFile(std::span<const uint8_t> data, CardFileKind kind,
                                std::optional<uint64_t> fileSize = std::nullopt);

struct FileContent {
    std::vector<uint8_t> bytes;  // at most limit + 1 of them
    uint64_t size = 0;           // the file's real size
};

// Reads at most `limit` bytes plus one of a file, so an oversized file is detected without
// reading it whole. On failure returns nullopt and sets `error`.
std::optional<FileContent> readFileBytes(const std::string& path, std::string& error,
                                         std::size_t limit = 64 * 1024,
                                         FileOps& ops = systemFileOps());

MenuFileInfo readMenuFile(const std::string& path, FileOps& ops = systemFileOps());
ConfigFileInfo readSetupFile(const std::string& path, FileOps& ops = systemFileOps());
ConfigFileInfo readSmtpFile(const std::string& path, FileOps& ops = systemFileOps());

// Which card file some bytes are, judged by size and content (a valid CRC of one kind).
std::optional<CardFileKind> identifyByContent(std::span<const uint8_t> data);
// Which card file a path names, judged by its last component (any case).
std::optional<CardFileKind> identifyByName(const std::string& path);

}  // namespace qm::core
