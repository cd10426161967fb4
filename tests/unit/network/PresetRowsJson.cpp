// Prints the preset rows as JSON, for scripts/check_presets.py: every row of both tables with
// its list position, operator name, preset (null: none), dataset entry (null: none) and note.

#include <cstdio>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>

#include "network/OperatorPresets.h"

namespace {

using namespace qm::network;

std::string quoted(const char* text) {
    std::string out = "\"";
    for (const char* p = text; *p; ++p) {
        // The byte is cast to unsigned so that bytes of 0x80 and above are not taken for control
        // bytes by the < 0x20 test, since they can be negative as plain char.
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += *p;
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += *p;  // UTF-8 passes as it is
        }
    }
    return out + "\"";
}

// Makes a flat JSON object of string members in the order given. A separator goes before each
// member except the first, which is recognised by the output still holding only the opening brace.
// An empty list gives {}.
std::string fields(std::initializer_list<std::pair<const char*, const char*>> pairs) {
    std::string out = "{";
    for (const auto& [name, value] : pairs) {
        if (out.size() > 1) out += ", ";
        out += quoted(name) + ": " + quoted(value);
    }
    return out + "}";
}

std::string presetJson(const MmsPreset& p) {
    return fields({{"url", p.url},
                   {"apn", p.apn},
                   {"gateway", p.gateway},
                   {"port", p.port},
                   {"account", p.account},
                   {"password", p.password}});
}

std::string presetJson(const SmtpPreset& p) {
    return fields({{"apn", p.apn}, {"account", p.account}, {"password", p.password}});
}

template <typename Row>
void printRows(const char* kind, std::span<const Row> rows, bool last) {
    std::printf("  %s: [\n", quoted(kind).c_str());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        const PresetSource& s = r.source;
        // A source counts as absent when its mcc text is empty, and then the bare word null is
        // printed in place of an object.
        const std::string source =
            *s.mcc
                ? fields({{"mcc", s.mcc}, {"mnc", s.mnc}, {"carrier", s.carrier}, {"apn", s.apn}})
                : "null";
        // Each row is printed on one line, and the comma is left off after the last row so that
        // the array stays valid JSON.
        std::printf(
            "    {\"country\": %d, \"op\": %d, \"operator\": %s, \"preset\": %s, "
            "\"source\": %s, \"note\": %s}%s\n",
            r.country, r.op, quoted(r.operatorName).c_str(),
            r.preset ? presetJson(*r.preset).c_str() : "null", source.c_str(),
            quoted(r.note).c_str(), i + 1 < rows.size() ? "," : "");
    }
    // main passes false for the mms table and true for the smtp table, so exactly one comma
    // separates the two arrays.
    std::printf("  ]%s\n", last ? "" : ",");
}

}  // namespace

int main() {
    std::printf("{\n");
    printRows("mms", mmsPresetRows(), false);
    printRows("smtp", smtpPresetRows(), true);
    std::printf("}\n");
    return 0;
}
