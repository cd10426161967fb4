#pragma once
// The vocabulary of a settings file: one stable key per thing a page lets the user choose,
// with values in English. A key names the controls it drives and where a card file holds
// it. generate, inspect and help all read these tables; the camera keys are resolved
// against each page's own layout, so a page is covered the moment the factory builds it; a
// control only one page has carries its key in that layout.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Readers.h"
#include "ui/Page.h"

namespace qm::settings {

// What a card file holds, as inspect decodes it: the settings record (menu.dat bytes 0..55,
// or record 0 of setup.dat and smtp.dat) and the text records as UTF-8.
struct CardContent {
    std::vector<uint8_t> record;
    std::vector<std::string> texts;
};

// A value as a file stores it: a number, a list position, a text, or for a switched key the
// switch position and the values of the controls it locks.
struct Raw {
    int value = 0;
    std::vector<int> fields;
    std::string text;
};

enum class KeyKind {
    List,      // value: the entry's English text
    Number,    // value: an integer typed into an edit
    Text,      // value: a text typed into an edit
    Interval,  // value: a number with the unit's letter ("30s", "5m")
    Switched,  // value: its fields ("06:30-18:45"), "off", or "off" and the fields kept
};

// How a switched key writes the controls it locks.
enum class FieldsFormat { TimeRange, Clock, Characters, Digits };

// In which operator mode a key counts (the network texts are typed in Manual mode only; the
// preset's country and operator are chosen in Auto mode only).
enum class When { Always, AutoMode, ManualMode };

struct Key {
    std::string name;
    KeyKind kind = KeyKind::List;
    int control = 0;          // the list, edit or switch list
    std::vector<int> fields;  // Interval: the edit; Switched: the controls the switch locks
    FieldsFormat format = FieldsFormat::TimeRange;
    int lockedAt = 0;  // Switched: the position that locks the fields
    When when = When::Always;
    int dependsOn = 0;  // List: the list whose selection decides its entries; 0: none
    // The value a card file holds; nullopt when the file does not record it.
    std::function<std::optional<Raw>(const CardContent&)> decode;
};

// Letters of the interval units, in the order of the unit list.
inline constexpr const char* kIntervalUnitLetters[] = {"s", "m"};

// The keys of an open page, in the order generate applies them. Throws std::logic_error for
// a camera page with a control of its own whose layout declares no key.
std::vector<Key> keysOf(ui::Page& page);

// The keys every settings file has beside a page's own.
inline constexpr const char* kModelKey = "model";
inline constexpr const char* kFileKey = "file";
inline constexpr const char* kLanguageKey = "language";
inline constexpr const char* kTvModeKey = "tv_mode";

// Keys whose values are passwords (masked where a report hides passwords).
inline bool isPasswordKey(const std::string& key) {
    return key == "password" || key == "sender_password";
}

// What the settings file's "file" key chooses, and the buttons and messages of its pages.
struct PageKind {
    core::CardFileKind kind;
    int folderButton;
    int folderEdit;
    int generateButton;
    int languageByte;  // where the record holds the stored language
    int tvModeByte;    // where it holds the TV mode; -1: nowhere
};
const PageKind& pageKind(core::CardFileKind kind);

// The page a model opens for a file; 0 when the model has none (its button is disabled).
int pageFor(int model, core::CardFileKind kind);

// The file a page writes; nullopt for a dialog that is no settings page.
std::optional<core::CardFileKind> kindOf(const ui::Page& page);

}  // namespace qm::settings
