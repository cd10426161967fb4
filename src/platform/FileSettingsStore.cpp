#include "platform/FileSettingsStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "core/SafeWriter.h"

namespace qm::platform {

namespace {

namespace fs = std::filesystem;
using Key = app::SettingsStore::Key;

constexpr const char* kCompanyKey = "Company";
// The program's keys, in the order a clean file lists them (the order start-up writes them).
constexpr std::array<std::string_view, 4> kOwnKeys{"language", "model", "TvMode", kCompanyKey};
constexpr int kMaxLinks = 40;  // as the system allows

const char* keyName(Key key) {
    switch (key) {
        case Key::Language:
            return "language";
        case Key::Model:
            return "model";
        case Key::TvMode:
            return "TvMode";
    }
    return "";
}

// A whole decimal number, optionally signed, blanks around it allowed.
bool parseNumber(const std::string& text, long long& value) {
    const char* first = text.data();
    const char* last = first + text.size();
    while (first < last && *first == ' ') ++first;
    while (last > first && last[-1] == ' ') --last;
    if (first < last && *first == '+') ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end == last;
}

// The entry a path names with the symbolic links at its end followed, so that a write
// replaces the target rather than the link. False for a loop (or a chain too long).
bool followLinks(const std::string& path, std::string& target) {
    fs::path p = path;
    for (int i = 0; i < kMaxLinks; ++i) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            target = p.string();
            return true;
        }
        std::error_code ec;
        const fs::path next = fs::read_symlink(p, ec);
        if (ec) {
            target = p.string();
            return true;
        }
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    target = p.string();
    return false;
}

// Reads a regular file of at most `limit` bytes; `tooLarge` when it holds more. The open
// neither follows a link nor waits on a FIFO that took the file's place meanwhile.
int readRegularFile(const std::string& path, uint64_t limit, std::string& bytes, bool& regular,
                    bool& tooLarge) {
    regular = true;
    tooLarge = false;
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return errno;
    struct stat st {};
    int err = ::fstat(fd, &st) != 0 ? errno : 0;
    if (err == 0 && !S_ISREG(st.st_mode)) regular = false;
    if (err == 0 && regular && static_cast<uint64_t>(st.st_size) > limit) tooLarge = true;
    if (err == 0 && regular && !tooLarge) {
        std::vector<char> buffer(limit + 1);
        std::size_t total = 0;
        while (total < buffer.size()) {
            const ssize_t n = ::read(fd, buffer.data() + total, buffer.size() - total);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                err = errno;
                break;
            }
            if (n == 0) break;
            total += static_cast<std::size_t>(n);
        }
        tooLarge = total > limit;  // it grew meanwhile
        bytes.assign(buffer.data(), total);
    }
    ::close(fd);
    return err;
}

}  // namespace

FileSettingsStore::FileSettingsStore(std::string path) : path_(std::move(path)) {}

std::string FileSettingsStore::defaultPath() {
    std::string base;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home != nullptr ? home : "") + "/.config";
    }
    return base + "/quillmark/settings.ini";
}

void FileSettingsStore::load() {
    if (state_ != State::NotLoaded) return;
    state_ = State::Blocked;
    struct stat st {};
    std::string bytes;
    bool regular = true, tooLarge = false;
    if (!followLinks(path_, target_)) {
        // a loop of links: nothing there to read or write
    } else if (::lstat(target_.c_str(), &st) != 0) {
        // Nothing there yet is the first run; a path through a file is a folder that cannot
        // be made, which the first write finds out.
        state_ = errno == ENOENT || errno == ENOTDIR ? State::NoFile : State::Unreadable;
    } else if (!S_ISREG(st.st_mode)) {
        // a folder, a device, a FIFO or a socket: left alone
    } else if (const int err = readRegularFile(target_, kMaxFileSize, bytes, regular, tooLarge)) {
        state_ = err == ELOOP ? State::Blocked : State::Unreadable;  // ELOOP: a link now
    } else if (tooLarge) {
        state_ = State::TooLarge;
        std::fprintf(stderr,
                     "quillmark-setup: the settings file %s is larger than 1 MB; using the "
                     "defaults and leaving it unchanged\n",
                     path_.c_str());
    } else if (regular) {
        file_ = SettingsFile::parse(bytes, kOwnKeys);
        readOnly_ = (st.st_mode & 0222) == 0 || ::access(target_.c_str(), W_OK) != 0;
        state_ = State::Loaded;
    }
    if (state_ == State::Blocked)
        std::fprintf(stderr,
                     "quillmark-setup: the settings cannot be saved: %s is not a regular file; "
                     "using the defaults and leaving it alone\n",
                     blockedPlace().c_str());
}

bool FileSettingsStore::save(const SettingsFile& next) {
    load();
    const bool writable = state_ == State::NoFile || (state_ == State::Loaded && !readOnly_);
    if (!writable) return false;
    const fs::path target(target_);
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    if (state_ == State::NoFile) {
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec) return false;
    }
    // Only ever over a regular file, or where there is nothing: the place is looked at again,
    // as something else may have taken it since it was read.
    struct stat st {};
    if (::lstat(target_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return false;
    const std::string text = next.text();
    const core::WriteResult result = core::writeFileSafely(
        folder.string(), target.filename().string(),
        std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    if (!result.written()) return false;
    file_ = next;
    state_ = State::Loaded;
    return true;
}

app::SettingsStore::Read FileSettingsStore::read(Key key) {
    load();
    if (state_ == State::TooLarge) return {Status::Missing, 0};
    if (state_ != State::Loaded) return {Status::KeyUnavailable, 0};
    const std::optional<std::string> text = file_.value(keyName(key));
    long long whole = 0;
    if (!text || !parseNumber(*text, whole) || !app::inRange(key, whole))
        return {Status::Missing, 0};
    return {Status::Found, static_cast<uint32_t>(whole), whole};
}

bool FileSettingsStore::write(Key key, uint32_t value) {
    load();
    SettingsFile next = file_;
    next.set(keyName(key), std::to_string(value & 0xFFFFu));
    return save(next);
}

bool FileSettingsStore::create() {
    load();
    if (state_ == State::NoFile) return save(SettingsFile{});
    return state_ == State::Loaded;
}

bool FileSettingsStore::companyPresent() {
    load();
    return state_ == State::Loaded && file_.value(kCompanyKey).has_value();
}

bool FileSettingsStore::writeCompany() {
    load();
    SettingsFile next = file_;
    next.set(kCompanyKey, app::kCompanyName);
    return save(next);
}

std::string FileSettingsStore::blockedPlace() {
    load();
    if (state_ != State::Blocked) return {};
    return target_ == path_ ? path_ : path_ + " -> " + target_;
}

}  // namespace qm::platform
