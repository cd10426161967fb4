#include "platform/SettingsFile.h"

#include <algorithm>
#include <array>
#include <utility>

#include "lang/Cp936.h"

namespace qm::platform {

namespace {

bool blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

bool sameKey(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Text: well-formed UTF-8 without control characters other than tab.
bool isTextLine(std::string_view line) {
    std::u32string chars;
    if (!lang::decodeUtf8Text(line, chars)) return false;
    for (char32_t c : chars)
        if ((c < 0x20 && c != '\t') || (c >= 0x7F && c <= 0x9F)) return false;
    return true;
}

// The lines of the bytes, without their ends ("\n", "\r\n" or "\r").
std::vector<std::string> splitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\n' && bytes[i] != '\r') continue;
        lines.emplace_back(bytes.substr(start, i - start));
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < bytes.size()) lines.emplace_back(bytes.substr(start));
    return lines;
}

enum class LineKind { Skipped, Group, Entry };

struct Line {
    LineKind kind = LineKind::Skipped;
    std::string_view key;
    std::string_view value;  // raw: still quoted and escaped
};

Line classify(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte order mark
    text = trimmed(text);
    if (text.empty() || text.front() == '#' || text.front() == ';') return {};
    if (text.front() == '[') return {LineKind::Group, {}, {}};
    const std::size_t eq = text.find('=');
    if (eq == std::string_view::npos) return {};
    const std::string_view key = trimmed(text.substr(0, eq));
    if (key.empty()) return {};
    return {LineKind::Entry, key, trimmed(text.substr(eq + 1))};
}

// The escapes a value may hold: the letter after the backslash, and what it stands for.
constexpr std::array<std::pair<char, char>, 5> kEscapes{
    {{'n', '\n'}, {'r', '\r'}, {'t', '\t'}, {'\\', '\\'}, {'"', '"'}}};

// A value as written: an opening quote is dropped with its closing one, and each escape
// stands for its character (an unknown one for nothing, as before).
std::string unquoted(std::string_view raw) {
    std::string out;
    const bool quoted = !raw.empty() && raw.front() == '"';
    if (quoted) raw.remove_prefix(1);
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '\\') {
            if (++i == raw.size()) break;
            for (const auto& [letter, meaning] : kEscapes)
                if (raw[i] == letter) out += meaning;
        } else if (c != '"' || !quoted) {
            out += c;
        } else if (i + 1 == raw.size()) {
            break;  // the closing quote
        }
    }
    return out;
}

// The value as it is written: quoted when blanks at either end would be lost, with the
// characters unquoted() turns back escaped (a quote only inside quotes).
std::string quoted(std::string_view value) {
    const bool quote =
        !value.empty() && (blank(value.front()) || blank(value.back()) || value.front() == '"');
    std::string out = quote ? "\"" : "";
    for (char c : value) {
        const auto escape = std::find_if(kEscapes.begin(), kEscapes.end(),
                                         [c](const auto& e) { return e.second == c; });
        if (escape != kEscapes.end() && (c != '"' || quote)) {
            out += '\\';
            out += escape->first;
        } else {
            out += c;
        }
    }
    if (quote) out += '"';
    return out;
}

}  // namespace

SettingsFile SettingsFile::parse(std::string_view bytes,
                                 std::span<const std::string_view> ownKeys) {
    SettingsFile file;
    file.lines_ = splitLines(bytes);
    file.ownKeys_.assign(ownKeys.begin(), ownKeys.end());
    for (const std::string& line : file.lines_) {
        if (!isTextLine(line)) {
            file.wasText_ = false;
            break;
        }
    }
    // Not text: only its text lines are read, and a line that is not text is damaged
    // whatever it seems to hold.
    if (!file.wasText_)
        std::erase_if(file.lines_, [](const std::string& line) { return !isTextLine(line); });
    return file;
}

std::optional<std::string> SettingsFile::value(std::string_view key) const {
    std::optional<std::string> found;
    for (const std::string& text : lines_) {
        const Line line = classify(text);
        if (line.kind == LineKind::Group) break;
        if (line.kind == LineKind::Entry && sameKey(line.key, key)) found = unquoted(line.value);
    }
    return found;
}

void SettingsFile::set(std::string_view key, std::string_view value) {
    std::string text(key);
    text += '=';
    text += quoted(value);
    std::size_t end = lines_.size();  // the end of the root group
    std::optional<std::size_t> counting;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line line = classify(lines_[i]);
        if (line.kind == LineKind::Group) {
            end = i;
            break;
        }
        if (line.kind == LineKind::Entry && sameKey(line.key, key)) counting = i;
    }
    if (counting)
        lines_[*counting] = std::move(text);
    else
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(end), std::move(text));
}

std::string SettingsFile::text() const {
    std::string out;
    if (!wasText_) {
        // A clean file: the program's keys that have a value, in their order.
        for (const std::string& key : ownKeys_) {
            if (const auto v = value(key)) out += key + "=" + quoted(*v) + "\n";
        }
        return out;
    }
    for (const std::string& line : lines_) {
        out += line;
        out += '\n';
    }
    return out;
}

}  // namespace qm::platform
