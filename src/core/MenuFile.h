#pragma once
// Writing menu.dat.

#include <optional>
#include <string>

#include "core/MenuRecord.h"
#include "core/SafeWriter.h"

namespace qm::core {

inline constexpr const char* kMenuFileName = "menu.dat";

// Completes the frame of a copy of `record` (bytes 0..55 as the page set them) and writes it
// as folder/menu.dat through the safe writer.
std::optional<WriteError> writeMenuFile(const std::string& folder, const MenuRecord& record,
                                        FileOps& ops = posixFileOps());

}  // namespace qm::core
