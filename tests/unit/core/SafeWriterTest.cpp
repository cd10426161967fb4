#include "core/SafeWriter.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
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
using test::TempFolder;

Bytes bytesOf(const MenuRecord& r) { return {r.bytes.begin(), r.bytes.end()}; }

MenuRecord menuWith(uint8_t first) {
    MenuRecord r;
    r.bytes[0] = first;
    r.completeFrame();
    return r;
}

bool hasTemporaryFile(const TempFolder& folder) {
    for (const auto& n : folder.names())
        if (isWriterTemporaryName(n)) return true;
    return false;
}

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
    for (const Case& c : {Case{folder.file("missing"), Kind::NoSuchFolder},
                          Case{folder.file("missing/deeper"), Kind::NoSuchFolder},
                          Case{folder.file("plain"), Kind::NotAFolder},
                          Case{folder.file("plain/below"), Kind::NoSuchFolder},
                          Case{"", Kind::NoSuchFolder}}) {
        const auto error = writeMenuFile(c.folder, menuWith(1));
        ASSERT_TRUE(error) << c.folder;
        EXPECT_EQ(error->kind, c.kind) << c.folder << ": " << error->describe();
        EXPECT_EQ(error->path, joinPath(c.folder, "menu.dat"));
    }
    EXPECT_EQ(folder.names(), std::vector<std::string>{"plain"});
    EXPECT_EQ(test::readBytes(folder.file("plain")), (Bytes{1, 2, 3}));
}

TEST(SafeWriter, ReplacingAFileKeepsItsSizeAndLeavesNothingElse) {
    TempFolder folder;
    ASSERT_FALSE(writeMenuFile(folder.path(), menuWith(1)));
    ASSERT_FALSE(writeMenuFile(folder.path(), menuWith(2)));
    EXPECT_EQ(test::readBytes(folder.file("menu.dat")), bytesOf(menuWith(2)));

    Texts texts{};
    ASSERT_FALSE(writeSetupFile(folder.path(), Record{}, texts, false));
    texts[0] = "url";
    ASSERT_FALSE(writeSetupFile(folder.path(), Record{}, texts, true));
    ASSERT_FALSE(writeSmtpFile(folder.path(), Record{}, texts));
    EXPECT_EQ(test::readBytes(folder.file("setup.dat")), [&] {
        const auto image = buildConfigImage(Record{}, texts, 18);
        return Bytes(image->begin(), image->end());
    }());
    EXPECT_EQ(std::filesystem::file_size(folder.file("smtp.dat")), 720u);
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"menu.dat", "setup.dat", "smtp.dat"}));
}

TEST(SafeWriter, FolderTextWithTrailingSeparatorWorks) {
    TempFolder folder;
    ASSERT_FALSE(writeMenuFile(folder.path() + "/", MenuRecord::factoryMarker()));
    EXPECT_EQ(test::readBytes(folder.file("menu.dat")), bytesOf(MenuRecord::factoryMarker()));
}

TEST(SafeWriter, RemovesItsOwnLeftoversButNothingElse) {
    TempFolder folder;
    for (const char* n : {"QMW12345.TMP", "qmwabcde.tmp", "QMW1234.TMP", "OTHER.TMP"})
        test::writeBytes(folder.file(n), {0});
    ASSERT_FALSE(writeMenuFile(folder.path(), menuWith(1)));
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"OTHER.TMP", "QMW1234.TMP", "menu.dat"}));
}

TEST(SafeWriter, LeftoversHeldByAWriteInFlightStay) {
    TempFolder folder;
    test::writeBytes(folder.file("QMW00001.TMP"), {0});
    test::writeBytes(folder.file("QMW00002.TMP"), {0});
    int fd = -1;
    bool locked = false;
    ASSERT_EQ(posixFileOps().openForReading(folder.file("QMW00002.TMP"), fd), 0);
    ASSERT_EQ(posixFileOps().tryLock(fd, locked), 0);
    ASSERT_TRUE(locked);
    ASSERT_FALSE(writeMenuFile(folder.path(), menuWith(1)));
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"QMW00002.TMP", "menu.dat"}));
    posixFileOps().close(fd);
    ASSERT_FALSE(writeMenuFile(folder.path(), menuWith(1)));
    EXPECT_EQ(folder.names(), std::vector<std::string>{"menu.dat"});
}

// Some network shares have no locks: writing and the clean-up work as without them.
TEST(SafeWriter, WritesWhereTheFileSystemHasNoLocks) {
    struct NoLocks : PosixFileOps {
        int tryLock(int, bool& acquired) override {
            acquired = false;
            return ENOLCK;
        }
    } ops;
    TempFolder folder;
    test::writeBytes(folder.file("QMW00001.TMP"), {0});
    ASSERT_FALSE(writeMenuFile(folder.path(), menuWith(3), ops));
    EXPECT_EQ(test::readBytes(folder.file("menu.dat")), bytesOf(menuWith(3)));
    EXPECT_EQ(folder.names(), std::vector<std::string>{"menu.dat"});
}

// Two programs writing into one folder: neither removes the other's file in flight.
TEST(SafeWriter, ParallelWritersInOneFolderAllSucceed) {
    TempFolder folder;
    constexpr int kRounds = 200;
    auto writeMany = [&](const char* name, std::vector<std::string>& failures) {
        for (int i = 0; i < kRounds; ++i) {
            const MenuRecord r = menuWith(static_cast<uint8_t>(i));
            if (auto error = writeFileSafely(folder.path(), name, r.bytes))
                failures.push_back(error->describe());
        }
    };
    std::vector<std::string> failuresA, failuresB;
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
    test::writeBytes(folder.file("mms.dat"), Bytes(660, 0));
    test::writeBytes(folder.file("setup.dat"), {7});
    Texts texts{};
    texts[3] = std::string(51, '9');
    const auto error = writeSetupFile(folder.path(), Record{}, texts, false);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, Kind::TextTooLong);
    EXPECT_EQ(error->path, folder.file("setup.dat"));
    EXPECT_EQ(test::readBytes(folder.file("setup.dat")), Bytes{7});
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"mms.dat", "setup.dat"}));

    texts[3] = std::string(50, '9');
    ASSERT_FALSE(writeSetupFile(folder.path(), Record{}, texts, false));
    EXPECT_EQ(folder.names(), std::vector<std::string>{"setup.dat"});

    test::writeBytes(folder.file("mms.dat"), Bytes(660, 0));
    ASSERT_FALSE(writeSmtpFile(folder.path(), Record{}, texts));
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"setup.dat", "smtp.dat"}));
}

TEST(SafeWriter, SmtpWriterDerivesTheSenderUserName) {
    TempFolder folder;
    Texts texts{};
    texts[5] = "camera.one@example.com";
    texts[8] = "ignored";
    ASSERT_FALSE(writeSmtpFile(folder.path(), Record{}, texts));
    const auto image = buildConfigImage(Record{}, [&] {
        Texts t = texts;
        t[8] = "camera.one";
        return t;
    }(), kSmtpCrcAddend);
    EXPECT_EQ(test::readBytes(folder.file("smtp.dat")), Bytes(image->begin(), image->end()));
}

TEST(SafeWriter, RespectsATargetMarkedReadOnly) {
    TempFolder folder;
    test::writeBytes(folder.file("menu.dat"), {1});
    ASSERT_EQ(::chmod(folder.file("menu.dat").c_str(), 0444), 0);
    const auto error = writeMenuFile(folder.path(), menuWith(1));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, Kind::NoPermission);
    EXPECT_EQ(test::readBytes(folder.file("menu.dat")), Bytes{1});
    EXPECT_FALSE(hasTemporaryFile(folder));
}

// Real file operations, with one chosen step failing.
enum class Step { Open, ShortWrite, Write, Sync, Close, ReadBack, Corrupt, Rename, SyncFolder };

class FaultyFileOps : public PosixFileOps {
public:
    FaultyFileOps(Step step, int err) : step_(step), err_(err) {}

    int createExclusive(const std::string& path, int& fd) override {
        if (step_ == Step::Open) return fault();
        const int r = PosixFileOps::createExclusive(path, fd);
        if (r == 0) writeFd_ = fd;
        return r;
    }
    int write(int fd, const void* data, std::size_t size, std::size_t& written) override {
        if (step_ == Step::Write) return fault();
        if (step_ == Step::ShortWrite) {
            // The first call takes half, then the medium takes nothing more.
            if (shortWriteDone_) {
                written = 0;
                return err_;
            }
            shortWriteDone_ = true;
            return PosixFileOps::write(fd, data, size / 2, written);
        }
        return PosixFileOps::write(fd, data, size, written);
    }
    int fsync(int fd) override {
        if (step_ == Step::Sync) return err_;
        return PosixFileOps::fsync(fd);
    }
    int close(int fd) override {
        const int r = PosixFileOps::close(fd);
        if (step_ == Step::Close && fd == writeFd_) return err_;  // closed all the same
        return r;
    }
    int read(int fd, void* data, std::size_t size, std::size_t& got) override {
        if (step_ == Step::ReadBack) return fault();
        const int r = PosixFileOps::read(fd, data, size, got);
        if (step_ == Step::Corrupt && got > 0) static_cast<uint8_t*>(data)[got / 2] ^= 0x04;
        return r;
    }
    int rename(const std::string& from, const std::string& to) override {
        if (step_ == Step::Rename) return fault();
        return PosixFileOps::rename(from, to);
    }
    int syncFolder(const std::string& folder) override {
        if (step_ == Step::SyncFolder) return err_;
        return PosixFileOps::syncFolder(folder);
    }

    // Runs just before the fault is reported (the card pulled out, say).
    std::function<void()> beforeFault = [] {};

private:
    int fault() {
        beforeFault();
        return err_;
    }

    Step step_;
    int err_;
    int writeFd_ = -1;
    bool shortWriteDone_ = false;
};

struct FaultCase {
    const char* name;
    Step step;
    int err;
    Kind kind;
    int reportedErrno;
};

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
    {"close: full", Step::Close, EDQUOT, Kind::CardFull, EDQUOT},
    {"read back: I/O error", Step::ReadBack, EIO, Kind::CardRemoved, EIO},
    {"read back differs", Step::Corrupt, 0, Kind::VerifyFailed, 0},
    {"rename: write-protected", Step::Rename, EROFS, Kind::ReadOnlyMedium, EROFS},
    {"rename: no rights", Step::Rename, EACCES, Kind::NoPermission, EACCES},
    {"rename: I/O error", Step::Rename, EIO, Kind::CardRemoved, EIO},
    {"rename: other", Step::Rename, EBUSY, Kind::Other, EBUSY},
    {"rename: file vanished, folder there", Step::Rename, ENOENT, Kind::Other, ENOENT},
    {"folder sync: I/O error", Step::SyncFolder, EIO, Kind::CardRemoved, EIO},
};

struct Writer {
    const char* file;
    Bytes newBytes;
    std::function<std::optional<WriteError>(const std::string&, FileOps&)> write;
};

std::vector<Writer> writers() {
    Texts texts{};
    texts[0] = "http://example.net";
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
    for (const FaultCase& c : kFaultCases) {
        for (const Writer& w : writers()) {
            for (bool oldFileThere : {true, false}) {
                SCOPED_TRACE(std::string(c.name) + ", " + w.file +
                             (oldFileThere ? ", replacing" : ", new"));
                TempFolder folder;
                const Bytes oldBytes{'o', 'l', 'd'};
                if (oldFileThere) test::writeBytes(folder.file(w.file), oldBytes);
                const std::size_t descriptorsBefore = test::openDescriptorCount();

                FaultyFileOps ops(c.step, c.err);
                const auto error = w.write(folder.path(), ops);

                ASSERT_TRUE(error) << "failure reported as success";
                EXPECT_EQ(error->kind, c.kind) << error->describe();
                EXPECT_EQ(error->errnoValue, c.reportedErrno) << error->describe();
                EXPECT_EQ(error->path, folder.file(w.file));
                EXPECT_FALSE(hasTemporaryFile(folder));
                EXPECT_EQ(test::openDescriptorCount(), descriptorsBefore);
                if (c.step == Step::SyncFolder) {
                    // Renamed already: the new bytes, possibly not yet on the card.
                    EXPECT_EQ(test::readBytes(folder.file(w.file)), w.newBytes);
                } else if (oldFileThere) {
                    EXPECT_EQ(test::readBytes(folder.file(w.file)), oldBytes);
                } else {
                    EXPECT_EQ(folder.names(), std::vector<std::string>{});
                }
            }
        }
    }
}

// Something vanishing is a removed card only when the folder went with it.
TEST(SafeWriter, VanishingIsACardRemovalOnlyWithTheFolder) {
    struct Case {
        Step step;
        bool folderGone;
        Kind kind;
    };
    for (const Case& c : {Case{Step::Open, true, Kind::CardRemoved},
                          Case{Step::Write, true, Kind::CardRemoved},
                          Case{Step::ReadBack, true, Kind::CardRemoved},
                          Case{Step::Rename, true, Kind::CardRemoved},
                          Case{Step::Open, false, Kind::Other},
                          Case{Step::ReadBack, false, Kind::Other},
                          Case{Step::Rename, false, Kind::Other}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.step)) + (c.folderGone ? " gone" : ""));
        TempFolder root;
        const std::string card = root.file("card");
        std::filesystem::create_directory(card);
        FaultyFileOps ops(c.step, ENOENT);
        if (c.folderGone)
            ops.beforeFault = [&] { std::filesystem::rename(card, root.file("elsewhere")); };
        const auto error = writeMenuFile(card, menuWith(1), ops);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->kind, c.kind) << error->describe();
    }
}

}  // namespace
}  // namespace qm::core
