#pragma once
// Settings files and the pages: generate opens the page a model names through the scripted
// host and does what the file says through the page's user entrances, as a user would; the
// reverse reads a card file's values back into the same keys, on a page opened in English.

#include <optional>
#include <string>
#include <vector>

#include "settings/SettingKeys.h"
#include "ui/Host.h"

namespace qm::settings {

// One line of a settings file: a key and its value (an integer or a text).
struct Setting {
    std::string key;
    std::string value;
    bool isNumber = false;
};
using Settings = std::vector<Setting>;

struct GenerateResult {
    bool written = false;               // the page wrote its file
    std::vector<std::string> messages;  // the page's messages, in order
    std::string error;                  // a value the page did not take, or a bad key
};

// Applies the settings to their page, chooses `folder` with the folder button and presses
// Generate. The clock is the moment the camera pages capture.
GenerateResult generate(const Settings& settings, const std::string& folder,
                        const ui::LocalTime& clock);

// The settings of a decoded card file for a model; nullopt (with `error`) when the model
// has no page for the file or a value is none the page offers.
std::optional<Settings> settingsOf(int model, core::CardFileKind kind, const CardContent& content,
                                  std::string& error);

// Every key of every page the factory builds, with its values, read from the pages.
std::string keyHelp();

}  // namespace qm::settings
