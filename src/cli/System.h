#pragma once
// What the command line needs of the system, one file per platform (SystemPosix.cpp,
// SystemWindows.cpp): its arguments as UTF-8, standard output as bytes, the local clock.

#include <cstddef>
#include <string>
#include <vector>

#include "ui/Host.h"

namespace qm::cli {

// Readies the console for UTF-8 output (Windows) and returns the arguments as UTF-8.
std::vector<std::string> utf8Arguments(int argc, char** argv);

// False when the process was started with standard output closed: the first file opened
// would then take its place.
bool standardOutputOpen();

// One write to standard output; returns 0 or the errno of the failure.
int writeStandardOutput(const char* data, std::size_t size, std::size_t& written);

ui::LocalTime localNow();

}  // namespace qm::cli
