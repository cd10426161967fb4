#pragma once
// The inspect command: what a card file is, whether it is intact, and what it holds.

#include <iosfwd>
#include <string>
#include <vector>

namespace qm::cli {

// Prints a report on each file to `out`, as text or as one JSON document. Returns true when
// every file is a valid card file.
bool inspectFiles(const std::vector<std::string>& paths, bool json, std::ostream& out);

}  // namespace qm::cli
