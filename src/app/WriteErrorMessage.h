#pragma once
// The message shown when a settings file cannot be written: "Cannot write <path>: <reason>"
// in the message language.

#include <string>

#include "core/SafeWriter.h"

namespace qm::app {

std::string writeErrorMessage(const core::WriteError& error, int languageIndex);

}  // namespace qm::app
