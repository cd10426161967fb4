#pragma once
// The one way card files are written. Made for memory cards (FAT/exFAT) that may be
// write-protected, full or pulled out at any moment:
//   1. the folder must exist and be a folder; a target marked read-only is left alone;
//   2. the folder is opened and every later step works inside it through that descriptor,
//      so a folder moved (or a card unmounted) during the write still gets its temporary
//      file removed, and a step that fails because the folder's path no longer leads to it
//      is reported as a removed card;
//   3. temporary files this writer left behind after an earlier crash are removed, but not
//      those of a write in flight (the writer holds an advisory lock on its temporary file
//      from creation to rename), so several programs can write into one folder at once
//      (on a file system without locks the clean-up removes them all, as it must);
//   4. the bytes go to a new temporary file with an 8.3 name ("QMW" + 5 hex digits + ".TMP")
//      in the folder, which is synced to the card;
//   5. its cached pages are dropped and it is read back from the card and compared;
//   6. it is renamed over the target by path (so a folder no longer at its path makes the
//      rename fail and leaves the old file as it was), and the folder is synced.
// Every step is checked. On any failure up to the rename the temporary file is removed and
// the earlier target stays untouched. When only the final folder sync fails, the target
// already holds the new bytes, but the card did not confirm the new entry: the write is
// reported as written, unconfirmed.
// Two programs writing into the same folder at the same moment may remove each other's
// temporary files in step 3; that case is not guarded against.

#include <span>
#include <string>
#include <string_view>

#include "core/FileOps.h"

namespace qm::core {

struct WriteError {
    enum class Kind {
        ReadOnlyMedium,  // EROFS
        CardFull,        // ENOSPC, EFBIG, EDQUOT, a write that makes no progress
        CardRemoved,     // EIO, ENODEV, ENXIO, or the folder's path no longer leads to
                         // the folder (moved, removed, its card unmounted, also lazily);
                         // a file vanishing from a folder still there is Other
        NoPermission,    // EACCES, EPERM
        ReadOnlyFile,    // the target file is marked read-only
        NoSuchFolder,
        NotAFolder,
        VerifyFailed,    // the file read back differs from the bytes written
        TextTooLong,     // a text of a configuration file is longer than 50 bytes
        Other,
    };
    Kind kind = Kind::Other;
    std::string path;    // the full path of the target file
    int errnoValue = 0;  // 0 when no system call failed
    std::string step;    // the step that failed, for diagnostics: "open", "write", ...

    // English one-line diagnostic for logs and the command line (not for the user interface,
    // which maps `kind` to its own texts).
    std::string describe() const;
};

const char* kindName(WriteError::Kind kind);

// What a write came to.
struct WriteResult {
    enum class Outcome {
        Written,      // the file is in place and the card confirmed it
        Unconfirmed,  // the file is in place, but the folder sync after the rename failed:
                      // the new entry may not have reached the card yet
        Failed,       // the earlier file (or none) is as it was
    };
    Outcome outcome = Outcome::Written;
    WriteError error;  // Failed: why; Unconfirmed: the folder sync that failed

    static WriteResult failed(WriteError error) { return {Outcome::Failed, std::move(error)}; }
    // The file is in place (confirmed or not).
    bool written() const { return outcome != Outcome::Failed; }
    // "written", "written, unconfirmed: ..." or the error, for logs and the command line.
    std::string describe() const;
};

// The kind a failing errno value stands for during a write.
WriteError::Kind kindForErrno(int errnoValue);

// The folder text, the platform separator and the name, without normalising the folder:
// "C:\" gives "C:\\menu.dat" on Windows, "/media/card/" gives "/media/card//menu.dat".
std::string joinPath(const std::string& folder, std::string_view name);

// True for the names of this writer's temporary files (any case).
bool isWriterTemporaryName(std::string_view name);

// Writes `bytes` to folder/name as described above.
WriteResult writeFileSafely(const std::string& folder, std::string_view name,
                            std::span<const uint8_t> bytes, FileOps& ops = systemFileOps());

}  // namespace qm::core
