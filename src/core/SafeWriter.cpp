#include "core/SafeWriter.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace qm::core {

namespace {

constexpr int kCreateAttempts = 16;

using Kind = WriteError::Kind;

WriteError makeError(Kind kind, const std::string& path, int err, const char* step) {
    return WriteError{kind, path, err, step};
}

WriteError errnoError(const std::string& path, int err, const char* step) {
    return makeError(kindForErrno(err), path, err, step);
}

std::string temporaryName(unsigned number) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "QMW%05X.TMP", number & 0xFFFFF);
    return buf;
}

unsigned nextTemporaryNumber() {
    static std::atomic<unsigned> counter{0};
    const auto pid = static_cast<unsigned>(::getpid());
    return pid * 2654435761u + counter.fetch_add(1) * 40503u;
}

void removeLeftovers(const std::string& folder, FileOps& ops) {
    std::vector<std::string> names;
    if (ops.listFolder(folder, names) != 0) return;  // the writing steps will report it
    for (const auto& n : names)
        if (isWriterTemporaryName(n)) ops.unlink(joinPath(folder, n));
}

// Writes all bytes with as many write calls as the system needs.
int writeAll(FileOps& ops, int fd, std::span<const uint8_t> bytes, bool& noProgress) {
    noProgress = false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        std::size_t written = 0;
        if (int err = ops.write(fd, bytes.data() + done, bytes.size() - done, written)) return err;
        if (written == 0) {
            noProgress = true;
            return ENOSPC;
        }
        done += std::min(written, bytes.size() - done);
    }
    return 0;
}

// Reads the file back and compares it with `expected`; reads one byte more than expected so
// a longer file is caught too.
std::optional<WriteError> verify(FileOps& ops, const std::string& tempPath,
                                 const std::string& target, std::span<const uint8_t> expected) {
    int fd = -1;
    if (int err = ops.openForReading(tempPath, fd)) return errnoError(target, err, "reopen");
    std::vector<uint8_t> back(expected.size() + 1);
    std::size_t total = 0;
    const int readErr = readFully(ops, fd, back.data(), back.size(), total);
    const int closeErr = ops.close(fd);
    if (readErr != 0) return errnoError(target, readErr, "read back");
    if (closeErr != 0) return errnoError(target, closeErr, "close after read back");
    if (total != expected.size() || !std::equal(expected.begin(), expected.end(), back.begin()))
        return makeError(Kind::VerifyFailed, target, 0, "verify");
    return std::nullopt;
}

}  // namespace

const char* kindName(WriteError::Kind kind) {
    switch (kind) {
        case Kind::ReadOnlyMedium: return "ReadOnlyMedium";
        case Kind::CardFull: return "CardFull";
        case Kind::CardRemoved: return "CardRemoved";
        case Kind::NoPermission: return "NoPermission";
        case Kind::NoSuchFolder: return "NoSuchFolder";
        case Kind::NotAFolder: return "NotAFolder";
        case Kind::VerifyFailed: return "VerifyFailed";
        case Kind::TextTooLong: return "TextTooLong";
        case Kind::Other: return "Other";
    }
    return "Other";
}

std::string WriteError::describe() const {
    std::string s = "cannot write " + path + ": " + kindName(kind);
    if (!step.empty()) s += " at " + step;
    if (errnoValue != 0) s += " (" + std::string(std::strerror(errnoValue)) + ")";
    return s;
}

WriteError::Kind kindForErrno(int errnoValue) {
    switch (errnoValue) {
        case EROFS: return Kind::ReadOnlyMedium;
        case ENOSPC:
        case EFBIG:
        case EDQUOT: return Kind::CardFull;
        case EIO:
        case ENODEV:
        case ENXIO:
        case ENOENT: return Kind::CardRemoved;  // the folder was checked before: it vanished
        case EACCES:
        case EPERM: return Kind::NoPermission;
        default: return Kind::Other;
    }
}

std::string joinPath(const std::string& folder, std::string_view name) {
#ifdef _WIN32
    constexpr char kSeparator = '\\';
#else
    constexpr char kSeparator = '/';
#endif
    std::string path = folder;
    path += kSeparator;
    path += name;
    return path;
}

bool isWriterTemporaryName(std::string_view name) {
    if (name.size() != 12) return false;
    auto upper = [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); };
    if (upper(name[0]) != 'Q' || upper(name[1]) != 'M' || upper(name[2]) != 'W') return false;
    for (std::size_t i = 3; i < 8; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(name[i]))) return false;
    return name[8] == '.' && upper(name[9]) == 'T' && upper(name[10]) == 'M' &&
           upper(name[11]) == 'P';
}

std::optional<WriteError> writeFileSafely(const std::string& folder, std::string_view name,
                                          std::span<const uint8_t> bytes, FileOps& ops) {
    const std::string target = joinPath(folder, name);

    if (folder.empty()) return makeError(Kind::NoSuchFolder, target, ENOENT, "check folder");
    EntryInfo info;
    if (int err = ops.stat(folder, info)) {
        const Kind kind = err == ENOTDIR ? Kind::NoSuchFolder : kindForErrno(err);
        return makeError(kind, target, err, "check folder");
    }
    if (info.type == EntryType::Missing)
        return makeError(Kind::NoSuchFolder, target, ENOENT, "check folder");
    if (info.type != EntryType::Directory)
        return makeError(Kind::NotAFolder, target, ENOTDIR, "check folder");

    // A target marked read-only (on FAT: the read-only attribute) is respected, as an
    // in-place write would be refused.
    if (int err = ops.stat(target, info)) return errnoError(target, err, "check target");
    if (info.type == EntryType::Directory)
        return makeError(Kind::Other, target, EISDIR, "check target");
    if (info.type != EntryType::Missing && (info.mode & 0222) == 0)
        return makeError(Kind::NoPermission, target, EACCES, "check target");

    removeLeftovers(folder, ops);

    std::string tempPath;
    int fd = -1;
    for (int attempt = 0;; ++attempt) {
        tempPath = joinPath(folder, temporaryName(nextTemporaryNumber()));
        const int err = ops.createExclusive(tempPath, fd);
        if (err == 0) break;
        if (err != EEXIST || attempt + 1 == kCreateAttempts) return errnoError(target, err, "open");
    }

    // From here on a failure removes the temporary file.
    auto fail = [&](WriteError error, bool closeFirst) {
        if (closeFirst) ops.close(fd);
        ops.unlink(tempPath);
        return std::optional<WriteError>(std::move(error));
    };

    bool noProgress = false;
    if (int err = writeAll(ops, fd, bytes, noProgress))
        return fail(noProgress ? makeError(Kind::CardFull, target, err, "short write")
                               : errnoError(target, err, "write"),
                    true);
    if (int err = ops.fsync(fd)) return fail(errnoError(target, err, "sync"), true);
    ops.dropCache(fd);  // advice only: a system that ignores it still gets a compared read
    if (int err = ops.close(fd)) return fail(errnoError(target, err, "close"), false);

    if (auto error = verify(ops, tempPath, target, bytes)) return fail(std::move(*error), false);

    if (int err = ops.rename(tempPath, target)) return fail(errnoError(target, err, "rename"), false);
    if (int err = ops.syncFolder(folder)) return errnoError(target, err, "sync folder");
    return std::nullopt;
}

}  // namespace qm::core
