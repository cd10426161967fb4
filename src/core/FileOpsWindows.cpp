// The file operations with Windows calls. Descriptors are small numbers standing for the
// handles (and, for a folder, its path, since Windows opens a name in a folder by path); the
// system's error codes become the errno values of the same meaning, so the safe writer
// decides the same way on both platforms.
//
// The folder a write works in is opened without delete sharing, so Windows keeps it from
// being moved or removed until the write is over. The rename replaces the target in one
// step and does not return before the new entry is on the device, so the folder sync has
// nothing left to do.

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <mutex>
#include <utility>
#include <vector>

#include "core/FileOps.h"
#include "core/Utf16.h"

namespace qm::core {

int errnoForSystemError(unsigned long error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_BAD_PATHNAME:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME:
        case ERROR_INVALID_DRIVE: return ENOENT;
        case ERROR_ACCESS_DENIED: return EACCES;
        case ERROR_PRIVILEGE_NOT_HELD: return EPERM;
        case ERROR_WRITE_PROTECT: return EROFS;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
        case ERROR_FILE_TOO_LARGE: return EFBIG;
        case ERROR_NOT_READY:
        case ERROR_DEV_NOT_EXIST:
        case ERROR_DEVICE_NOT_CONNECTED:
        case ERROR_DEVICE_REMOVED:
        case ERROR_NO_MEDIA_IN_DRIVE:
        case ERROR_MEDIA_CHANGED:
        case ERROR_UNRECOGNIZED_MEDIA: return ENODEV;
        case ERROR_GEN_FAILURE:
        case ERROR_CRC:
        case ERROR_IO_DEVICE:
        case ERROR_SECTOR_NOT_FOUND:
        case ERROR_READ_FAULT:
        case ERROR_WRITE_FAULT:
        case ERROR_SEEK: return EIO;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS: return EEXIST;
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION: return EBUSY;
        case ERROR_DIRECTORY: return ENOTDIR;
        case ERROR_DIR_NOT_EMPTY: return ENOTEMPTY;
        default: return EINVAL;
    }
}

namespace {

int errnoFor(DWORD error) { return errnoForSystemError(error); }

int lastError() { return errnoFor(GetLastError()); }

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

struct Open {
    HANDLE handle = INVALID_HANDLE_VALUE;
    std::wstring folder;  // for a folder: its path, to open names in it
};

// The open handles; a descriptor is its index + 3, so 0 to 2 are never given out.
class Handles {
  public:
    int add(HANDLE handle, std::wstring folder = {}) {
        std::lock_guard lock(mutex_);
        auto free = std::find_if(open_.begin(), open_.end(),
                                 [](const Open& o) { return o.handle == INVALID_HANDLE_VALUE; });
        if (free == open_.end()) free = open_.insert(open_.end(), Open{});
        *free = {handle, std::move(folder)};
        return static_cast<int>(free - open_.begin()) + 3;
    }
    Open get(int fd) {
        std::lock_guard lock(mutex_);
        const auto i = static_cast<std::size_t>(fd - 3);
        return fd >= 3 && i < open_.size() ? open_[i] : Open{};
    }
    HANDLE take(int fd) {
        std::lock_guard lock(mutex_);
        const auto i = static_cast<std::size_t>(fd - 3);
        if (fd < 3 || i >= open_.size()) return INVALID_HANDLE_VALUE;
        return std::exchange(open_[i], Open{}).handle;
    }

  private:
    std::mutex mutex_;
    std::vector<Open> open_;
};

Handles& handles() {
    static Handles h;
    return h;
}

HANDLE handleOf(int fd) { return handles().get(fd).handle; }

// The path of `name` in the open folder `dirFd`; empty when dirFd is no folder of ours.
std::wstring inFolder(int dirFd, const std::string& name) {
    const Open folder = handles().get(dirFd);
    if (folder.handle == INVALID_HANDLE_VALUE || folder.folder.empty()) return {};
    std::wstring path = folder.folder;
    if (path.back() != L'\\' && path.back() != L'/') path += L'\\';
    return path + toUtf16(name);
}

int openHandle(const std::wstring& path, DWORD access, DWORD share, DWORD disposition,
               DWORD flags, int& fd, std::wstring folder = {}) {
    fd = -1;
    if (path.empty()) return ENOENT;
    const HANDLE h =
        CreateFileW(path.c_str(), access, share, nullptr, disposition, flags, nullptr);
    if (h == INVALID_HANDLE_VALUE) return lastError();
    fd = handles().add(h, std::move(folder));
    return 0;
}

// The volume and file index of an open handle: what makes two names the same file.
bool identity(HANDLE h, BY_HANDLE_FILE_INFORMATION& info) {
    return GetFileInformationByHandle(h, &info) != 0;
}

int sameAsOpen(const std::wstring& path, DWORD flags, int fd, bool& same) {
    same = false;
    const HANDLE open = handleOf(fd);
    if (open == INVALID_HANDLE_VALUE) return EBADF;
    const HANDLE byName = CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | flags, nullptr);
    if (byName == INVALID_HANDLE_VALUE) {
        const int err = lastError();
        return err == ENOENT || err == ENOTDIR ? 0 : err;
    }
    BY_HANDLE_FILE_INFORMATION a{}, b{};
    const bool ok = identity(byName, a) && identity(open, b);
    const int err = ok ? 0 : lastError();
    CloseHandle(byName);
    if (err != 0) return err;
    same = a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
           a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
    return 0;
}

}  // namespace

int SystemFileOps::openFolder(const std::string& path, int& dirFd) {
    const std::wstring wide = toUtf16(path);
    // No delete sharing: the folder cannot be moved or removed while the write works in it.
    return openHandle(wide, FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES,
                      FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING,
                      FILE_FLAG_BACKUP_SEMANTICS, dirFd, wide);
}

int SystemFileOps::createExclusive(int dirFd, const std::string& name, int& fd) {
    // Shared for reading (the read-back) and for deleting (the rename while it is open).
    return openHandle(inFolder(dirFd, name), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                      CREATE_NEW, FILE_ATTRIBUTE_NORMAL, fd);
}

int SystemFileOps::openForReading(const std::string& path, int& fd) {
    return openHandle(toUtf16(path), GENERIC_READ, kShareAll, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                      fd);
}

int SystemFileOps::openForReadingIn(int dirFd, const std::string& name, int& fd) {
    return openHandle(inFolder(dirFd, name), GENERIC_READ, kShareAll, OPEN_EXISTING,
                      FILE_FLAG_OPEN_REPARSE_POINT, fd);
}

int SystemFileOps::write(int fd, const void* data, std::size_t size, std::size_t& written) {
    written = 0;
    DWORD done = 0;
    const auto chunk = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
    if (!WriteFile(handleOf(fd), data, chunk, &done, nullptr)) return lastError();
    written = done;
    return 0;
}

int SystemFileOps::read(int fd, void* data, std::size_t size, std::size_t& got) {
    got = 0;
    DWORD done = 0;
    const auto chunk = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
    if (!ReadFile(handleOf(fd), data, chunk, &done, nullptr)) {
        const DWORD error = GetLastError();
        return error == ERROR_HANDLE_EOF ? 0 : errnoFor(error);
    }
    got = done;
    return 0;
}

int SystemFileOps::syncData(int fd) { return FlushFileBuffers(handleOf(fd)) ? 0 : lastError(); }

// Windows has no advice to drop a file's cached pages; the read-back still compares bytes.
int SystemFileOps::dropCache(int) { return 0; }

int SystemFileOps::close(int fd) {
    const HANDLE h = handles().take(fd);
    if (h == INVALID_HANDLE_VALUE) return EBADF;
    return CloseHandle(h) ? 0 : lastError();
}

int SystemFileOps::rename(const std::string& from, const std::string& to) {
    return MoveFileExW(toUtf16(from).c_str(), toUtf16(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
               ? 0
               : lastError();
}

int SystemFileOps::unlink(const std::string& path) {
    return DeleteFileW(toUtf16(path).c_str()) ? 0 : lastError();
}

int SystemFileOps::unlinkIn(int dirFd, const std::string& name) {
    const std::wstring path = inFolder(dirFd, name);
    if (path.empty()) return EBADF;
    return DeleteFileW(path.c_str()) ? 0 : lastError();
}

// The rename was made with write-through: the entry is on the device once it returns.
int SystemFileOps::syncFolder(int) { return 0; }

int SystemFileOps::stat(const std::string& path, EntryInfo& info) {
    info = {};
    const std::wstring wide = toUtf16(path);
    if (wide.empty()) return 0;
    const HANDLE h = CreateFileW(wide.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        const int err = lastError();
        return err == ENOENT || err == ENOTDIR ? 0 : err;
    }
    BY_HANDLE_FILE_INFORMATION data{};
    if (GetFileType(h) != FILE_TYPE_DISK || !identity(h, data)) {
        info.type = EntryType::Other;  // a device, a pipe
        CloseHandle(h);
        return 0;
    }
    CloseHandle(h);
    const bool readOnly = (data.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        info.type = EntryType::Directory;
        info.mode = 0777;  // a folder's read-only mark does not keep files out of it
    } else {
        info.type = EntryType::Regular;
        info.mode = readOnly ? 0444 : 0666;
        info.size = (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    }
    return 0;
}

int SystemFileOps::listFolder(int dirFd, std::vector<std::string>& names) {
    names.clear();
    const std::wstring pattern = inFolder(dirFd, "*");
    if (pattern.empty()) return EBADF;
    WIN32_FIND_DATAW found{};
    const HANDLE find = FindFirstFileW(pattern.c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND ? 0 : errnoFor(error);
    }
    do {
        names.push_back(toUtf8(found.cFileName));
    } while (FindNextFileW(find, &found));
    const DWORD error = GetLastError();
    FindClose(find);
    return error == ERROR_NO_MORE_FILES ? 0 : errnoFor(error);
}

int SystemFileOps::tryLock(int fd, bool& acquired) {
    acquired = false;
    // Windows locks keep other handles from the bytes they cover, so the lock is taken on
    // one byte far beyond any content: the file stays readable, the lock still excludes.
    OVERLAPPED at{};
    at.Offset = 0xFFFFFFFF;
    at.OffsetHigh = 0x7FFFFFFF;
    if (LockFileEx(handleOf(fd), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                   &at)) {
        acquired = true;
        return 0;
    }
    const DWORD error = GetLastError();
    return error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING ? 0 : errnoFor(error);
}

int SystemFileOps::namesOpenFile(const std::string& path, int fd, bool& same) {
    return sameAsOpen(toUtf16(path), 0, fd, same);
}

int SystemFileOps::namesOpenFileIn(int dirFd, const std::string& name, int fd, bool& same) {
    const std::wstring path = inFolder(dirFd, name);
    if (path.empty()) return EBADF;
    return sameAsOpen(path, FILE_FLAG_OPEN_REPARSE_POINT, fd, same);
}

FileOps& systemFileOps() {
    static SystemFileOps ops;
    return ops;
}

}  // namespace qm::core
