/*
 * Examines card files for the inspect command. Each path is read, identified by its name or else
 * by its content, and decoded into a Report that holds either the menu view or the config view.
 * printText and toJson render a Report as terminal text or as one JSON object, masking password
 * texts unless asked not to. inspectFiles runs this over many paths and prints the JSON once at
 * the end, while printSettingsFile turns one valid report into settings lines for a model.
 * escapeBytes, built on utf8SequenceLength, keeps paths, errors and texts readable and harmless on
 * the terminal and valid in JSON.
 */
#include "cli/Inspect.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <span>
#include <string_view>

#include "core/Readers.h"
#include "lang/Cp936.h"
#include "settings/CardFile.h"
#include "settings/PageDriver.h"
#include "settings/SettingsText.h"

namespace qm::cli {

namespace {

using core::CardFileKind;
using json = nlohmann::ordered_json;  // keys in the order written

// Code page 936 bytes as UTF-8; nullopt when they are not valid code page 936.
std::optional<std::string> toUtf8(const std::string& cp936) {
    // Returns the converted bytes only when the whole text converted; callers then fall back to
    // the raw bytes (displayText) or to a null text (toJson).
    lang::Encoded utf8 = lang::fromCp936(cp936);
    if (!utf8.ok()) return std::nullopt;
    return std::move(utf8.bytes);
}

// Two upper-case hex digits; the buffer holds them and the terminating zero.
std::string hexByte(uint8_t b) {
    char buf[4];
    std::snprintf(buf, sizeof buf, "%02X", b);
    return buf;
}

// Formats a CRC as 0x and four digits, e.g. 0x1A2B; those six characters and the zero fit the
// buffer of eight.
std::string hex4(uint16_t v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%04X", v);
    return buf;
}

// Two hex digits per byte with no separators: the bytes 0x41 0xFF give 41FF.
std::string hexString(std::string_view bytes) {
    std::string out;
    for (char b : bytes) out += hexByte(static_cast<uint8_t>(b));
    return out;
}

// Length of the well-formed UTF-8 sequence at the start of `s`, 0 when there is none
// (overlong forms, surrogates and code points above U+10FFFF are not well-formed).
std::size_t utf8SequenceLength(std::string_view s) {
    // Callers pass a non-empty view, since byte(0) is read before any size check.
    const auto byte = [&s](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b = byte(0);
    if (b < 0x80) return 1;
    std::size_t n;
    unsigned char low = 0x80, high = 0xBF;  // range of the second byte
    // 0xC0 and 0xC1 are left out because they could only start overlong two-byte forms.
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        // E0 needs a second byte of at least A0, or the three bytes would encode a code point
        // below U+0800; ED stops at 9F, which keeps the surrogates D800..DFFF out.
        if (b == 0xE0) low = 0xA0;
        if (b == 0xED) high = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        // F0 needs 90 or more to rule out overlong forms; F4 stops at 8F, so nothing passes
        // U+10FFFF.
        if (b == 0xF0) low = 0x90;
        if (b == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // The size check comes first, so byte(1) is never read past the end, and a sequence cut short
    // returns 0. Example: E2 82 AC gives 3.
    if (s.size() < n || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < n; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    return n;
}

bool isUtf8(std::string_view s) {
    // Walks the text one sequence at a time. A single byte with no well-formed sequence makes the
    // whole text not UTF-8, and an empty text counts as UTF-8.
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = utf8SequenceLength(s.substr(i));
        if (n == 0) return false;
        i += n;
    }
    return true;
}

// Any bytes as readable UTF-8: well-formed characters as they are, other bytes as \xNN.
// For the terminal (`forTerminal`) control characters (C0, DEL, C1) are escaped too, and a
// backslash is doubled, so that no escape sequence reaches the terminal and an escaped
// byte cannot be mistaken for typed text.
std::string escapeBytes(std::string_view s, bool forTerminal) {
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = utf8SequenceLength(s.substr(i));
        const auto b = static_cast<unsigned char>(s[i]);
        // C1 controls U+0080..U+009F are encoded as C2 80..C2 9F, so a two-byte sequence led by C2
        // with a second byte below A0 is one of them.
        const bool control = b < 0x20 || b == 0x7F ||
                             (n == 2 && b == 0xC2 && static_cast<unsigned char>(s[i + 1]) < 0xA0);
        if (n == 0 || (forTerminal && control)) {
            // A control sequence is escaped byte by byte over its whole length (C2 85 gives
            // \xC2\x85). A malformed byte is escaped alone, and the scan resumes at the next byte,
            // which may start a good sequence.
            const std::size_t end = i + std::max<std::size_t>(n, 1);
            for (; i < end; ++i) out += "\\x" + hexByte(static_cast<uint8_t>(s[i]));
            continue;
        }
        // Doubling the backslash makes a literal \x41 in the text show as \\x41, so it differs
        // from an escaped byte.
        if (forTerminal && b == '\\') out += '\\';
        out.append(s.substr(i, n));
        i += n;
    }
    return out;
}

// A text for the terminal between double quotes: UTF-8 where the code page 936 bytes
// convert, with control characters, quotes and unconvertible bytes escaped.
std::string displayText(const std::string& cp936) {
    // Escaping runs on the converted text, or on the raw bytes when conversion fails. Quotes are
    // escaped afterwards because the output is placed between double quotes.
    const auto utf8 = toUtf8(cp936);
    std::string out;
    for (char c : forTerminal(utf8 ? *utf8 : cp936)) {
        if (c == '"') out += '\\';
        out += c;
    }
    return out;
}

// JSON strings must be UTF-8: a path that is not keeps its well-formed characters and
// shows each other byte as the four characters \xNN.
std::string jsonText(std::string_view s) { return escapeBytes(s, false); }

// Bytes as JSON numbers 0..255 rather than as a string.
std::vector<int> byteList(std::span<const uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }

void printBytesByOffset(std::ostream& out, std::span<const uint8_t> bytes, std::size_t first) {
    // Rows of ten bytes, each labelled with the offset of its first byte: with first 50 and six
    // bytes there is one row, labelled 50.
    for (std::size_t i = 0; i < bytes.size(); i += 10) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "    %3zu:", first + i);
        out << buf;
        for (std::size_t j = i; j < std::min(bytes.size(), i + 10); ++j) out << ' ' << hexByte(bytes[j]);
        out << '\n';
    }
}

constexpr const char* kPaddingWarning = "padding is not zero";

// What examine learnt about one file: at most one of menu and config is set, chosen by the kind
// found, and error holds the read, identification or decode failure.
struct Report {
    std::string path;
    std::optional<CardFileKind> kind;
    const char* identifiedBy = "";
    std::string error;  // empty when valid
    std::optional<core::MenuFileInfo> menu;
    std::optional<core::ConfigFileInfo> config;

    // Only config files produce warnings, one per place whose padding is not zero; a warning does
    // not make the file invalid.
    std::vector<std::string> warnings() const {
        std::vector<std::string> w;
        if (config)
            for (const auto& place : config->paddingNotZero)
                w.push_back(std::string(kPaddingWarning) + ": " + place);
        return w;
    }
};

// Reads the whole file, then identifies it by name first and by content as a fallback, recording
// which one decided. An unreadable file returns with no kind; an unidentified one returns with an
// error giving its size.
Report examine(const std::string& path) {
    Report r;
    r.path = path;
    std::string error;
    const auto content = core::readFileBytes(path, error);
    if (!content) {
        r.error = error;
        return r;
    }
    r.kind = core::identifyByName(path);
    r.identifiedBy = "name";
    if (!r.kind) {
        r.kind = core::identifyByContent(content->bytes);
        r.identifiedBy = "content";
    }
    // identifiedBy is cleared so that a report without a kind names no method.
    if (!r.kind) {
        r.identifiedBy = "";
        r.error = "not a card file: " + std::to_string(content->size) +
                  " bytes, neither its name nor its content says which file it is";
        return r;
    }
    // The decoder's error becomes the report's, so an empty error after decoding means the file is
    // valid.
    if (*r.kind == CardFileKind::Menu) {
        r.menu = core::decodeMenuFile(content->bytes, content->size);
        r.error = r.menu->error;
    } else {
        r.config = core::decodeConfigFile(content->bytes, *r.kind, content->size);
        r.error = r.config->error;
    }
    return r;
}

constexpr const char* kMasked = "********";

bool masked(const core::ConfigFileInfo& c, std::size_t index, const InspectOptions& options) {
    // Texts are indexed from 0 but records are counted from 1, so the index is shifted by one
    // before the check: index 7 is record 8.
    return !options.showPasswords && isPasswordRecord(c.kind == CardFileKind::Smtp, index + 1);
}

void printText(std::ostream& out, const Report& r, const InspectOptions& options) {
    out << forTerminal(r.path) << '\n';
    if (r.kind) out << "  file:   " << core::fileNameOf(*r.kind) << " (by " << r.identifiedBy << ")\n";
    if (r.menu) {
        const auto& m = *r.menu;
        // The byte dumps and the CRC line appear only when the size is right; with a wrong size
        // nothing more is shown for the file.
        out << "  size:   " << m.size << " bytes" << (m.sizeOk ? "" : " (expected 60)") << '\n';
        if (m.sizeOk) {
            out << "  frame:  " << (m.frameOk ? "good" : "bad") << '\n';
            out << "  CRC:    " << (m.crcOk ? "good" : "bad") << " (stored " << hex4(m.storedCrc)
                << ", computed " << hex4(m.computedCrc) << ")\n";
            const auto bytes = std::span<const uint8_t>(m.record.bytes);
            out << "  settings (bytes 0..49):\n";
            // Bytes 0..49 are shown apart from bytes 50..55, which the menu CRC does not cover.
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
            // The numbers mode is shown only with a good CRC, because it is told apart by which
            // CRC matched: the plain one or the one plus 18.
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
                // An empty password is shown as an empty text rather than masked.
                if (masked(c, t, options) && !c.texts[t].bytes.empty())
                    out << buf << kMasked << " (password; --show-passwords shows it)\n";
                else
                    out << buf << '"' << displayText(c.texts[t].bytes) << "\"\n";
            }
        }
    }
    const auto warnings = r.warnings();
    for (const auto& w : warnings) out << "  warning: " << w << '\n';
    // An error outranks warnings; with no error, any warning turns the status into valid, but
    // padding is not zero.
    out << "  status: "
        << (!r.error.empty()     ? "INVALID: " + forTerminal(r.error)
            : warnings.empty() ? std::string("valid")
                               : std::string("valid, but ") + kPaddingWarning)
        << "\n";
}

// The settings keys of a valid file for a model, or why there are none.
std::optional<settings::Settings> settingsOfReport(const Report& r, int model, std::string& error) {
    // The fallback message keeps error non-empty for a report that has no kind and yet no error.
    if (!r.error.empty() || !r.kind) {
        error = r.error.empty() ? "not a card file" : r.error;
        return std::nullopt;
    }
    // The card content comes from the menu view or the config view, then settingsOf maps it to
    // keys for the model; any step that fails sets error.
    const auto content = r.menu ? settings::cardContent(*r.menu, error)
                                : settings::cardContent(*r.config, error);
    if (!content) return std::nullopt;
    return settings::settingsOf(model, *r.kind, *content, error);
}

json toJson(const Report& r, const InspectOptions& options) {
    json j;
    j["path"] = jsonText(r.path);
    // pathHex keeps the exact bytes whenever jsonText had to escape some of them.
    if (!isUtf8(r.path)) j["pathHex"] = hexString(r.path);  // the exact bytes
    j["file"] = r.kind ? json(core::fileNameOf(*r.kind)) : json(nullptr);
    j["identifiedBy"] = r.kind ? json(r.identifiedBy) : json(nullptr);
    j["valid"] = r.error.empty();
    // Errors and paths pass through jsonText so that the JSON library is never given bytes that
    // are not UTF-8, which its dump rejects.
    j["error"] = r.error.empty() ? json(nullptr) : json(jsonText(r.error));
    j["warnings"] = r.warnings();
    // Fills the fields shared by menu and config reports. When the size is wrong it stops after
    // size and sizeOk and returns false, and the caller then adds no decoded fields.
    auto common = [&j](uint64_t size, bool sizeOk, bool frameOk, bool crcOk, uint16_t stored,
                       uint16_t computed) {
        j["size"] = size;
        j["sizeOk"] = sizeOk;
        if (!sizeOk) return false;
        j["frameOk"] = frameOk;
        j["crcOk"] = crcOk;
        j["storedCrc"] = stored;
        j["computedCrc"] = computed;
        return true;
    };
    if (r.menu) {
        const auto& m = *r.menu;
        if (common(m.size, m.sizeOk, m.frameOk, m.crcOk, m.storedCrc, m.computedCrc)) {
            const auto bytes = std::span<const uint8_t>(m.record.bytes);
            j["settings"] = byteList(bytes.first(50));
            j["outsideCrc"] = byteList(bytes.subspan(50, 6));
        }
    }
    if (r.config) {
        const auto& c = *r.config;
        if (common(c.size, c.sizeOk, c.frameOk, c.crcOk, c.storedCrc, c.computedCrc)) {
            if (c.kind == CardFileKind::Setup)
                j["internationalNumbers"] = c.crcOk ? json(c.internationalNumbers) : json(nullptr);
            j["settings"] = byteList(std::span<const uint8_t>(c.settings).first(56));
            json texts = json::array();
            for (std::size_t t = 0; t < c.texts.size(); ++t) {
                const auto& f = c.texts[t];
                // A masked record keeps its number and length byte but gives neither hex nor text.
                // Unlike the text report, this happens even when the record is empty.
                if (masked(c, t, options)) {
                    texts.push_back({{"record", t + 1}, {"length", f.lengthByte}, {"masked", true}});
                    continue;
                }
                // hex is always given; text is null when the bytes do not convert from code page
                // 936.
                const auto utf8 = toUtf8(f.bytes);
                texts.push_back({{"record", t + 1},
                                 {"length", f.lengthByte},
                                 {"hex", hexString(f.bytes)},
                                 {"text", utf8 ? json(*utf8) : json(nullptr)}});
            }
            j["texts"] = std::move(texts);
        }
    }
    if (options.model) {
        std::string error;
        const auto keys = settingsOfReport(r, options.model, error);
        // settings is null and settingsError is set when no keys come out. Numeric values go out
        // as JSON integers through std::stoi and text values as strings, with non-empty password
        // values masked.
        json settings = keys ? json::object() : json(nullptr);
        if (keys)
            for (const auto& s : *keys) {
                const bool hidden = !options.showPasswords && settings::isPasswordKey(s.key);
                settings[s.key] = s.isNumber ? json(std::stoi(s.value))
                                             : json(hidden && !s.value.empty() ? kMasked : s.value);
            }
        j["settings"] = std::move(settings);
        if (!keys) j["settingsError"] = jsonText(error);
    }
    return j;
}

}  // namespace

std::string forTerminal(std::string_view s) { return escapeBytes(s, true); }

bool isPasswordRecord(bool smtpFile, std::size_t record) {
    return smtpFile ? (record == 3 || record == 7) : record == 8;
}

bool inspectFiles(const std::vector<std::string>& paths, const InspectOptions& options,
                  std::ostream& out) {
    const bool asJson = options.json;
    // Every path is examined, even after an invalid one; allValid records whether all of them were
    // valid.
    bool allValid = true;
    json files = json::array();
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const Report r = examine(paths[i]);
        allValid = allValid && r.error.empty();
        if (asJson) {
            files.push_back(toJson(r, options));
        } else {
            // A blank line separates the text reports of consecutive files.
            if (i) out << '\n';
            printText(out, r, options);
        }
    }
    // The JSON form is one document, written only after all files have been examined.
    if (asJson) out << json{{"files", std::move(files)}, {"valid", allValid}}.dump(2) << '\n';
    return allValid;
}

bool printSettingsFile(const std::string& path, const InspectOptions& options, std::ostream& out,
                       std::ostream& err) {
    const Report r = examine(path);
    std::string error;
    // An invalid file, or keys the model cannot take, ends here with the reason on err and nothing
    // on out.
    const auto keys = settingsOfReport(r, options.model, error);
    if (!keys) {
        err << "quillmark-cli: " << forTerminal(path) << ": " << forTerminal(error) << '\n';
        return false;
    }
    out << "# Settings of " << forTerminal(path) << " for quillmark-cli generate\n";
    const auto leftOut = [&options](const settings::Setting& s) {
        return !options.showPasswords && settings::isPasswordKey(s.key);
    };
    std::string leftOutNames;
    for (const auto& s : *keys)
        if (leftOut(s)) leftOutNames += (leftOutNames.empty() ? "" : ", ") + s.key;
    if (!leftOutNames.empty())
        out << "# Passwords left out: " << leftOutNames
            << "; add --show-passwords to include them\n";
    // Writes each key that is not left out through settingLine, in the order settingsOf gave.
    for (const auto& s : *keys)
        if (!leftOut(s)) out << settings::settingLine(s) << '\n';
    return true;
}

}  // namespace qm::cli
