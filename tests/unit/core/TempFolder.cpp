/*
 * Test helpers for making a throwaway folder, reading and writing whole files as bytes, and
 * counting the process's open descriptors. makeFreshFolder picks the folder name, and TempFolder
 * owns that path from its constructor until its destructor deletes the whole tree. Tests build
 * file paths with file() and list the folder with names().
 */
#include "TempFolder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#endif

#include "core/SafeWriter.h"

namespace qm::core::test {

namespace fs = std::filesystem;

std::string makeFreshFolder(const std::string& prefix) {
    std::random_device random;
    // Up to 100 names are tried. create_directory returns false when the name already exists, so a
    // clash draws a new number instead of reusing another run's folder. For example, prefix
    // "qmcore" and draw 123 give "qmcore123" under the temporary folder.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate =
            fs::temp_directory_path() / (prefix + std::to_string(random() % 1000000000u));
        std::error_code ec;
        if (fs::create_directory(candidate, ec)) return candidate.string();
    }
    // Reached only when all 100 attempts failed.
    throw std::runtime_error("cannot make a temporary folder");
}

TempFolder::TempFolder() : path_(makeFreshFolder("qmcore")) {}

std::string TempFolder::file(const std::string& name) const { return joinPath(path_, name); }

TempFolder::~TempFolder() {
    // The error_code overload keeps the destructor from throwing if removal fails; anything left
    // over stays on disk.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

std::vector<std::string> TempFolder::names() const {
    std::vector<std::string> out;
    // The throwing directory_iterator overload is used, so a missing folder raises
    // filesystem_error rather than returning an empty list.
    for (const auto& e : fs::directory_iterator(path_)) out.push_back(e.path().filename().string());
    // Directory order is unspecified, so sorting lets tests compare against a fixed list.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened throws rather than reading as empty, so a test cannot confuse
    // "absent" with "zero bytes".
    if (!in) throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Checked after the write, so both a failed open and a short write throw.
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::size_t openDescriptorCount() {
#ifdef _WIN32
    DWORD count = 0;
    GetProcessHandleCount(GetCurrentProcess(), &count);
    return count;
#else
    // Each entry of /proc/self/fd is one open descriptor of this process.
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator{}));
#endif
}

}  // namespace qm::core::test
