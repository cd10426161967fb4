// The settings file: where it lives, what reads back, and the failures it reports.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include <wx/init.h>

#include "wx/FileSettingsStore.h"

namespace qm::wxui {
namespace {

namespace fs = std::filesystem;
using Key = app::SettingsStore::Key;
using Status = app::SettingsStore::Status;

// Each test gets a fresh mkdtemp folder and a settings path inside a "quillmark" folder that does
// not exist yet, so creation on demand can be checked; TearDown removes the whole tree.
class FileSettingsStoreTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp rewrites the XXXXXX in place, so the pattern must be a writable array rather
        // than a string literal.
        char pattern[] = "/tmp/qm-settings-XXXXXX";
        root_ = mkdtemp(pattern);
        path_ = (root_ / "quillmark" / "settings.ini").string();
    }
    void TearDown() override { fs::remove_all(root_); }

    // Creates the parent folder when needed and replaces the file's whole contents.
    void writeFile(const std::string& text) {
        fs::create_directories(fs::path(path_).parent_path());
        std::ofstream(path_) << text;
    }
    // Returns the file's exact bytes so tests can compare what the store wrote character by
    // character.
    std::string fileText() const {
        std::ifstream in(path_);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path root_;
    std::string path_;
};

// An absolute XDG_CONFIG_HOME wins; a relative one counts as unset, so both later checks fall back
// to HOME/.config.
TEST_F(FileSettingsStoreTest, DefaultPathFollowsXdgConfigHomeElseHome) {
    const char* savedXdg = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = savedXdg ? savedXdg : "";
    setenv("XDG_CONFIG_HOME", "/x/cfg", 1);
    EXPECT_EQ(FileSettingsStore::defaultPath(), "/x/cfg/quillmark/settings.ini");
    setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: ignored, as XDG asks
    setenv("HOME", "/home/u", 1);
    EXPECT_EQ(FileSettingsStore::defaultPath(), "/home/u/.config/quillmark/settings.ini");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(FileSettingsStore::defaultPath(), "/home/u/.config/quillmark/settings.ini");
    if (savedXdg) setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
}

// Without a file, reads report KeyUnavailable rather than Missing; after create the empty file
// makes every key Missing.
TEST_F(FileSettingsStoreTest, NoFileIsUnavailableAndCreateMakesFolderAndEmptyFile) {
    FileSettingsStore store(path_);
    EXPECT_EQ(store.readLanguage().status, Status::KeyUnavailable);
    EXPECT_FALSE(store.companyPresent());
    ASSERT_TRUE(store.create());
    EXPECT_TRUE(fs::is_regular_file(path_));
    EXPECT_EQ(fs::file_size(path_), 0u);
    for (Key key : {Key::Language, Key::Model, Key::TvMode})
        EXPECT_EQ(store.read(key).status, Status::Missing);
    writeFile("model=7\n");
    FileSettingsStore later(path_);
    // create on an existing file keeps its contents, so model=7 still reads back.
    EXPECT_TRUE(later.create());  // an existing file is kept
    EXPECT_EQ(later.readModel().value, 7u);
}

// value is the parsed integer cut to its low 16 bits, whole is the full integer: 99999 is 0x1869F,
// whose low half 0x869F is 34463; 65537 gives 1 and -1 gives 0xFFFF.
TEST_F(FileSettingsStoreTest, StoredTextsReadAsTheirLow16Bits) {
    struct Case {
        const char* stored;
        Status status;
        uint32_t value;
        int64_t whole;
    };
    const Case cases[] = {
        {"3", Status::Found, 3, 3},          {"65535", Status::Found, 65535, 65535},
        {"65537", Status::Found, 1, 65537},  {"-1", Status::Found, 0xFFFF, -1},
        {"99999", Status::Found, 34463, 99999}, {" 12 ", Status::Found, 12, 12},
        {"abc", Status::Missing, 0, 0},      {"12x", Status::Missing, 0, 0},
        {"", Status::Missing, 0, 0},
    };
    for (const Case& c : cases) {
        // A new file and a new store per case, because a store parses its file only once.
        writeFile(std::string("TvMode=") + c.stored + "\n");
        FileSettingsStore store(path_);
        const auto read = store.readTvMode();
        EXPECT_EQ(read.status, c.status) << "stored \"" << c.stored << '"';
        EXPECT_EQ(read.value, c.value) << "stored \"" << c.stored << '"';
        EXPECT_EQ(read.whole, c.whole) << "stored \"" << c.stored << '"';
    }
}

// Each write reaches the file before it returns, keys appear in the order written, and 0x10005 is
// stored as 5.
TEST_F(FileSettingsStoreTest, WritesLandInTheFileAtOnceWithTheirLow16Bits) {
    FileSettingsStore store(path_);
    ASSERT_TRUE(store.writeLanguage(3));  // the folder is created on demand
    ASSERT_TRUE(store.writeModel(0x10005));
    ASSERT_TRUE(store.writeTvMode(0));
    ASSERT_TRUE(store.writeCompany());
    EXPECT_EQ(fileText(), "language=3\nmodel=5\nTvMode=0\nCompany=Quillmark Devices Co., Ltd\n");

    // A second store reads from disk, proving the values were written and not merely cached.
    FileSettingsStore again(path_);
    EXPECT_EQ(again.readLanguage().value, 3u);
    EXPECT_EQ(again.readModel().value, 5u);
    EXPECT_EQ(again.readTvMode().status, Status::Found);
    EXPECT_TRUE(again.companyPresent());
    // Rewriting one key leaves the other lines in place.
    ASSERT_TRUE(again.writeModel(9));
    EXPECT_EQ(FileSettingsStore(path_).readModel().value, 9u);
    EXPECT_NE(fileText().find("language=3\n"), std::string::npos);  // other values kept
}

// A regular file where the folder belongs makes create and every write return false, and reads
// report KeyUnavailable.
TEST_F(FileSettingsStoreTest, FailuresAreReportedNotShown) {
    // The folder cannot be made: a file stands where it should be.
    std::ofstream(root_ / "quillmark") << "not a folder";
    FileSettingsStore store(path_);
    EXPECT_FALSE(store.create());
    EXPECT_FALSE(store.writeLanguage(2));
    EXPECT_FALSE(store.writeCompany());
    EXPECT_EQ(store.readLanguage().status, Status::KeyUnavailable);
    EXPECT_FALSE(store.companyPresent());
}

TEST_F(FileSettingsStoreTest, AnUnreadableFileIsUnavailable) {
    // Root ignores permission bits, so the unreadable file could not be produced.
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    writeFile("language=3\n");
    // With no permissions the store can neither read nor write; after they are restored the file
    // still holds language=3, so the refused write left it untouched.
    fs::permissions(path_, fs::perms::none);
    FileSettingsStore store(path_);
    EXPECT_EQ(store.readLanguage().status, Status::KeyUnavailable);
    EXPECT_FALSE(store.writeLanguage(4));
    fs::permissions(path_, fs::perms::owner_all);
    EXPECT_EQ(FileSettingsStore(path_).readLanguage().value, 3u);
}

// A link is written through: the link stays, its target gets the value.
TEST_F(FileSettingsStoreTest, ASymbolicLinkIsWrittenThroughToItsTarget) {
    // links are created in the quillmark folder in order; an "ABS/" prefix stands for an absolute
    // path under root_.
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links;  // link -> what it points to
        std::string target;  // relative to root_
        bool targetExists;
    };
    const Case cases[] = {
        {"relative", {{"settings.ini", "../real.ini"}}, "real.ini", true},
        {"absolute", {{"settings.ini", "ABS/real.ini"}}, "real.ini", true},
        {"chain", {{"settings.ini", "one.ini"}, {"one.ini", "../real.ini"}}, "real.ini", true},
        {"target not there yet", {{"settings.ini", "../real.ini"}}, "real.ini", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty tree so links left by the previous case cannot interfere.
        fs::remove_all(root_);
        fs::create_directories(root_ / "quillmark");
        if (c.targetExists) std::ofstream(root_ / c.target) << "language=3\nmodel=2\n";
        for (auto [link, to] : c.links) {
            // The absolute form can only be built here, because root_ is known only at run time.
            if (to.starts_with("ABS/")) to = (root_ / to.substr(4)).string();
            fs::create_symlink(to, root_ / "quillmark" / link);
        }
        FileSettingsStore store(path_);
        // When the target does not exist yet, only the write is checked: it must create the target
        // through the link.
        if (c.targetExists) {
            EXPECT_EQ(store.readLanguage().value, 3u);
        }
        ASSERT_TRUE(store.writeLanguage(4));
        // Every link must still be a symbolic link after the write, not replaced by a regular
        // file.
        for (const auto& [link, to] : c.links)
            EXPECT_TRUE(fs::is_symlink(root_ / "quillmark" / link)) << link;
        std::ifstream in(root_ / c.target);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_NE(text.str().find("language=4\n"), std::string::npos) << text.str();
        EXPECT_EQ(FileSettingsStore(path_).readLanguage().value, 4u);
    }
}

// The user's read-only mark is respected: values are taken, nothing is written.
TEST_F(FileSettingsStoreTest, AReadOnlyFileIsReadButNeverWritten) {
    writeFile("language=5\nTvMode=99999\n");
    // Owner and group may read, nobody may write.
    fs::permissions(path_, fs::perms::owner_read | fs::perms::group_read);
    const auto before = fs::last_write_time(path_);
    FileSettingsStore store(path_);
    EXPECT_EQ(store.readLanguage().value, 5u);
    EXPECT_EQ(store.readModel().status, Status::Missing);
    // Either create or the write must fail, so no value lands in a read-only file.
    EXPECT_FALSE(store.create() && store.writeModel(1));
    EXPECT_FALSE(store.writeTvMode(0));
    EXPECT_FALSE(store.writeCompany());
    EXPECT_EQ(fileText(), "language=5\nTvMode=99999\n");
    // Unchanged text and modification time show the file was not rewritten, not even with
    // identical bytes.
    EXPECT_EQ(fs::last_write_time(path_), before);
    EXPECT_TRUE(fs::is_regular_file(path_));
}

// The file is parsed once; one over 1 MB is not parsed at all: defaults, no write, one line
// on stderr.
TEST_F(FileSettingsStoreTest, ParsedOnceAndRefusedWhenOverOneMegabyte) {
    struct Case {
        std::size_t size;
        bool parsed;
    };
    // Exactly kMaxFileSize bytes are parsed; one byte more and a far larger file are refused.
    for (const Case& c : {Case{FileSettingsStore::kMaxFileSize, true},
                          Case{FileSettingsStore::kMaxFileSize + 1, false},
                          Case{20 * FileSettingsStore::kMaxFileSize, false}}) {
        SCOPED_TRACE(c.size);
        std::string text = "language=6\nmodel=3\n";
        // The two entries take 19 bytes, and the comment line adds 1 + (size − 21) + 1, so the
        // file is exactly c.size bytes long.
        text += "#" + std::string(c.size - text.size() - 2, 'x') + "\n";
        writeFile(text);
        ASSERT_EQ(fs::file_size(path_), c.size);
        // stderr is captured around construction, both reads and the write, since any of them may
        // be the first to open the file.
        testing::internal::CaptureStderr();
        FileSettingsStore store(path_);
        const auto language = store.readLanguage();
        const auto model = store.readModel();
        const bool wrote = store.writeTvMode(0);
        const std::string err = testing::internal::GetCapturedStderr();
        if (c.parsed) {
            EXPECT_EQ(language.status, Status::Found);
            EXPECT_EQ(language.value, 6u);
            EXPECT_EQ(model.value, 3u);
            EXPECT_TRUE(wrote);
            EXPECT_EQ(err, "");
        } else {
            EXPECT_EQ(language.status, Status::Missing);
            EXPECT_EQ(model.status, Status::Missing);
            EXPECT_FALSE(wrote);
            EXPECT_FALSE(store.writeCompany());
            EXPECT_FALSE(store.companyPresent());
            EXPECT_EQ(fileText(), text);
            // The refusal is reported once, as exactly this line.
            EXPECT_EQ(err, "quillmark-setup: the settings file " + path_ +
                               " is larger than 1 MB; using the defaults and leaving it "
                               "unchanged\n");
        }
    }
    // Once parsed, later changes on disk are not read again.
    writeFile("language=7\n");
    // This store reads 7 and keeps returning 7 after the file changes to 8, so the file is parsed
    // only on first use.
    FileSettingsStore store(path_);
    EXPECT_EQ(store.readLanguage().value, 7u);
    writeFile("language=8\n");
    EXPECT_EQ(store.readLanguage().value, 7u);
}

}  // namespace
}  // namespace qm::wxui

// The store runs inside the program's wx application; give it the same surroundings.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Sets up wxWidgets without an event loop; if that fails, main returns 1 before any test runs.
    wxInitializer wx(argc, argv);
    if (!wx.IsOk()) return 1;
    return RUN_ALL_TESTS();
}
