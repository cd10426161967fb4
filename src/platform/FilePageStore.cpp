#include "platform/FilePageStore.h"

#include <filesystem>
#include <span>
#include <system_error>
#include <vector>

#include "core/SafeWriter.h"

namespace qm::platform {

namespace {

namespace fs = std::filesystem;

constexpr int kMaxLinks = 40;  // as the system allows

// Paths are UTF-8 strings everywhere in the program; std::filesystem takes a plain string in
// the system's code page on Windows, so they go through char8_t.
fs::path pathOf(const std::string& utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string utf8Of(const fs::path& p) {
    const std::u8string s = p.u8string();
    return std::string(s.begin(), s.end());
}

// The entry a path names with the symbolic links at its end followed, so that a write
// replaces the target rather than the link. False for a loop (or a chain too long).
bool followLinks(const fs::path& path, fs::path& target) {
    fs::path p = path;
    for (int i = 0; i < kMaxLinks; ++i) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(p, ec))) {
            target = p;
            return true;
        }
        const fs::path next = fs::read_symlink(p, ec);
        if (ec) return false;
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    return false;
}

// A name of the store's own: one file in its folder, nothing that climbs out of it.
bool plainName(const std::string& name) {
    const fs::path p = pathOf(name);
    return !name.empty() && p.filename() == p && name != "." && name != "..";
}

}  // namespace

FilePageStore::FilePageStore(std::string folder, core::FileOps& ops)
    : folder_(std::move(folder)), ops_(ops) {}

std::optional<std::string> FilePageStore::load(const std::string& name) {
    fs::path target;
    if (folder_.empty() || !plainName(name) || !followLinks(pathOf(folder_) / pathOf(name), target))
        return std::nullopt;
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(target, ec);
    if (ec || !fs::is_regular_file(st)) return std::nullopt;
    const uintmax_t size = fs::file_size(target, ec);
    if (ec || size > kMaxFileSize) return std::nullopt;
    // Opened inside its folder without following a link and without waiting, so that
    // something put in its place meanwhile (a link, a FIFO) is not read through.
    const fs::path parent = target.has_parent_path() ? target.parent_path() : fs::path(".");
    int dirFd = -1;
    if (ops_.openFolder(utf8Of(parent), dirFd) != 0) return std::nullopt;
    int fd = -1;
    const int openError = ops_.openForReadingIn(dirFd, utf8Of(target.filename()), fd);
    ops_.close(dirFd);
    if (openError != 0) return std::nullopt;
    std::vector<char> buffer(kMaxFileSize + 1);
    std::size_t total = 0;
    int readError = 0;
    while (total < buffer.size()) {
        std::size_t got = 0;
        readError = ops_.read(fd, buffer.data() + total, buffer.size() - total, got);
        if (readError != 0 || got == 0) break;
        total += got;
    }
    ops_.close(fd);
    if (readError != 0 || total > kMaxFileSize) return std::nullopt;  // grown meanwhile
    return std::string(buffer.data(), total);
}

bool FilePageStore::save(const std::string& name, const std::string& text, std::string& error) {
    if (folder_.empty()) {
        error = "the system names no folder for the program's files";
        return false;
    }
    const fs::path path = pathOf(folder_) / pathOf(name);
    fs::path target;
    if (!plainName(name) || !followLinks(path, target)) {
        error = utf8Of(path) + ": a loop of symbolic links; left alone";
        return false;
    }
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(target, ec);
    const fs::path parent = target.has_parent_path() ? target.parent_path() : fs::path(".");
    if (st.type() == fs::file_type::not_found) {
        fs::create_directories(parent, ec);
        if (ec) {
            error = "cannot make the folder " + utf8Of(parent) + ": " + ec.message();
            return false;
        }
    } else if (!fs::is_regular_file(st)) {
        error = utf8Of(target) + ": not a regular file; left alone";
        return false;
    }
    const core::WriteResult result = core::writeFileSafely(
        utf8Of(parent), utf8Of(target.filename()),
        std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), ops_);
    if (result.written()) return true;
    error = result.describe();
    return false;
}

}  // namespace qm::platform
