#pragma once
// What a page tells the user about writing its card file: "Cannot write <path>: <reason>" in
// the message language when the write failed, and one helper that reports every outcome.

#include <string>

#include "core/Readers.h"
#include "core/SafeWriter.h"
#include "lang/Messages.h"

namespace qm::ui {
class Host;
}

namespace qm::app {

std::string writeErrorMessage(const core::WriteError& error, int languageIndex);

// The end of every page's Generate: a file in place is reported to the host (fileWritten)
// and followed by `success`, or by the unconfirmed-write warning when the card did not
// confirm it; a failed write shows why. True when the file is in place.
bool reportWrite(ui::Host& host, const core::WriteResult& result, const std::string& folder,
                 core::CardFileKind kind, const lang::MessagePair& success, int languageIndex);

}  // namespace qm::app
