#pragma once
// The text of a settings file (TOML): one key a line, its value a whole number or a text in
// quotes. quillmark-cli reads and prints it; the window keeps what a page showed in it.

#include <optional>
#include <string>
#include <string_view>

#include "settings/PageDriver.h"

namespace qm::settings {

// The settings in a text, in the order written; nullopt with `error` (what and where) when it
// is no settings file: not TOML, or a value other than a whole number or a text.
std::optional<Settings> parseSettings(std::string_view text, std::string& error);

// One line of a settings file, without its line end: `key = value`.
std::string settingLine(const Setting& setting);

}  // namespace qm::settings
