/*
 * Fills a buffer through repeated FileOps reads, since each read may return fewer bytes than
 * asked.
 */
#include "core/FileOps.h"

#include <algorithm>

namespace qm::core {

int readFully(FileOps& ops, int fd, uint8_t* data, std::size_t size, std::size_t& total) {
    total = 0;
    while (total < size) {
        std::size_t got = 0;
        if (int err = ops.read(fd, data + total, size - total, got)) return err;
        // At end of file, total stays below size and the result is still 0.
        if (got == 0) break;
        total += std::min(got, size - total);
    }
    return 0;
}

}  // namespace qm::core
