#include "core/FileOps.h"

#include <algorithm>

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
}  // namespace

int PosixFileOps::createExclusive(const std::string& path, int& fd) {
    do {
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    return fd < 0 ? lastError() : 0;
}

int PosixFileOps::openForReading(const std::string& path, int& fd) {
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return fd < 0 ? lastError() : 0;
}

int PosixFileOps::write(int fd, const void* data, std::size_t size, std::size_t& written) {
    written = 0;
    ssize_t n;
    do {
        n = ::write(fd, data, size);
    } while (n < 0 && errno == EINTR);
    if (n < 0) return lastError();
    written = static_cast<std::size_t>(n);
    return 0;
}

int PosixFileOps::read(int fd, void* data, std::size_t size, std::size_t& got) {
    got = 0;
    ssize_t n;
    do {
        n = ::read(fd, data, size);
    } while (n < 0 && errno == EINTR);
    if (n < 0) return lastError();
    got = static_cast<std::size_t>(n);
    return 0;
}

int PosixFileOps::fsync(int fd) { return ::fsync(fd) != 0 ? lastError() : 0; }

int PosixFileOps::dropCache(int fd) {
#if defined(POSIX_FADV_DONTNEED)
    return ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);  // returns the error itself
#else
    (void)fd;
    return 0;
#endif
}

int PosixFileOps::close(int fd) {
    // The descriptor is gone even when close reports an error (Linux), so never retry.
    return ::close(fd) != 0 ? lastError() : 0;
}

int PosixFileOps::rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) != 0 ? lastError() : 0;
}

int PosixFileOps::unlink(const std::string& path) {
    return ::unlink(path.c_str()) != 0 ? lastError() : 0;
}

int PosixFileOps::syncFolder(const std::string& folder) {
    int fd;
    do {
        fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return lastError();
    int result = ::fsync(fd) != 0 ? lastError() : 0;
    // Some file systems cannot sync a folder at all; the entry itself is then written with
    // the next metadata flush, which is as good as that file system gets.
    if (result == EINVAL || result == ENOTSUP) result = 0;
    const int closeResult = ::close(fd) != 0 ? lastError() : 0;
    return result != 0 ? result : closeResult;
}

int PosixFileOps::stat(const std::string& path, EntryInfo& info) {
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

int PosixFileOps::listFolder(const std::string& folder, std::vector<std::string>& names) {
    names.clear();
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return lastError();
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) names.emplace_back(entry->d_name);
    const int result = errno;
    ::closedir(dir);
    return result;
}

int PosixFileOps::tryLock(int fd, bool& acquired) {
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

int PosixFileOps::namesOpenFile(const std::string& path, int fd, bool& same) {
    same = false;
    struct stat byPath {}, open {};
    if (::fstat(fd, &open) != 0) return lastError();
    if (::lstat(path.c_str(), &byPath) != 0) return errno == ENOENT ? 0 : lastError();
    same = byPath.st_dev == open.st_dev && byPath.st_ino == open.st_ino;
    return 0;
}

FileOps& posixFileOps() {
    static PosixFileOps ops;
    return ops;
}

int readFully(FileOps& ops, int fd, uint8_t* data, std::size_t size, std::size_t& total) {
    total = 0;
    while (total < size) {
        std::size_t got = 0;
        if (int err = ops.read(fd, data + total, size - total, got)) return err;
        if (got == 0) break;
        total += std::min(got, size - total);
    }
    return 0;
}

}  // namespace qm::core
