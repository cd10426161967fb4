/*
 * POSIX side: arguments pass through as given, output goes through write(2), and the clock is read
 * with localtime_r.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "cli/System.h"

namespace qm::cli {

std::vector<std::string> utf8Arguments(int argc, char** argv) { return {argv, argv + argc}; }

// F_GETFD fails with -1 on a descriptor that is not open.
bool standardOutputOpen() { return ::fcntl(STDOUT_FILENO, F_GETFD) != -1; }

int writeStandardOutput(const char* data, std::size_t size, std::size_t& written) {
    written = 0;
    ssize_t n;
    do {
        n = ::write(STDOUT_FILENO, data, size);
    } while (n < 0 && errno == EINTR);
    if (n < 0) return errno;
    written = static_cast<std::size_t>(n);
    return 0;
}

ui::LocalTime localNow() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    // tm counts years from 1900 and months from 0.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

}  // namespace qm::cli
