/*
 * Completes the frame on a copy of the menu record, then writes it through the safe writer.
 */
#include "core/MenuFile.h"

namespace qm::core {

WriteResult writeMenuFile(const std::string& folder, const MenuRecord& record,
                          FileOps& ops) {
    MenuRecord framed = record;
    framed.completeFrame();
    return writeFileSafely(folder, kMenuFileName, framed.bytes, ops);
}

}  // namespace qm::core
