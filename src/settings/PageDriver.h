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
    std::vector<std::string> warnings;  // those of them that went with the success (a file
                                        // written that the card did not confirm)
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

// What an open page runs for: the twins that follow it are opened for the same.
struct PageContext {
    int model = 1;
    int language = 2;  // LanguageIndex of the page
    int tvMode = 0;
};

// What an open page shows, as the settings of its file: model and file, then each key that
// counts in the page's mode as its controls show it, read through an English twin (no language
// or tv_mode: the page's own). A key whose controls hold nothing a settings file can say (an
// emptied number) is left out, and so are the passwords unless `withPasswords`.
Settings settingsShown(ui::Page& page, const PageContext& context, bool withPasswords);

// Puts the page's keys among `settings` on an open page through its user entrances, as
// generate does, the page's messages kept from the user; model, file, language and tv_mode are
// not the page's to take. They are tried on twins brought to what the page shows first, so a
// value the page would not take changes nothing: the reason then, nullopt when all were taken.
std::optional<std::string> fillPage(ui::Page& page, const PageContext& context,
                                    const Settings& settings);

}  // namespace qm::settings
