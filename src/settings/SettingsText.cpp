/*
 * Converts between settings text and an ordered list of Setting entries, using toml++.
 * parseSettings parses the whole text and keeps each top-level key whose value is exactly an
 * integer or a string. It stores integers as decimal text flagged isNumber. settingLine prints one
 * entry back through toml++ value formatting, so quoting and escaping match what the parser
 * accepts.
 */
#include "settings/SettingsText.h"

#include <sstream>

#include <toml++/toml.h>

namespace qm::settings {

std::optional<Settings> parseSettings(std::string_view text, std::string& error) {
    toml::table table;
    try {
        table = toml::parse(text);
    } catch (const toml::parse_error& e) {
        std::ostringstream where;
        where << e.source().begin;
        // The message joins the parser's description with the start of the offending source
        // region, as toml++ streams it.
        error = std::string(e.description()) + " (" + where.str() + ")";
        return std::nullopt;
    }
    Settings settings;
    for (const auto& [key, node] : table) {
        // value_exact matches only integer and string nodes, so floats, booleans, dates, arrays
        // and tables all fail.
        if (const auto n = node.value_exact<int64_t>()) {
            settings.push_back({std::string(key.str()), std::to_string(*n), true});
        } else if (const auto t = node.value_exact<std::string>()) {
            settings.push_back({std::string(key.str()), *t, false});
        } else {
            error = std::string(key.str()) + ": must be a number or a text in quotes";
            return std::nullopt;
        }
    }
    return settings;
}

std::string settingLine(const Setting& s) {
    std::ostringstream line;
    line << s.key << " = ";  // the keys are plain names
    if (s.isNumber)
        line << toml::value<int64_t>(std::stoll(s.value));
    else
        line << toml::value<std::string>(s.value);
    return line.str();
}

}  // namespace qm::settings
