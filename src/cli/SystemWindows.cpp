/*
 * Windows side: arguments are rebuilt from the UTF-16 command line, output goes through WriteFile
 * on the standard output handle, and the time comes from GetLocalTime.
 */
#include <windows.h>
#include <shellapi.h>

#include <algorithm>
#include <cerrno>

#include "cli/System.h"
#include "core/Utf16.h"

namespace qm::cli {

// The arguments come from the UTF-16 command line, so a folder name in any script arrives
// whole; the console shows UTF-8.
std::vector<std::string> utf8Arguments(int argc, char** argv) {
    SetConsoleOutputCP(CP_UTF8);
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    // If the command line cannot be split, the narrow argv is used as it came.
    if (wide == nullptr) return {argv, argv + argc};
    std::vector<std::string> args;
    for (int i = 0; i < count; ++i) args.push_back(core::toUtf8(wide[i]));
    // The array from CommandLineToArgvW must be released with LocalFree.
    LocalFree(wide);
    return args;
}

bool standardOutputOpen() {
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    return out != nullptr && out != INVALID_HANDLE_VALUE;
}

int writeStandardOutput(const char* data, std::size_t size, std::size_t& written) {
    written = 0;
    DWORD done = 0;
    // One call writes at most 1 GiB, which fits a DWORD; the rest is left for the caller's next
    // call.
    const auto chunk = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
    if (!WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), data, chunk, &done, nullptr))
        return GetLastError() == ERROR_NO_DATA ? EPIPE : EIO;
    written = done;
    return 0;
}

ui::LocalTime localNow() {
    SYSTEMTIME t{};
    GetLocalTime(&t);
    return {t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond};
}

}  // namespace qm::cli
