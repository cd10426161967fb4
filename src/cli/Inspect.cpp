#include "cli/Inspect.h"

#include <iconv.h>

#include <cstdio>
#include <optional>
#include <ostream>
#include <span>

#include "core/Readers.h"

namespace qm::cli {

namespace {

using core::CardFileKind;

// Code page 936 bytes as UTF-8; nullopt when they are not valid code page 936.
std::optional<std::string> toUtf8(const std::string& cp936) {
    iconv_t cd = iconv_open("UTF-8", "CP936");
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string in = cp936;
    std::string out(in.size() * 4 + 4, '\0');
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    const std::size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (r == static_cast<std::size_t>(-1) || inLeft != 0) return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
}

std::string hexByte(uint8_t b) {
    char buf[4];
    std::snprintf(buf, sizeof buf, "%02X", b);
    return buf;
}

std::string hex4(uint16_t v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%04X", v);
    return buf;
}

// A text for the terminal: UTF-8 where the bytes convert, control characters and
// unconvertible bytes as \xNN.
std::string displayText(const std::string& cp936) {
    const auto utf8 = toUtf8(cp936);
    const std::string& s = utf8 ? *utf8 : cp936;
    std::string out;
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F || (!utf8 && c >= 0x80)) {
            out += "\\x" + hexByte(c);
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string jsonString(const std::string& utf8) {
    std::string out = "\"";
    for (unsigned char c : utf8) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04X", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

// A path may hold any bytes; JSON needs UTF-8.
std::string jsonPath(const std::string& path) {
    std::string safe;
    for (unsigned char c : path) safe += c < 0x80 ? static_cast<char>(c) : '?';
    return jsonString(safe);
}

std::string jsonBytes(std::span<const uint8_t> bytes) {
    std::string out = "[";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i) out += ",";
        out += std::to_string(bytes[i]);
    }
    return out + "]";
}

std::string hexString(std::span<const uint8_t> bytes) {
    std::string out;
    for (uint8_t b : bytes) out += hexByte(b);
    return out;
}

void printBytesByOffset(std::ostream& out, std::span<const uint8_t> bytes, std::size_t first) {
    for (std::size_t i = 0; i < bytes.size(); i += 10) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "    %3zu:", first + i);
        out << buf;
        for (std::size_t j = i; j < std::min(bytes.size(), i + 10); ++j) out << ' ' << hexByte(bytes[j]);
        out << '\n';
    }
}

struct Report {
    std::string path;
    std::optional<CardFileKind> kind;
    const char* identifiedBy = "";
    std::string error;  // empty when valid
    std::optional<core::MenuFileInfo> menu;
    std::optional<core::ConfigFileInfo> config;
};

Report examine(const std::string& path) {
    Report r;
    r.path = path;
    std::string error;
    const auto bytes = core::readFileBytes(path, error);
    if (!bytes) {
        r.error = error;
        return r;
    }
    r.kind = core::identifyByName(path);
    r.identifiedBy = "name";
    if (!r.kind) {
        r.kind = core::identifyByContent(*bytes);
        r.identifiedBy = "content";
    }
    if (!r.kind) {
        r.identifiedBy = "";
        r.error = "not a card file: " + std::to_string(bytes->size()) +
                  " bytes, neither its name nor its content says which file it is";
        return r;
    }
    if (*r.kind == CardFileKind::Menu) {
        r.menu = core::decodeMenuFile(*bytes);
        r.error = r.menu->error;
    } else {
        r.config = core::decodeConfigFile(*bytes, *r.kind);
        r.error = r.config->error;
    }
    return r;
}

constexpr const char* kMasked = "********";

bool masked(const core::ConfigFileInfo& c, std::size_t index, const InspectOptions& options) {
    return !options.showPasswords && isPasswordRecord(c.kind == CardFileKind::Smtp, index + 1);
}

void printText(std::ostream& out, const Report& r, const InspectOptions& options) {
    out << r.path << '\n';
    if (r.kind) out << "  file:   " << core::fileNameOf(*r.kind) << " (by " << r.identifiedBy << ")\n";
    if (r.menu) {
        const auto& m = *r.menu;
        out << "  size:   " << m.size << " bytes" << (m.sizeOk ? "" : " (expected 60)") << '\n';
        if (m.sizeOk) {
            out << "  frame:  " << (m.frameOk ? "good" : "bad") << '\n';
            out << "  CRC:    " << (m.crcOk ? "good" : "bad") << " (stored " << hex4(m.storedCrc)
                << ", computed " << hex4(m.computedCrc) << ")\n";
            const auto bytes = std::span<const uint8_t>(m.record.bytes);
            out << "  settings (bytes 0..49):\n";
            printBytesByOffset(out, bytes.first(50), 0);
            out << "  outside the CRC (bytes 50..55):\n";
            printBytesByOffset(out, bytes.subspan(50, 6), 50);
        }
    }
    if (r.config) {
        const auto& c = *r.config;
        out << "  size:   " << c.size << " bytes" << (c.sizeOk ? "" : " (expected 720)") << '\n';
        if (c.sizeOk) {
            out << "  frame:  " << (c.frameOk ? "good" : "bad") << '\n';
            out << "  CRC:    " << (c.crcOk ? "good" : "bad") << " (stored " << hex4(c.storedCrc)
                << ", computed " << hex4(c.computedCrc) << ")\n";
            if (c.kind == CardFileKind::Setup && c.crcOk)
                out << "  numbers: " << (c.internationalNumbers ? "International (CRC + 18)"
                                                               : "Domestic (plain CRC)")
                    << '\n';
            out << "  settings record (bytes 0..55, unscrambled):\n";
            printBytesByOffset(out, std::span<const uint8_t>(c.settings).first(56), 0);
            out << "  texts:\n";
            for (std::size_t t = 0; t < c.texts.size(); ++t) {
                char buf[48];
                std::snprintf(buf, sizeof buf, "    %2zu  length %3u  ", t + 1,
                              static_cast<unsigned>(c.texts[t].lengthByte));
                if (masked(c, t, options) && !c.texts[t].bytes.empty())
                    out << buf << kMasked << " (password; --show-passwords shows it)\n";
                else
                    out << buf << '"' << displayText(c.texts[t].bytes) << "\"\n";
            }
        }
    }
    out << "  status: " << (r.error.empty() ? "valid" : "INVALID: " + r.error) << "\n";
}

void printJson(std::ostream& out, const Report& r, const InspectOptions& options) {
    out << "    {\"path\": " << jsonPath(r.path);
    out << ", \"file\": " << (r.kind ? jsonString(core::fileNameOf(*r.kind)) : "null");
    out << ", \"identifiedBy\": " << (r.kind ? jsonString(r.identifiedBy) : "null");
    out << ", \"valid\": " << (r.error.empty() ? "true" : "false");
    out << ", \"error\": " << (r.error.empty() ? "null" : jsonPath(r.error));
    auto common = [&out](std::size_t size, bool sizeOk, bool frameOk, bool crcOk, uint16_t stored,
                         uint16_t computed) {
        out << ", \"size\": " << size << ", \"sizeOk\": " << (sizeOk ? "true" : "false");
        if (!sizeOk) return false;
        out << ", \"frameOk\": " << (frameOk ? "true" : "false")
            << ", \"crcOk\": " << (crcOk ? "true" : "false") << ", \"storedCrc\": " << stored
            << ", \"computedCrc\": " << computed;
        return true;
    };
    if (r.menu) {
        const auto& m = *r.menu;
        if (common(m.size, m.sizeOk, m.frameOk, m.crcOk, m.storedCrc, m.computedCrc)) {
            const auto bytes = std::span<const uint8_t>(m.record.bytes);
            out << ", \"settings\": " << jsonBytes(bytes.first(50))
                << ", \"outsideCrc\": " << jsonBytes(bytes.subspan(50, 6));
        }
    }
    if (r.config) {
        const auto& c = *r.config;
        if (common(c.size, c.sizeOk, c.frameOk, c.crcOk, c.storedCrc, c.computedCrc)) {
            if (c.kind == CardFileKind::Setup)
                out << ", \"internationalNumbers\": "
                    << (!c.crcOk ? "null" : c.internationalNumbers ? "true" : "false");
            out << ", \"settings\": "
                << jsonBytes(std::span<const uint8_t>(c.settings).first(56)) << ", \"texts\": [";
            for (std::size_t t = 0; t < c.texts.size(); ++t) {
                const auto& f = c.texts[t];
                out << (t ? ", " : "") << "{\"record\": " << t + 1
                    << ", \"length\": " << static_cast<unsigned>(f.lengthByte);
                if (masked(c, t, options)) {
                    out << ", \"masked\": true}";
                    continue;
                }
                const auto utf8 = toUtf8(f.bytes);
                out << ", \"hex\": \""
                    << hexString({reinterpret_cast<const uint8_t*>(f.bytes.data()), f.bytes.size()})
                    << "\", \"text\": " << (utf8 ? jsonString(*utf8) : "null") << "}";
            }
            out << "]";
        }
    }
    out << "}";
}

}  // namespace

bool isPasswordRecord(bool smtpFile, std::size_t record) {
    return smtpFile ? (record == 3 || record == 7) : record == 8;
}

bool inspectFiles(const std::vector<std::string>& paths, const InspectOptions& options,
                  std::ostream& out) {
    const bool json = options.json;
    bool allValid = true;
    if (json) out << "{\n  \"files\": [\n";
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const Report r = examine(paths[i]);
        allValid = allValid && r.error.empty();
        if (json) {
            printJson(out, r, options);
            out << (i + 1 < paths.size() ? ",\n" : "\n");
        } else {
            if (i) out << '\n';
            printText(out, r, options);
        }
    }
    if (json) out << "  ],\n  \"valid\": " << (allValid ? "true" : "false") << "\n}\n";
    return allValid;
}

}  // namespace qm::cli
