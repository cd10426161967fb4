#pragma once
// The inspect command: what a card file is, whether it is intact, and what it holds.

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace qm::cli {

struct InspectOptions {
    bool json = false;           // one JSON document instead of text
    bool showPasswords = false;  // passwords are masked unless asked for
    int model = 0;               // with a model: the settings keys of each file (0: none)
};

// The text records that hold passwords: setup.dat record 8 (MMS password); smtp.dat records 3
// (GPRS password) and 7 (sender password). Records are counted from 1.
bool isPasswordRecord(bool smtpFile, std::size_t record);

// Prints a report on each file to `out`, as text or as one JSON document. Returns true when
// every file is a valid card file.
bool inspectFiles(const std::vector<std::string>& paths, const InspectOptions& options,
                  std::ostream& out);

// Prints the settings file that generate takes for one card file and `options.model`. Password
// keys are left out, and named in a comment, unless `options.showPasswords`. Returns false,
// after a message on `err`, when the file is not valid or holds what the page cannot take.
bool printSettingsFile(const std::string& path, const InspectOptions& options, std::ostream& out,
                       std::ostream& err);

// Any bytes as text safe for the terminal: control characters and bytes that are not UTF-8
// escaped as \xNN, a backslash doubled.
std::string forTerminal(std::string_view s);

}  // namespace qm::cli
