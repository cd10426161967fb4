#pragma once
// The file operations the safe writer and the readers are built on. Every call returns 0 on
// success or the errno value of the failure, so a failing step can be told apart from the
// cleanup that follows it. PosixFileOps is the real thing; tests wrap it to make single steps
// fail.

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

    // Creates a new file for writing; fails with EEXIST when the name is taken.
    virtual int createExclusive(const std::string& path, int& fd) = 0;
    virtual int openForReading(const std::string& path, int& fd) = 0;
    // One write(2): `written` may be less than `size`.
    virtual int write(int fd, const void* data, std::size_t size, std::size_t& written) = 0;
    // One read(2): `got` is 0 at end of file.
    virtual int read(int fd, void* data, std::size_t size, std::size_t& got) = 0;
    virtual int fsync(int fd) = 0;
    // Asks the system to drop the file's cached pages, so the next read comes from the device.
    virtual int dropCache(int fd) = 0;
    virtual int close(int fd) = 0;
    virtual int rename(const std::string& from, const std::string& to) = 0;
    virtual int unlink(const std::string& path) = 0;
    virtual int syncFolder(const std::string& folder) = 0;
    // stat(2) that follows links; a missing entry is type Missing with result 0.
    virtual int stat(const std::string& path, EntryInfo& info) = 0;
    virtual int listFolder(const std::string& folder, std::vector<std::string>& names) = 0;
    // Takes an advisory exclusive lock on the open file without waiting; `acquired` is false
    // when another open file holds it. The lock ends when the descriptor is closed.
    virtual int tryLock(int fd, bool& acquired) = 0;
    // Whether `path` still names the open file (false once it was removed or replaced).
    virtual int namesOpenFile(const std::string& path, int fd, bool& same) = 0;
};

class PosixFileOps : public FileOps {
public:
    int createExclusive(const std::string& path, int& fd) override;
    int openForReading(const std::string& path, int& fd) override;
    int write(int fd, const void* data, std::size_t size, std::size_t& written) override;
    int read(int fd, void* data, std::size_t size, std::size_t& got) override;
    int fsync(int fd) override;
    int dropCache(int fd) override;
    int close(int fd) override;
    int rename(const std::string& from, const std::string& to) override;
    int unlink(const std::string& path) override;
    int syncFolder(const std::string& folder) override;
    int stat(const std::string& path, EntryInfo& info) override;
    int listFolder(const std::string& folder, std::vector<std::string>& names) override;
    int tryLock(int fd, bool& acquired) override;
    int namesOpenFile(const std::string& path, int fd, bool& same) override;
};

// The process's shared POSIX implementation (stateless).
FileOps& posixFileOps();

// Reads until `size` bytes are in or the file ends; `total` is how many arrived.
// Returns 0 or the errno of the failing read.
int readFully(FileOps& ops, int fd, uint8_t* data, std::size_t size, std::size_t& total);

}  // namespace qm::core
