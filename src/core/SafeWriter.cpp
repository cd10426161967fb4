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

// A file or folder that vanished during the write means a removed card only when the
// folder itself is gone; otherwise something else removed the entry.
WriteError writeStepError(FileOps& ops, const std::string& folder, const std::string& path,
                          int err, const char* step) {
    WriteError error = errnoError(path, err, step);
    if (err == ENOENT) {
        EntryInfo info;
        if (ops.stat(folder, info) == 0 && info.type == EntryType::Directory)
            error.kind = Kind::Other;
    }
    return error;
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

// Removes temporary files that no live writer holds: a writer keeps its temporary file
// locked from creation to rename, so a locked file belongs to a write in flight (of this or
// another program) and stays.
void removeLeftovers(const std::string& folder, FileOps& ops) {
    std::vector<std::string> names;
    if (ops.listFolder(folder, names) != 0) return;  // the writing steps will report it
    for (const auto& n : names) {
        if (!isWriterTemporaryName(n)) continue;
        const std::string path = joinPath(folder, n);
        int fd = -1;
        if (ops.openForReading(path, fd) != 0) continue;
        bool locked = false, same = false;
        if (ops.tryLock(fd, locked) != 0) locked = true;  // no locks here: removed as before
        if (locked && ops.namesOpenFile(path, fd, same) == 0 && same) ops.unlink(path);
        ops.close(fd);
    }
}

// Creates a new temporary file in `folder` and locks it against the leftover cleanup of
// other writers. `fd` is for writing; `lockFd` holds the lock until it is closed, after
// the rename.
int createLockedTemporary(FileOps& ops, const std::string& folder, std::string& tempPath,
                          int& fd, int& lockFd) {
    for (int attempt = 0;; ++attempt) {
        tempPath = joinPath(folder, temporaryName(nextTemporaryNumber()));
        int err = ops.createExclusive(tempPath, fd);
        if (err == 0) {
            // Between creating and locking, another writer's cleanup may have taken the file
            // for a leftover: then it is gone (or going) and a new name is tried.
            bool locked = false, same = true;
            err = ops.openForReading(tempPath, lockFd);
            if (err == 0) {
                // A file system without locks (some network shares) is written unguarded.
                if (ops.tryLock(lockFd, locked) != 0) locked = true;
                else if (locked) err = ops.namesOpenFile(tempPath, lockFd, same);
                if (err == 0 && locked && same) return 0;
                ops.close(lockFd);
            }
            ops.close(fd);
            if (err != 0 && err != ENOENT) {
                ops.unlink(tempPath);
                return err;
            }
            err = EEXIST;  // taken away: try another name
        }
        if (err != EEXIST || attempt + 1 == kCreateAttempts) return err;
    }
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
    int fd = -1, lockFd = -1;
    if (int err = createLockedTemporary(ops, folder, tempPath, fd, lockFd))
        return writeStepError(ops, folder, target, err, "open");

    // From here on a failure removes the temporary file, then lets go of its lock.
    auto fail = [&](WriteError error, bool closeFirst) {
        if (closeFirst) ops.close(fd);
        ops.unlink(tempPath);
        ops.close(lockFd);
        return std::optional<WriteError>(std::move(error));
    };
    auto stepError = [&](int err, const char* step) {
        return writeStepError(ops, folder, target, err, step);
    };

    bool noProgress = false;
    if (int err = writeAll(ops, fd, bytes, noProgress))
        return fail(noProgress ? makeError(Kind::CardFull, target, err, "short write")
                               : stepError(err, "write"),
                    true);
    if (int err = ops.fsync(fd)) return fail(stepError(err, "sync"), true);
    ops.dropCache(fd);  // advice only: a system that ignores it still gets a compared read
    if (int err = ops.close(fd)) return fail(stepError(err, "close"), false);

    if (auto error = verify(ops, tempPath, target, bytes)) {
        if (error->errnoValue == ENOENT) *error = stepError(ENOENT, error->step.c_str());
        return fail(std::move(*error), false);
    }

    if (int err = ops.rename(tempPath, target)) return fail(stepError(err, "rename"), false);
    ops.close(lockFd);
    if (int err = ops.syncFolder(folder)) return stepError(err, "sync folder");
    return std::nullopt;
}

}  // namespace qm::core
