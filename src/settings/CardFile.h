#pragma once
// Reading a card file back: the command line (inspect --settings) and the window (a page asked
// to show a card's settings) take the same road from a file to its settings keys, so they
// cannot differ: a reader of core/ decodes and checks the file, cardContent gives what it
// holds as the keys read it, settingsOf (PageDriver.h) turns that into settings.

#include <optional>
#include <string>

#include "core/Readers.h"
#include "settings/SettingKeys.h"

namespace qm::settings {

// What a valid card file holds: its settings record, and its texts as UTF-8. nullopt, with
// `error`, when the file is not valid or a text is not code page 936.
std::optional<CardContent> cardContent(const core::MenuFileInfo& file, std::string& error);
std::optional<CardContent> cardContent(const core::ConfigFileInfo& file, std::string& error);

// The card file of one kind in a folder.
struct CardFile {
    bool present = false;  // there is an entry of that name (a file or anything else)
    std::string path;
    std::string written;   // when it was last written, local time "YYYY/MM/DD hh:mm"
    std::string error;     // why it cannot be read back; empty when `content` holds it
    std::optional<CardContent> content;
};
CardFile readCardFile(const std::string& folder, core::CardFileKind kind);

}  // namespace qm::settings
