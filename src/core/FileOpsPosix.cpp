#include "core/FileOps.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace qm::core {

namespace {

int lastError() { return errno != 0 ? errno : EIO; }

// Retries a call that a signal interrupted.
template <typename Call>
int retried(Call call) {
    int r;
    do {
        r = call();
    } while (r < 0 && errno == EINTR);
    return r;
}

}  // namespace

int SystemFileOps::openFolder(const std::string& path, int& dirFd) {
    // Read access, not O_PATH: the descriptor is listed and synced too.
    dirFd = retried([&] { return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    return dirFd < 0 ? lastError() : 0;
}

int SystemFileOps::createExclusive(int dirFd, const std::string& name, int& fd) {
    fd = retried([&] {
        return ::openat(dirFd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        0644);
    });
    return fd < 0 ? lastError() : 0;
}

int SystemFileOps::openForReading(const std::string& path, int& fd) {
    fd = retried([&] { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC); });
    return fd < 0 ? lastError() : 0;
}

int SystemFileOps::openForReadingIn(int dirFd, const std::string& name, int& fd) {
    // Non-blocking, so a FIFO that took the name cannot hang the writer.
    fd = retried([&] {
        return ::openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    });
    return fd < 0 ? lastError() : 0;
}

int SystemFileOps::write(int fd, const void* data, std::size_t size, std::size_t& written) {
    written = 0;
    ssize_t n;
    do {
        n = ::write(fd, data, size);
    } while (n < 0 && errno == EINTR);
    if (n < 0) return lastError();
    written = static_cast<std::size_t>(n);
    return 0;
}

int SystemFileOps::read(int fd, void* data, std::size_t size, std::size_t& got) {
    got = 0;
    ssize_t n;
    do {
        n = ::read(fd, data, size);
    } while (n < 0 && errno == EINTR);
    if (n < 0) return lastError();
    got = static_cast<std::size_t>(n);
    return 0;
}

int SystemFileOps::syncData(int fd) { return ::fdatasync(fd) != 0 ? lastError() : 0; }

int SystemFileOps::dropCache(int fd) {
#if defined(POSIX_FADV_DONTNEED)
    return ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);  // returns the error itself
#else
    (void)fd;
    return 0;
#endif
}

int SystemFileOps::close(int fd) {
    // The descriptor is gone even when close reports an error (Linux), so never retry.
    return ::close(fd) != 0 ? lastError() : 0;
}

int SystemFileOps::rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) != 0 ? lastError() : 0;
}

int SystemFileOps::unlink(const std::string& path) {
    return ::unlink(path.c_str()) != 0 ? lastError() : 0;
}

int SystemFileOps::unlinkIn(int dirFd, const std::string& name) {
    return ::unlinkat(dirFd, name.c_str(), 0) != 0 ? lastError() : 0;
}

int SystemFileOps::syncFolder(int dirFd) {
    const int result = ::fsync(dirFd) != 0 ? lastError() : 0;
    // Some file systems cannot sync a folder at all; the entry itself is then written with
    // the next metadata flush, which is as good as that file system gets.
    return result == EINVAL || result == ENOTSUP ? 0 : result;
}

int SystemFileOps::stat(const std::string& path, EntryInfo& info) {
    struct stat st {};
    info = {};
    if (::stat(path.c_str(), &st) != 0) return errno == ENOENT ? 0 : lastError();
    info.mode = st.st_mode & 07777;
    info.size = static_cast<uint64_t>(st.st_size);
    if (S_ISDIR(st.st_mode))
        info.type = EntryType::Directory;
    else if (S_ISREG(st.st_mode))
        info.type = EntryType::Regular;
    else
        info.type = EntryType::Other;
    return 0;
}

int SystemFileOps::listFolder(int dirFd, std::vector<std::string>& names) {
    names.clear();
    // fdopendir takes the descriptor it is given: list through a copy of the folder's.
    const int copy = ::fcntl(dirFd, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) return lastError();
    DIR* dir = ::fdopendir(copy);
    if (dir == nullptr) {
        const int err = lastError();
        ::close(copy);
        return err;
    }
    ::rewinddir(dir);  // the copy shares its position with the folder's descriptor
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) names.emplace_back(entry->d_name);
    const int result = errno;
    ::closedir(dir);
    return result;
}

int SystemFileOps::tryLock(int fd, bool& acquired) {
    acquired = false;
    int r;
    do {
        r = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    if (r == 0) {
        acquired = true;
        return 0;
    }
    return errno == EWOULDBLOCK ? 0 : lastError();
}

namespace {

// Whether the entry stat found (statErr 0) is the open file `fd`; a missing entry is not.
int sameFile(int statErr, const struct stat& byName, int fd, bool& same) {
    same = false;
    if (statErr != 0 && statErr != ENOENT && statErr != ENOTDIR) return statErr;
    struct stat open {};
    if (::fstat(fd, &open) != 0) return lastError();
    same = statErr == 0 && byName.st_dev == open.st_dev && byName.st_ino == open.st_ino;
    return 0;
}

}  // namespace

int SystemFileOps::namesOpenFile(const std::string& path, int fd, bool& same) {
    struct stat byPath {};
    return sameFile(::stat(path.c_str(), &byPath) != 0 ? lastError() : 0, byPath, fd, same);
}

int SystemFileOps::namesOpenFileIn(int dirFd, const std::string& name, int fd, bool& same) {
    struct stat byName {};
    const int r = ::fstatat(dirFd, name.c_str(), &byName, AT_SYMLINK_NOFOLLOW);
    return sameFile(r != 0 ? lastError() : 0, byName, fd, same);
}

FileOps& systemFileOps() {
    static SystemFileOps ops;
    return ops;
}

}  // namespace qm::core
