#pragma once
// The inspect command: what a card file is, whether it is intact, and what it holds.

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

namespace qm::cli {

struct InspectOptions {
    bool json = false;           // one JSON document instead of text
    bool showPasswords = false;  // passwords are masked unless asked for
};

// The text records that hold passwords: setup.dat record 8 (MMS password); smtp.dat records 3
// (GPRS password) and 7 (sender password). Records are counted from 1.
bool isPasswordRecord(bool smtpFile, std::size_t record);

// Prints a report on each file to `out`, as text or as one JSON document. Returns true when
// every file is a valid card file.
bool inspectFiles(const std::vector<std::string>& paths, const InspectOptions& options,
                  std::ostream& out);

}  // namespace qm::cli
