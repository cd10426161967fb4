#include "core/SafeWriter.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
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
    // A random start per process, so programs writing into one folder try different names.
    static const unsigned start = std::random_device{}();
    static std::atomic<unsigned> counter{0};
    return start * 2654435761u + counter.fetch_add(1) * 40503u;
}

// Removes temporary files that no live writer holds: a writer keeps its temporary file
// locked from creation to rename, so a locked file belongs to a write in flight (of this or
// another program) and stays.
void removeLeftovers(FileOps& ops, int dirFd) {
    std::vector<std::string> names;
    if (ops.listFolder(dirFd, names) != 0) return;  // the writing steps will report it
    for (const auto& n : names) {
        if (!isWriterTemporaryName(n)) continue;
        int fd = -1;
        if (ops.openForReadingIn(dirFd, n, fd) != 0) continue;
        bool locked = false, same = false;
        if (ops.tryLock(fd, locked) != 0) locked = true;  // no locks here: removed as before
        if (locked && ops.namesOpenFileIn(dirFd, n, fd, same) == 0 && same)
            ops.unlinkIn(dirFd, n);
        ops.close(fd);
    }
}

// Creates a new temporary file in the open folder and locks it against the leftover cleanup
// of other writers. `fd` is for writing; `lockFd` holds the lock until it is closed, after
// the rename.
int createLockedTemporary(FileOps& ops, int dirFd, std::string& tempName, int& fd, int& lockFd) {
    for (int attempt = 0;; ++attempt) {
        tempName = temporaryName(nextTemporaryNumber());
        int err = ops.createExclusive(dirFd, tempName, fd);
        if (err == 0) {
            // Between creating and locking, another writer's cleanup may have taken the file
            // for a leftover: then it is gone (or going) and a new name is tried.
            bool locked = false, same = true;
            err = ops.openForReadingIn(dirFd, tempName, lockFd);
            if (err == 0) {
                // A file system without locks (some network shares) is written unguarded.
                if (ops.tryLock(lockFd, locked) != 0) locked = true;
                else if (locked) err = ops.namesOpenFileIn(dirFd, tempName, lockFd, same);
                if (err == 0 && locked && same) return 0;
                ops.close(lockFd);
            }
            ops.close(fd);
            if (err != 0 && err != ENOENT) {
                ops.unlinkIn(dirFd, tempName);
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
// a longer file is caught too. Returns the errno and step of a failing call, or 0.
int verify(FileOps& ops, int dirFd, const std::string& tempName, std::span<const uint8_t> expected,
           const char*& step, bool& differs) {
    differs = false;
    int fd = -1;
    step = "reopen";
    if (int err = ops.openForReadingIn(dirFd, tempName, fd)) return err;
    std::vector<uint8_t> back(expected.size() + 1);
    std::size_t total = 0;
    const int readErr = readFully(ops, fd, back.data(), back.size(), total);
    const int closeErr = ops.close(fd);
    step = "read back";
    if (readErr != 0) return readErr;
    step = "close after read back";
    if (closeErr != 0) return closeErr;
    step = "verify";
    differs = total != expected.size() ||
              !std::equal(expected.begin(), expected.end(), back.begin());
    return 0;
}

}  // namespace

const char* kindName(WriteError::Kind kind) {
    switch (kind) {
        case Kind::ReadOnlyMedium: return "ReadOnlyMedium";
        case Kind::CardFull: return "CardFull";
        case Kind::CardRemoved: return "CardRemoved";
        case Kind::NoPermission: return "NoPermission";
        case Kind::ReadOnlyFile: return "ReadOnlyFile";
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

std::string WriteResult::describe() const {
    switch (outcome) {
        case Outcome::Written: return "written";
        case Outcome::Unconfirmed: return "written, unconfirmed: " + error.describe();
        case Outcome::Failed: break;
    }
    return error.describe();
}

WriteError::Kind kindForErrno(int errnoValue) {
    switch (errnoValue) {
        case EROFS: return Kind::ReadOnlyMedium;
        case ENOSPC:
        case EFBIG:
#ifdef EDQUOT
        case EDQUOT:
#endif
            return Kind::CardFull;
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

WriteResult writeFileSafely(const std::string& folder, std::string_view name,
                            std::span<const uint8_t> bytes, FileOps& ops) {
    const std::string target = joinPath(folder, name);
    auto failed = [&](Kind kind, int err, const char* step) {
        return WriteResult::failed(makeError(kind, target, err, step));
    };

    if (folder.empty()) return failed(Kind::NoSuchFolder, ENOENT, "check folder");
    EntryInfo info;
    if (int err = ops.stat(folder, info))
        return failed(err == ENOTDIR ? Kind::NoSuchFolder : kindForErrno(err), err, "check folder");
    if (info.type == EntryType::Missing) return failed(Kind::NoSuchFolder, ENOENT, "check folder");
    if (info.type != EntryType::Directory) return failed(Kind::NotAFolder, ENOTDIR, "check folder");

    // A target marked read-only (on FAT: the read-only attribute) is respected, as an
    // in-place write would be refused.
    if (int err = ops.stat(target, info))
        return WriteResult::failed(errnoError(target, err, "check target"));
    if (info.type == EntryType::Directory) return failed(Kind::Other, EISDIR, "check target");
    if (info.type != EntryType::Missing && (info.mode & 0222) == 0)
        return failed(Kind::ReadOnlyFile, EACCES, "check target");

    int dirFd = -1;
    if (int err = ops.openFolder(folder, dirFd))
        return WriteResult::failed(errnoError(target, err, "open folder"));

    // Why a step failed: a folder its path no longer leads to is a removed card whatever the
    // call said; a file vanishing from a folder still there is something else's doing.
    auto stepError = [&](int err, const char* step) {
        WriteError error = errnoError(target, err, step);
        bool same = true;
        if (ops.namesOpenFile(folder, dirFd, same) == 0 && !same)
            error.kind = Kind::CardRemoved;
        else if (err == ENOENT)
            error.kind = Kind::Other;
        return error;
    };

    removeLeftovers(ops, dirFd);

    std::string tempName;
    int fd = -1, lockFd = -1;
    if (int err = createLockedTemporary(ops, dirFd, tempName, fd, lockFd)) {
        WriteResult result = WriteResult::failed(stepError(err, "open"));
        ops.close(dirFd);
        return result;
    }

    // From here on a failure removes the temporary file from the folder it was made in, then
    // lets go of its lock and the folder.
    auto fail = [&](WriteError error, bool closeFirst) {
        if (closeFirst) ops.close(fd);
        ops.unlinkIn(dirFd, tempName);
        ops.close(lockFd);
        ops.close(dirFd);
        return WriteResult::failed(std::move(error));
    };

    bool noProgress = false;
    if (int err = writeAll(ops, fd, bytes, noProgress))
        return fail(noProgress ? makeError(Kind::CardFull, target, err, "short write")
                               : stepError(err, "write"),
                    true);
    if (int err = ops.syncData(fd)) return fail(stepError(err, "sync"), true);
    ops.dropCache(fd);  // advice only: a system that ignores it still gets a compared read
    if (int err = ops.close(fd)) return fail(stepError(err, "close"), false);

    const char* step = "";
    bool differs = false;
    if (int err = verify(ops, dirFd, tempName, bytes, step, differs))
        return fail(stepError(err, step), false);
    if (differs) return fail(makeError(Kind::VerifyFailed, target, 0, "verify"), false);

    if (int err = ops.rename(joinPath(folder, tempName), target))
        return fail(stepError(err, "rename"), false);
    ops.close(lockFd);
    WriteResult result;
    if (int err = ops.syncFolder(dirFd))
        result = {WriteResult::Outcome::Unconfirmed, errnoError(target, err, "sync folder")};
    ops.close(dirFd);
    return result;
}

}  // namespace qm::core
