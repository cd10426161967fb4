/*
 * Tests the writer that puts menu.dat, setup.dat and smtp.dat into a card folder through a
 * temporary file named QMW plus five hex digits and .TMP. FaultyFileOps wraps the real
 * SystemFileOps so that one chosen step fails: open, write, sync, close, read back, rename or
 * folder sync. Each failure must keep the old file, leave no temporary file and no open
 * descriptor, and map its errno to a WriteError kind. A folder sync that fails after the rename
 * gives Unconfirmed rather than Failed. Other tests cover path joining, removal of leftovers under
 * locks, parallel writers, and folders that go away mid-write.
 */
#include "core/SafeWriter.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#ifdef __linux__
#include <sys/mount.h>
#endif
#ifdef _WIN32
#include <io.h>
#include <windows.h>
#endif

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <thread>

#include "TempFolder.h"
#include "core/ConfigRecordFile.h"
#include "core/MenuFile.h"

namespace qm::core {
namespace {

using Bytes = std::vector<uint8_t>;
using Kind = WriteError::Kind;
using Outcome = WriteResult::Outcome;
using test::TempFolder;

#ifdef EDQUOT
// The "close: full" case expects this quota error to be reported as CardFull.
constexpr int kQuotaExceeded = EDQUOT;
#else
constexpr int kQuotaExceeded = EFBIG;  // Windows has no quota error of its own
#endif

Bytes bytesOf(const MenuRecord& r) { return {r.bytes.begin(), r.bytes.end()}; }

// Valid menu records told apart by their first byte, so a replaced file can be seen to hold the
// newer write.
MenuRecord menuWith(uint8_t first) {
    MenuRecord r;
    r.bytes[0] = first;
    r.completeFrame();
    return r;
}

// Temporary files of the writer anywhere below `folder`.
bool hasTemporaryFile(const std::string& folder) {
    // Recursive, so a temporary file left inside a moved or nested folder below the root is found
    // as well.
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
        if (isWriterTemporaryName(e.path().filename().string())) return true;
    return false;
}
bool hasTemporaryFile(const TempFolder& folder) { return hasTemporaryFile(folder.path()); }

// The file is in place and the card confirmed it.
testing::AssertionResult confirmed(const WriteResult& result) {
    // Unconfirmed fails here even though written() accepts it; only a write the card confirmed
    // passes.
    if (result.outcome == WriteResult::Outcome::Written) return testing::AssertionSuccess();
    return testing::AssertionFailure() << result.describe();
}

// A separator is always added, even after one already there, so a trailing separator is doubled
// rather than dropped.
TEST(SafeWriter, JoinPathKeepsTheFolderTextAsEntered) {
#ifdef _WIN32
    EXPECT_EQ(joinPath("C:\\", "menu.dat"), "C:\\\\menu.dat");
    EXPECT_EQ(joinPath("E:\\cam", "setup.dat"), "E:\\cam\\setup.dat");
#else
    EXPECT_EQ(joinPath("/media/card/", "menu.dat"), "/media/card//menu.dat");
    EXPECT_EQ(joinPath("/media/card", "setup.dat"), "/media/card/setup.dat");
#endif
}

TEST(SafeWriter, TemporaryNamesAreShortAndRecognisedInAnyCase) {
    EXPECT_TRUE(isWriterTemporaryName("QMW0A1F2.TMP"));
    EXPECT_TRUE(isWriterTemporaryName("qmw0a1f2.tmp"));
    // Each name fails for one reason: too short, a non-hex digit, the wrong prefix, an extra
    // extension, an underscore for the dot, or an ordinary name.
    for (const char* other : {"QMW0A1F.TMP", "QMW0A1FG.TMP", "QMX0A1F2.TMP", "QMW0A1F2.TMPX",
                              "QMW0A1F2_TMP", "menu.dat"})
        EXPECT_FALSE(isWriterTemporaryName(other)) << other;
}

TEST(SafeWriter, RefusesFoldersThatAreMissingOrNotFolders) {
    TempFolder folder;
    test::writeBytes(folder.file("plain"), {1, 2, 3});
    struct Case {
        std::string folder;
        Kind kind;
    };
    // A path below a plain file and an empty folder text both count as no such folder; only an
    // existing non-folder is NotAFolder. The error path is the target file even when its folder
    // does not exist.
    for (const Case& c : {Case{folder.file("missing"), Kind::NoSuchFolder},
                          Case{folder.file("missing/deeper"), Kind::NoSuchFolder},
                          Case{folder.file("plain"), Kind::NotAFolder},
                          Case{folder.file("plain/below"), Kind::NoSuchFolder},
                          Case{"", Kind::NoSuchFolder}}) {
        const WriteResult result = writeMenuFile(c.folder, menuWith(1));
        ASSERT_EQ(result.outcome, Outcome::Failed) << c.folder;
        EXPECT_EQ(result.error.kind, c.kind) << c.folder << ": " << result.describe();
        EXPECT_EQ(result.error.path, joinPath(c.folder, "menu.dat"));
    }
    // A refused write creates nothing and leaves the plain file untouched.
    EXPECT_EQ(folder.names(), std::vector<std::string>{"plain"});
    EXPECT_EQ(test::readBytes(folder.file("plain")), (Bytes{1, 2, 3}));
}

TEST(SafeWriter, ReplacingAFileKeepsItsSizeAndLeavesNothingElse) {
    TempFolder folder;
    ASSERT_TRUE(confirmed(writeMenuFile(folder.path(), menuWith(1))));
    ASSERT_TRUE(confirmed(writeMenuFile(folder.path(), menuWith(2))));
    EXPECT_EQ(test::readBytes(folder.file("menu.dat")), bytesOf(menuWith(2)));

    Texts texts{};
    ASSERT_TRUE(confirmed(writeSetupFile(folder.path(), Record{}, texts, false)));
    texts[0] = "url";
    ASSERT_TRUE(confirmed(writeSetupFile(folder.path(), Record{}, texts, true)));
    ASSERT_TRUE(confirmed(writeSmtpFile(folder.path(), Record{}, texts)));
    // The last setup write passed true and must match an image built with addend 18. It replaced
    // the earlier one, which had no text.
    EXPECT_EQ(test::readBytes(folder.file("setup.dat")), [&] {
        const auto image = buildConfigImage(Record{}, texts, 18);
        return Bytes(image->begin(), image->end());
    }());
    EXPECT_EQ(std::filesystem::file_size(folder.file("smtp.dat")), 720u);
    // Only the three targets remain; no temporary file is left behind.
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"menu.dat", "setup.dat", "smtp.dat"}));
}

TEST(SafeWriter, FolderTextWithTrailingSeparatorWorks) {
    TempFolder folder;
    // The doubled separator that joinPath produces is accepted by the file system.
    ASSERT_TRUE(confirmed(writeMenuFile(folder.path() + "/", MenuRecord::factoryMarker())));
    EXPECT_EQ(test::readBytes(folder.file("menu.dat")), bytesOf(MenuRecord::factoryMarker()));
}

TEST(SafeWriter, RemovesItsOwnLeftoversButNothingElse) {
    TempFolder folder;
    // Only names of the writer's temporary form go, in either case. QMW1234.TMP has four digits
    // and OTHER.TMP another prefix, so both stay.
    for (const char* n : {"QMW12345.TMP", "qmwabcde.tmp", "QMW1234.TMP", "OTHER.TMP"})
        test::writeBytes(folder.file(n), {0});
    ASSERT_TRUE(confirmed(writeMenuFile(folder.path(), menuWith(1))));
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"OTHER.TMP", "QMW1234.TMP", "menu.dat"}));
}

TEST(SafeWriter, LeftoversHeldByAWriteInFlightStay) {
    TempFolder folder;
    test::writeBytes(folder.file("QMW00001.TMP"), {0});
    test::writeBytes(folder.file("QMW00002.TMP"), {0});
    int fd = -1;
    bool locked = false;
    // A lock held on QMW00002.TMP marks it as in use by a write in flight. The writer must skip it
    // while still removing the unlocked QMW00001.TMP.
    ASSERT_EQ(systemFileOps().openForReading(folder.file("QMW00002.TMP"), fd), 0);
    ASSERT_EQ(systemFileOps().tryLock(fd, locked), 0);
    ASSERT_TRUE(locked);
    ASSERT_TRUE(confirmed(writeMenuFile(folder.path(), menuWith(1))));
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"QMW00002.TMP", "menu.dat"}));
    // Closing the descriptor drops the lock, so the next write removes the leftover.
    systemFileOps().close(fd);
    ASSERT_TRUE(confirmed(writeMenuFile(folder.path(), menuWith(1))));
    EXPECT_EQ(folder.names(), std::vector<std::string>{"menu.dat"});
}

// Some network shares have no locks: writing and the clean-up work as without them.
TEST(SafeWriter, WritesWhereTheFileSystemHasNoLocks) {
    // tryLock reports ENOLCK and no lock acquired; the writer must still write and still remove
    // the leftover.
    struct NoLocks : SystemFileOps {
        int tryLock(int, bool& acquired) override {
            acquired = false;
            return ENOLCK;
        }
    } ops;
    TempFolder folder;
    test::writeBytes(folder.file("QMW00001.TMP"), {0});
    ASSERT_TRUE(confirmed(writeMenuFile(folder.path(), menuWith(3), ops)));
    EXPECT_EQ(test::readBytes(folder.file("menu.dat")), bytesOf(menuWith(3)));
    EXPECT_EQ(folder.names(), std::vector<std::string>{"menu.dat"});
}

// Two programs writing into one folder: neither removes the other's file in flight.
TEST(SafeWriter, ParallelWritersInOneFolderAllSucceed) {
    TempFolder folder;
    // Many rounds make it likely that one writer's clean-up runs while the other writer's
    // temporary file exists.
    constexpr int kRounds = 200;
    auto writeMany = [&](const char* name, std::vector<std::string>& failures) {
        for (int i = 0; i < kRounds; ++i) {
            const MenuRecord r = menuWith(static_cast<uint8_t>(i));
            if (const WriteResult result = writeFileSafely(folder.path(), name, r.bytes);
                result.outcome != Outcome::Written)
                failures.push_back(result.describe());
        }
    };
    std::vector<std::string> failuresA, failuresB;
    // Each thread fills its own failure list, so no vector is shared between threads.
    std::thread a(writeMany, "menu.dat", std::ref(failuresA));
    std::thread b(writeMany, "other.dat", std::ref(failuresB));
    a.join();
    b.join();
    EXPECT_EQ(failuresA, std::vector<std::string>{});
    EXPECT_EQ(failuresB, std::vector<std::string>{});
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"menu.dat", "other.dat"}));
}

TEST(SafeWriter, ClearCopyOfAnEarlierProgramGoesOnlyAfterASuccessfulWrite) {
    TempFolder folder;
    // A 660-byte mms.dat must survive a refused write and be removed only once setup.dat has been
    // written.
    test::writeBytes(folder.file("mms.dat"), Bytes(660, 0));
    test::writeBytes(folder.file("setup.dat"), {7});
    Texts texts{};
    // 51 characters is one more than a text may have. The write is refused as TextTooLong before
    // the folder is touched; 50 is accepted.
    texts[3] = std::string(51, '9');
    const WriteResult result = writeSetupFile(folder.path(), Record{}, texts, false);
    ASSERT_EQ(result.outcome, Outcome::Failed);
    EXPECT_EQ(result.error.kind, Kind::TextTooLong);
    EXPECT_EQ(result.error.path, folder.file("setup.dat"));
    EXPECT_EQ(test::readBytes(folder.file("setup.dat")), Bytes{7});
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"mms.dat", "setup.dat"}));

    texts[3] = std::string(50, '9');
    ASSERT_TRUE(confirmed(writeSetupFile(folder.path(), Record{}, texts, false)));
    EXPECT_EQ(folder.names(), std::vector<std::string>{"setup.dat"});

    // The smtp writer removes mms.dat after a successful write as well.
    test::writeBytes(folder.file("mms.dat"), Bytes(660, 0));
    ASSERT_TRUE(confirmed(writeSmtpFile(folder.path(), Record{}, texts)));
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"setup.dat", "smtp.dat"}));
}

TEST(SafeWriter, SmtpWriterDerivesTheSenderUserName) {
    TempFolder folder;
    Texts texts{};
    // The smtp writer replaces text 8 with the part of text 5 before '@', so the given "ignored"
    // is dropped and "camera.one" is written.
    texts[5] = "camera.one@example.com";
    texts[8] = "ignored";
    ASSERT_TRUE(confirmed(writeSmtpFile(folder.path(), Record{}, texts)));
    const auto image = buildConfigImage(Record{}, [&] {
        Texts t = texts;
        t[8] = "camera.one";
        return t;
    }(), kSmtpCrcAddend);
    EXPECT_EQ(test::readBytes(folder.file("smtp.dat")), Bytes(image->begin(), image->end()));
}

// A read-only file is that, not a folder without rights (the folder here is writable).
TEST(SafeWriter, RespectsATargetMarkedReadOnly) {
    TempFolder folder;
    test::writeBytes(folder.file("menu.dat"), {1});
    // With the file at 0444 in a writable folder, the error must be ReadOnlyFile rather than a
    // folder permission error, and the temporary file must go.
    ASSERT_EQ(::chmod(folder.file("menu.dat").c_str(), 0444), 0);
    const WriteResult result = writeMenuFile(folder.path(), menuWith(1));
    ASSERT_EQ(result.outcome, Outcome::Failed);
    EXPECT_EQ(result.error.kind, Kind::ReadOnlyFile) << result.describe();
    EXPECT_EQ(test::readBytes(folder.file("menu.dat")), Bytes{1});
    EXPECT_FALSE(hasTemporaryFile(folder));
    ::chmod(folder.file("menu.dat").c_str(), 0644);  // so the folder can be removed
}

// Real file operations, with one chosen step failing. Before the fault `beforeFault` runs
// (the card pulled out, say); with an errno of 0 the step then runs for real.
enum class Step { Open, ShortWrite, Write, Sync, Close, ReadBack, Corrupt, Rename, SyncFolder };

// The real file operations with one step failing. Each call of the chosen step goes through
// fault(), which runs beforeFault once and then fails the call whenever err_ is nonzero; with err_
// 0 the real operation runs. ShortWrite, Close and Corrupt work differently, as their methods
// show.
class FaultyFileOps : public SystemFileOps {
public:
    FaultyFileOps(Step step, int err) : step_(step), err_(err) {}

    // Records the temporary file's descriptor so that the Close fault hits that file only, not the
    // reads of other files.
    int createExclusive(int dirFd, const std::string& name, int& fd) override {
        if (step_ == Step::Open && fault()) return err_;
        const int r = SystemFileOps::createExclusive(dirFd, name, fd);
        if (r == 0) writeFd_ = fd;
        return r;
    }
    int write(int fd, const void* data, std::size_t size, std::size_t& written) override {
        if (step_ == Step::Write && fault()) return err_;
        // The first write call stores half the bytes and reports success; later calls store
        // nothing and return err_. With err_ 0 the writer must conclude the card is full, as the
        // ENOSPC in the table expects.
        if (step_ == Step::ShortWrite) {
            // The first call takes half, then the medium takes nothing more.
            if (shortWriteDone_) {
                written = 0;
                return err_;
            }
            shortWriteDone_ = true;
            return SystemFileOps::write(fd, data, size / 2, written);
        }
        return SystemFileOps::write(fd, data, size, written);
    }
    int syncData(int fd) override {
        if (step_ == Step::Sync && fault()) return err_;
        return SystemFileOps::syncData(fd);
    }
    int close(int fd) override {
        const int r = SystemFileOps::close(fd);
        // The real close has already run, so the descriptor count check stays meaningful.
        if (step_ == Step::Close && fd == writeFd_) return err_;  // closed all the same
        return r;
    }
    int read(int fd, void* data, std::size_t size, std::size_t& got) override {
        if (step_ == Step::ReadBack && fault()) return err_;
        const int r = SystemFileOps::read(fd, data, size, got);
        // Flips one bit in the middle of each buffer read, so the writer's read-back comparison
        // must find a difference.
        if (step_ == Step::Corrupt && got > 0) static_cast<uint8_t*>(data)[got / 2] ^= 0x04;
        return r;
    }
    int rename(const std::string& from, const std::string& to) override {
        if (step_ == Step::Rename && fault()) return err_;
        return SystemFileOps::rename(from, to);
    }
    int syncFolder(int dirFd) override {
        if (step_ == Step::SyncFolder && fault()) return err_;
        return SystemFileOps::syncFolder(dirFd);
    }

    // Does nothing unless a test sets it, for instance to move or remove the folder just before
    // the failing step.
    std::function<void()> beforeFault = [] {};

private:
    // Runs beforeFault once; true when the step is to fail with err_.
    bool fault() {
        if (!faulted_) beforeFault();
        faulted_ = true;
        return err_ != 0;
    }

    Step step_;
    int err_;
    int writeFd_ = -1;
    bool shortWriteDone_ = false;
    // Set on the first fault() call so that beforeFault runs only once.
    bool faulted_ = false;
};

// reportedErrno can differ from err: a short write followed by a bare stop (err 0) must be
// reported as ENOSPC.
struct FaultCase {
    const char* name;
    Step step;
    int err;
    Kind kind;
    int reportedErrno;
};

// By errno: EROFS is ReadOnlyMedium; EACCES and EPERM are NoPermission; ENOSPC, EFBIG and quota
// are CardFull; EIO, ENXIO and ENODEV are CardRemoved; anything else is Other. ENOENT with the
// folder still in place is Other, and a mismatch on read-back is VerifyFailed with errno 0.
const FaultCase kFaultCases[] = {
    {"open: write-protected", Step::Open, EROFS, Kind::ReadOnlyMedium, EROFS},
    {"open: no rights", Step::Open, EACCES, Kind::NoPermission, EACCES},
    {"open: not permitted", Step::Open, EPERM, Kind::NoPermission, EPERM},
    {"open: no room for an entry", Step::Open, ENOSPC, Kind::CardFull, ENOSPC},
    {"open: entry vanished, folder there", Step::Open, ENOENT, Kind::Other, ENOENT},
    {"open: device gone", Step::Open, ENODEV, Kind::CardRemoved, ENODEV},
    {"short write, then nothing", Step::ShortWrite, 0, Kind::CardFull, ENOSPC},
    {"short write, then too big", Step::ShortWrite, EFBIG, Kind::CardFull, EFBIG},
    {"write: full", Step::Write, ENOSPC, Kind::CardFull, ENOSPC},
    {"write: I/O error", Step::Write, EIO, Kind::CardRemoved, EIO},
    {"write: no such device", Step::Write, ENXIO, Kind::CardRemoved, ENXIO},
    {"write: other", Step::Write, EINVAL, Kind::Other, EINVAL},
    {"sync: I/O error", Step::Sync, EIO, Kind::CardRemoved, EIO},
    {"sync: full", Step::Sync, ENOSPC, Kind::CardFull, ENOSPC},
    {"close: I/O error", Step::Close, EIO, Kind::CardRemoved, EIO},
    {"close: full", Step::Close, kQuotaExceeded, Kind::CardFull, kQuotaExceeded},
    {"read back: I/O error", Step::ReadBack, EIO, Kind::CardRemoved, EIO},
    {"read back differs", Step::Corrupt, 0, Kind::VerifyFailed, 0},
    {"rename: write-protected", Step::Rename, EROFS, Kind::ReadOnlyMedium, EROFS},
    {"rename: no rights", Step::Rename, EACCES, Kind::NoPermission, EACCES},
    {"rename: I/O error", Step::Rename, EIO, Kind::CardRemoved, EIO},
    {"rename: other", Step::Rename, EBUSY, Kind::Other, EBUSY},
    {"rename: file vanished, folder there", Step::Rename, ENOENT, Kind::Other, ENOENT},
};

// A target file, the bytes a successful write leaves in it, and a call that writes it through the
// given FileOps.
struct Writer {
    const char* file;
    Bytes newBytes;
    std::function<WriteResult(const std::string&, FileOps&)> write;
};

std::vector<Writer> writers() {
    Texts texts{};
    texts[0] = "http://example.net";
    // International setup uses kInternationalCrcAddend, so the expected image is built with it.
    const auto setup = *buildConfigImage(Record{}, texts, kInternationalCrcAddend);
    return {
        {"menu.dat", bytesOf(menuWith(5)),
         [](const std::string& f, FileOps& ops) { return writeMenuFile(f, menuWith(5), ops); }},
        {"setup.dat", Bytes(setup.begin(), setup.end()),
         [texts](const std::string& f, FileOps& ops) {
             return writeSetupFile(f, Record{}, texts, true, ops);
         }},
    };
}

TEST(SafeWriter, EachFailingStepKeepsTheOldFileAndReportsTheCause) {
    // Every fault case runs for both writers, once replacing an old file and once creating a new
    // one, each time in a fresh folder.
    for (const FaultCase& c : kFaultCases) {
        for (const Writer& w : writers()) {
            for (bool oldFileThere : {true, false}) {
                SCOPED_TRACE(std::string(c.name) + ", " + w.file +
                             (oldFileThere ? ", replacing" : ", new"));
                TempFolder folder;
                const Bytes oldBytes{'o', 'l', 'd'};
                if (oldFileThere) test::writeBytes(folder.file(w.file), oldBytes);
                // Counted before the write, so any descriptor the failing path leaves open shows
                // up.
                const std::size_t descriptorsBefore = test::openDescriptorCount();

                FaultyFileOps ops(c.step, c.err);
                const WriteResult result = w.write(folder.path(), ops);

                ASSERT_EQ(result.outcome, Outcome::Failed) << "failure reported as success";
                const WriteError& error = result.error;
                EXPECT_EQ(error.kind, c.kind) << error.describe();
                EXPECT_EQ(error.errnoValue, c.reportedErrno) << error.describe();
                EXPECT_EQ(error.path, folder.file(w.file));
                EXPECT_FALSE(hasTemporaryFile(folder));
                EXPECT_EQ(test::openDescriptorCount(), descriptorsBefore);
                if (oldFileThere) {
                    EXPECT_EQ(test::readBytes(folder.file(w.file)), oldBytes);
                } else {
                    // A failed first write must leave the folder empty.
                    EXPECT_EQ(folder.names(), std::vector<std::string>{});
                }
            }
        }
    }
}

// After the rename the new file is in place: a folder sync that fails then is no failure but
// a write the card did not confirm, whatever the error.
TEST(SafeWriter, AFailedFolderSyncAfterTheRenameIsWrittenUnconfirmed) {
    // Errors that give Failed at earlier steps all give Unconfirmed here.
    for (int err : {EIO, ENOSPC, EROFS, EACCES}) {
        for (const Writer& w : writers()) {
            SCOPED_TRACE(std::string(std::strerror(err)) + ", " + w.file);
            TempFolder folder;
            test::writeBytes(folder.file(w.file), {'o', 'l', 'd'});
            const std::size_t descriptorsBefore = test::openDescriptorCount();
            FaultyFileOps ops(Step::SyncFolder, err);
            const WriteResult result = w.write(folder.path(), ops);
            EXPECT_EQ(result.outcome, Outcome::Unconfirmed) << result.describe();
            EXPECT_TRUE(result.written());
            EXPECT_EQ(result.error.errnoValue, err);
            // The result still names the step and the target so it can be reported.
            EXPECT_EQ(result.error.step, "sync folder");
            EXPECT_EQ(result.error.path, folder.file(w.file));
            EXPECT_EQ(test::readBytes(folder.file(w.file)), w.newBytes);
            EXPECT_FALSE(hasTemporaryFile(folder));
            EXPECT_EQ(test::openDescriptorCount(), descriptorsBefore);
        }
    }
}

#ifdef _WIN32
// What Windows says when a card refuses a write comes to the same causes as on Linux.
TEST(SafeWriter, WindowsErrorsAreToldApartAsOnLinux) {
    // Each Windows code goes through errnoForSystemError and then kindForErrno. Comparing kindName
    // strings makes a failure readable.
    const std::pair<unsigned long, Kind> cases[] = {
        {ERROR_WRITE_PROTECT, Kind::ReadOnlyMedium},
        {ERROR_DISK_FULL, Kind::CardFull},
        {ERROR_HANDLE_DISK_FULL, Kind::CardFull},
        {ERROR_NOT_READY, Kind::CardRemoved},
        {ERROR_DEVICE_NOT_CONNECTED, Kind::CardRemoved},
        {ERROR_DEV_NOT_EXIST, Kind::CardRemoved},
        {ERROR_GEN_FAILURE, Kind::CardRemoved},
        {ERROR_ACCESS_DENIED, Kind::NoPermission},
        {ERROR_SHARING_VIOLATION, Kind::Other},
        {ERROR_INVALID_FUNCTION, Kind::Other},
    };
    for (const auto& [error, kind] : cases)
        EXPECT_EQ(kindName(kindForErrno(errnoForSystemError(error))), kindName(kind)) << error;
}

// Windows keeps the folder a write works in where it is until the write is over: moving it
// fails, and the write completes in it.
TEST(SafeWriter, TheFolderStaysInPlaceDuringAWrite) {
    namespace fs = std::filesystem;
    // Before each of these steps the card folder is moved away. With err 0 every step then runs
    // for real, so the write must still be confirmed.
    for (Step step : {Step::Open, Step::Write, Step::ReadBack, Step::Rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        TempFolder root;
        const std::string card = root.file("card"), elsewhere = root.file("elsewhere");
        fs::create_directory(card);
        FaultyFileOps ops(step, 0);
        std::error_code moved;
        ops.beforeFault = [&] { fs::rename(card, elsewhere, moved); };
        EXPECT_TRUE(confirmed(writeMenuFile(card, menuWith(1), ops)));
        // moved holds the error of the rename attempt, which must have failed.
        EXPECT_TRUE(moved) << "the folder was moved during the write";
        EXPECT_EQ(test::readBytes(joinPath(card, "menu.dat")), bytesOf(menuWith(1)));
        EXPECT_FALSE(hasTemporaryFile(root));
    }
}
#else
// A folder its path no longer leads to (moved, removed, its card lazily unmounted, or
// replaced as such an unmount leaves the bare mount point behind) is a removed card whatever
// the failing call said, and the temporary file goes from the folder it was made in,
// wherever that is now. A file vanishing from a folder still in place is something else.
// (The real unmount needs the right to mount; without it that case is left out.)
TEST(SafeWriter, AFolderGoneIsARemovedCardAndKeepsNoTemporaryFile) {
    // Where the card folder goes just before the failing step: it stays, is moved, is moved with
    // an empty folder made in its place, is deleted, or is lazily unmounted.
    enum class Away { Stays, Moved, Replaced, Removed, Unmounted };
    struct Case {
        const char* name;
        Step step;
        int err;  // 0: the step runs for real after the folder went
        Away away;
        Kind kind;
    };
    const Case cases[] = {
        {"open, moved", Step::Open, ENOENT, Away::Moved, Kind::CardRemoved},
        {"write, moved", Step::Write, ENOENT, Away::Moved, Kind::CardRemoved},
        {"read back, moved", Step::ReadBack, ENOENT, Away::Moved, Kind::CardRemoved},
        {"rename, moved", Step::Rename, 0, Away::Moved, Kind::CardRemoved},
        {"rename, replaced", Step::Rename, 0, Away::Replaced, Kind::CardRemoved},
        {"rename, card lazily unmounted", Step::Rename, 0, Away::Unmounted, Kind::CardRemoved},
        {"write, replaced, another error", Step::Write, EINVAL, Away::Replaced,
         Kind::CardRemoved},
        {"sync, removed", Step::Sync, EINVAL, Away::Removed, Kind::CardRemoved},
        {"open, folder stays", Step::Open, ENOENT, Away::Stays, Kind::Other},
        {"read back, folder stays", Step::ReadBack, ENOENT, Away::Stays, Kind::Other},
        {"rename, folder stays", Step::Rename, ENOENT, Away::Stays, Kind::Other},
    };
    namespace fs = std::filesystem;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder root;
        const std::string card = root.file("card"), elsewhere = root.file("elsewhere");
        fs::create_directory(card);
        if (c.away == Away::Unmounted && ::mount("card", card.c_str(), "tmpfs", 0, nullptr) != 0)
            continue;
        const Bytes old{'o', 'l', 'd'};
        // Written after the mount, so the old file lives in the tmpfs and goes with it.
        test::writeBytes(card + "/menu.dat", old);
        const std::size_t descriptorsBefore = test::openDescriptorCount();
        FaultyFileOps ops(c.step, c.err);
        ops.beforeFault = [&] {
            if (c.away == Away::Removed) fs::remove_all(card);
            if (c.away == Away::Moved || c.away == Away::Replaced) fs::rename(card, elsewhere);
            // After Replaced the path leads to a new empty folder, not the one the writer opened.
            if (c.away == Away::Replaced) fs::create_directory(card);
            if (c.away == Away::Unmounted) ::umount2(card.c_str(), MNT_DETACH);
        };

        const WriteResult result = writeMenuFile(card, menuWith(1), ops);

        ASSERT_EQ(result.outcome, Outcome::Failed);
        EXPECT_EQ(result.error.kind, c.kind) << result.describe();
        EXPECT_FALSE(hasTemporaryFile(root));
        EXPECT_EQ(test::openDescriptorCount(), descriptorsBefore);
        // The old file as it was, wherever its folder went.
        if (c.away == Away::Stays) {
            EXPECT_EQ(test::readBytes(card + "/menu.dat"), old);
        } else if (c.away == Away::Moved || c.away == Away::Replaced) {
            EXPECT_EQ(test::readBytes(elsewhere + "/menu.dat"), old);
        }
        // A replacing folder or a bare mount point must hold nothing: neither the new menu.dat nor
        // a temporary file.
        if (c.away == Away::Replaced || c.away == Away::Unmounted) {
            EXPECT_TRUE(fs::is_empty(card));
        }
    }
}
#endif

}  // namespace
}  // namespace qm::core
