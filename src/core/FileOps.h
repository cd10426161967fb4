#pragma once
// The file operations the safe writer and the readers are built on. Every call returns 0 on
// success or the errno value of the failure, so a failing step can be told apart from the
// cleanup that follows it (on Windows the system's error codes are translated to the errno
// values of the same meaning). SystemFileOps is the real thing, one implementation per
// platform (FileOpsPosix.cpp, FileOpsWindows.cpp); tests wrap it to make single steps fail.
// Paths and names are UTF-8.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qm::core {

enum class EntryType { Missing, Directory, Regular, Other };

struct EntryInfo {
    EntryType type = EntryType::Missing;
    unsigned mode = 0;   // permission bits
    uint64_t size = 0;   // bytes, for a regular file
};

class FileOps {
public:
    virtual ~FileOps() = default;

    // Opens a folder to write in. The writer works inside it through this descriptor, so
    // every step stays in that folder even when it is moved or its card unmounted meanwhile.
    virtual int openFolder(const std::string& path, int& dirFd) = 0;
    // Creates a new file in the open folder for writing; fails with EEXIST when the name is
    // taken.
    virtual int createExclusive(int dirFd, const std::string& name, int& fd) = 0;
    virtual int openForReading(const std::string& path, int& fd) = 0;
    virtual int openForReadingIn(int dirFd, const std::string& name, int& fd) = 0;
    // One write: `written` may be less than `size`.
    virtual int write(int fd, const void* data, std::size_t size, std::size_t& written) = 0;
    // One read: `got` is 0 at end of file.
    virtual int read(int fd, void* data, std::size_t size, std::size_t& got) = 0;
    // Brings the file's bytes and size to the device (not its times where the system can tell).
    virtual int syncData(int fd) = 0;
    // Asks the system to drop the file's cached pages, so the next read comes from the device.
    virtual int dropCache(int fd) = 0;
    virtual int close(int fd) = 0;
    // By path: a folder that is no longer where it was makes it fail.
    virtual int rename(const std::string& from, const std::string& to) = 0;
    virtual int unlink(const std::string& path) = 0;
    virtual int unlinkIn(int dirFd, const std::string& name) = 0;
    // Brings the open folder's entries to the device.
    virtual int syncFolder(int dirFd) = 0;
    // The entry at `path`, links followed; a missing entry is type Missing with result 0.
    virtual int stat(const std::string& path, EntryInfo& info) = 0;
    virtual int listFolder(int dirFd, std::vector<std::string>& names) = 0;
    // Takes an advisory exclusive lock on the open file without waiting; `acquired` is false
    // when another open file holds it. The lock ends when the descriptor is closed.
    virtual int tryLock(int fd, bool& acquired) = 0;
    // Whether `path` (links followed) still names the open file or folder: false once it was
    // removed, moved or replaced, or the mount it was on went away.
    virtual int namesOpenFile(const std::string& path, int fd, bool& same) = 0;
    // The same for `name` in the open folder.
    virtual int namesOpenFileIn(int dirFd, const std::string& name, int fd, bool& same) = 0;
};

class SystemFileOps : public FileOps {
public:
    int openFolder(const std::string& path, int& dirFd) override;
    int createExclusive(int dirFd, const std::string& name, int& fd) override;
    int openForReading(const std::string& path, int& fd) override;
    int openForReadingIn(int dirFd, const std::string& name, int& fd) override;
    int write(int fd, const void* data, std::size_t size, std::size_t& written) override;
    int read(int fd, void* data, std::size_t size, std::size_t& got) override;
    int syncData(int fd) override;
    int dropCache(int fd) override;
    int close(int fd) override;
    int rename(const std::string& from, const std::string& to) override;
    int unlink(const std::string& path) override;
    int unlinkIn(int dirFd, const std::string& name) override;
    int syncFolder(int dirFd) override;
    int stat(const std::string& path, EntryInfo& info) override;
    int listFolder(int dirFd, std::vector<std::string>& names) override;
    int tryLock(int fd, bool& acquired) override;
    int namesOpenFile(const std::string& path, int fd, bool& same) override;
    int namesOpenFileIn(int dirFd, const std::string& name, int fd, bool& same) override;
};

// The process's shared implementation for this platform.
FileOps& systemFileOps();

#ifdef _WIN32
// The errno value a Windows error code (GetLastError) stands for in the writer's decisions.
int errnoForSystemError(unsigned long error);
#endif

// Reads until `size` bytes are in or the file ends; `total` is how many arrived.
// Returns 0 or the errno of the failing read.
int readFully(FileOps& ops, int fd, uint8_t* data, std::size_t size, std::size_t& total);

}  // namespace qm::core
