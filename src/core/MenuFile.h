#pragma once
// Writing menu.dat.

#include <string>

#include "core/MenuRecord.h"
#include "core/SafeWriter.h"

namespace qm::core {

inline constexpr const char* kMenuFileName = "menu.dat";

// Completes the frame of a copy of `record` (bytes 0..55 as the page set them) and writes it
// as folder/menu.dat through the safe writer.
WriteResult writeMenuFile(const std::string& folder, const MenuRecord& record,
                          FileOps& ops = systemFileOps());

}  // namespace qm::core
