#pragma once
// The folder a settings page starts with, and the one a cancelled folder picker falls back to.

#include <string>

namespace qm::app {

// "C:\" on Windows; elsewhere the user's home directory ($HOME, else the password database,
// else "/").
std::string defaultFolder();

}  // namespace qm::app
