/*
 * Checks and decodes card files, either from bytes or from a path. The path readers go through
 * readFileBytes, which reads at most limit + 1 bytes and also reports the file's real size. The
 * decoders judge the size by both values, so an oversized file fails without being read whole.
 * decodeConfigFile checks the frame and CRC of the stored bytes first, then unscrambles the
 * settings and text records. identifyByContent reuses the decoders.
 */
#include "core/Readers.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/Crc16.h"
#include "core/MenuFile.h"
#include "core/ScrambleRecord.h"

namespace qm::core {

namespace {

std::string hex4(uint16_t v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%04X", v);
    return buf;
}

// Copies record `index`, for example bytes 660..719 for index 11. The caller must ensure that
// `data` holds (index + 1) * 60 bytes; the decoders call it only after their size check.
Record recordAt(std::span<const uint8_t> data, std::size_t index) {
    Record r{};
    std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(index * kRecordSize), kRecordSize,
                r.begin());
    return r;
}

// Checks the half-open range [from, to); an empty range counts as all zero.
bool allZero(const Record& r, std::size_t from, std::size_t to) {
    return std::all_of(r.begin() + static_cast<std::ptrdiff_t>(from),
                       r.begin() + static_cast<std::ptrdiff_t>(to),
                       [](uint8_t b) { return b == 0; });
}

uint16_t storedCrcOf(const Record& r) {
    return static_cast<uint16_t>(r[kCrcLowOffset] | (r[kCrcHighOffset] << 8));
}

}  // namespace

const char* fileNameOf(CardFileKind kind) {
    switch (kind) {
        case CardFileKind::Menu: return kMenuFileName;
        case CardFileKind::Setup: return kSetupFileName;
        case CardFileKind::Smtp: return kSmtpFileName;
    }
    // Reached only for a value outside the enumeration.
    return "";
}

MenuFileInfo decodeMenuFile(std::span<const uint8_t> data, std::optional<uint64_t> fileSize) {
    MenuFileInfo info;
    info.size = fileSize.value_or(data.size());
    // Both must be 60: a complete 61-byte input fails on data.size(), and a partial read of a
    // larger file fails on the reported size.
    if (data.size() != kRecordSize || info.size != kRecordSize) {
        info.error = "menu.dat must be 60 bytes, this file has " + std::to_string(info.size);
        return info;
    }
    info.sizeOk = true;
    info.record.bytes = recordAt(data, 0);
    info.frameOk = info.record.hasLineEnd();
    info.storedCrc = info.record.storedCrc();
    info.computedCrc = info.record.computedCrc();
    info.crcOk = info.storedCrc == info.computedCrc;
    // The CRC fields are filled in either way; a bad frame takes precedence in `error` over a bad
    // CRC.
    if (!info.frameOk)
        info.error = "bytes 58 and 59 are not CR LF";
    else if (!info.crcOk)
        info.error = "CRC mismatch: stored " + hex4(info.storedCrc) + ", computed " +
                     hex4(info.computedCrc);
    return info;
}

ConfigFileInfo decodeConfigFile(std::span<const uint8_t> data, CardFileKind kind,
                                std::optional<uint64_t> fileSize) {
    ConfigFileInfo info;
    // Any kind other than Smtp, Menu included, is decoded as setup.dat.
    info.kind = kind == CardFileKind::Smtp ? CardFileKind::Smtp : CardFileKind::Setup;
    const std::string name = fileNameOf(info.kind);
    info.size = fileSize.value_or(data.size());
    if (data.size() != kConfigFileSize || info.size != kConfigFileSize) {
        info.error = name + " must be 720 bytes, this file has " + std::to_string(info.size);
        return info;
    }
    info.sizeOk = true;

    info.frameOk = true;
    // Includes the CRC record at index kDataRecordCount. Every bad record clears frameOk, but only
    // the first one is named, since later ones find `error` already set.
    for (std::size_t i = 0; i <= kDataRecordCount; ++i) {
        const Record r = recordAt(data, i);
        if (r[kCrOffset] != kCr || r[kLfOffset] != kLf) {
            info.frameOk = false;
            if (info.error.empty())
                info.error = "record " + std::to_string(i) + " does not end in CR LF";
        }
    }

    info.storedCrc = storedCrcOf(recordAt(data, kDataRecordCount));
    // The CRC covers the stored, still scrambled data records in full, frame bytes included, so it
    // is computed before any unscrambling.
    info.computedCrc = Crc16::of(data.first(kDataRecordCount * kRecordSize));
    // The addition wraps in 16 bits; with the addend of 15 that the message states, a computed
    // 0xFFF5 expects a stored 0x0004. Setup accepts a difference of 0 or of the international
    // addend, and smtp accepts only its own addend.
    if (info.kind == CardFileKind::Smtp) {
        info.crcOk = info.storedCrc == static_cast<uint16_t>(info.computedCrc + kSmtpCrcAddend);
    } else if (info.storedCrc == info.computedCrc) {
        info.crcOk = true;
    } else if (info.storedCrc ==
               static_cast<uint16_t>(info.computedCrc + kInternationalCrcAddend)) {
        info.crcOk = true;
        info.internationalNumbers = true;
    }
    if (!info.crcOk && info.error.empty())
        info.error = "CRC mismatch: stored " + hex4(info.storedCrc) + ", computed " +
                     hex4(info.computedCrc) +
                     (info.kind == CardFileKind::Smtp ? " (+15 expected)" : " (+0 or +18 expected)");

    Record settings = recordAt(data, 0);
    scrambleRecord(settings);
    info.settings = settings;
    // scrambleRecord changes only bytes 0..49, so bytes 56..57 are checked as stored.
    if (!allZero(settings, kCrcLowOffset, kCrOffset))
        info.paddingNotZero.push_back("settings record bytes 56..57");
    for (std::size_t t = 0; t < kTextCount; ++t) {
        Record r = recordAt(data, t + 1);
        scrambleRecord(r);
        TextField& field = info.texts[t];
        field.lengthByte = r[kTextLengthOffset];
        // Clamping keeps a length byte such as 200 from copying past the text area: only 50 bytes
        // are taken, and the overlong length is reported as an error.
        const std::size_t length = std::min<std::size_t>(field.lengthByte, kMaxTextBytes);
        field.bytes.assign(reinterpret_cast<const char*>(r.data()), length);
        if (field.lengthByte > kMaxTextBytes && info.error.empty())
            info.error = "text record " + std::to_string(t + 1) + " has length " +
                         std::to_string(field.lengthByte) + ", more than 50";
        // Bytes from the end of the text up to the length byte must be zero; for a 50-byte text
        // these are bytes 50..56.
        if (!allZero(r, length, kTextLengthOffset))
            info.paddingNotZero.push_back("text record " + std::to_string(t + 1) +
                                          " after its text");
    }
    if (!allZero(recordAt(data, kDataRecordCount), 0, kCrcLowOffset))
        info.paddingNotZero.push_back("record 11 bytes 0..55");
    return info;
}

std::optional<FileContent> readFileBytes(const std::string& path, std::string& error,
                                         std::size_t limit, FileOps& ops) {
    EntryInfo entry;
    // The stat step rejects missing entries and non-regular entries before opening, so a folder or
    // device is never read.
    if (int err = ops.stat(path, entry)) {
        error = "cannot read " + path + ": " + std::strerror(err);
        return std::nullopt;
    }
    if (entry.type == EntryType::Missing) {
        error = "cannot read " + path + ": no such file";
        return std::nullopt;
    }
    if (entry.type != EntryType::Regular) {
        error = "cannot read " + path + ": not a regular file";
        return std::nullopt;
    }
    int fd = -1;
    if (int err = ops.openForReading(path, fd)) {
        error = "cannot open " + path + ": " + std::strerror(err);
        return std::nullopt;
    }
    std::vector<uint8_t> bytes(limit + 1);
    std::size_t total = 0;
    const int readErr = readFully(ops, fd, bytes.data(), bytes.size(), total);
    // Closed before the read result is checked, so the descriptor is released on both paths.
    ops.close(fd);
    if (readErr != 0) {
        error = "cannot read " + path + ": " + std::strerror(readErr);
        return std::nullopt;
    }
    bytes.resize(total);
    // Beyond the limit the size comes from the file system; a file still growing may have
    // more bytes than it said.
    const uint64_t size = total > limit ? std::max<uint64_t>(entry.size, total) : total;
    return FileContent{std::move(bytes), size};
}

MenuFileInfo readMenuFile(const std::string& path, FileOps& ops) {
    std::string error;
    // The limit is far above 60 bytes, yet it still bounds the memory an arbitrary file can take.
    auto content = readFileBytes(path, error, 64 * 1024, ops);
    if (!content) {
        MenuFileInfo info;
        info.error = error;
        return info;
    }
    return decodeMenuFile(content->bytes, content->size);
}

namespace {
ConfigFileInfo readConfigFile(const std::string& path, CardFileKind kind, FileOps& ops) {
    std::string error;
    auto content = readFileBytes(path, error, 64 * 1024, ops);
    if (!content) {
        ConfigFileInfo info;
        // On a read failure the kind that was asked for is kept, unlike the decoder, which maps
        // Menu to Setup.
        info.kind = kind;
        info.error = error;
        return info;
    }
    return decodeConfigFile(content->bytes, kind, content->size);
}
}  // namespace

ConfigFileInfo readSetupFile(const std::string& path, FileOps& ops) {
    return readConfigFile(path, CardFileKind::Setup, ops);
}

ConfigFileInfo readSmtpFile(const std::string& path, FileOps& ops) {
    return readConfigFile(path, CardFileKind::Smtp, ops);
}

std::optional<CardFileKind> identifyByContent(std::span<const uint8_t> data) {
    // A 60-byte input counts as menu.dat without any CRC check.
    if (data.size() == kRecordSize) return CardFileKind::Menu;
    if (data.size() != kConfigFileSize) return std::nullopt;
    // Smtp accepts a stored-minus-computed difference of its addend only, and setup accepts 0 or
    // the international addend, so at most one of these checks succeeds.
    if (decodeConfigFile(data, CardFileKind::Smtp).crcOk) return CardFileKind::Smtp;
    if (decodeConfigFile(data, CardFileKind::Setup).crcOk) return CardFileKind::Setup;
    return std::nullopt;
}

std::optional<CardFileKind> identifyByName(const std::string& path) {
    // Only the part after the last '/' or '\' counts, and it is lowercased byte by byte, so
    // "CARD\MENU.DAT" matches menu.dat.
    const auto slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (auto kind : {CardFileKind::Menu, CardFileKind::Setup, CardFileKind::Smtp})
        if (name == fileNameOf(kind)) return kind;
    return std::nullopt;
}

}  // namespace qm::core
