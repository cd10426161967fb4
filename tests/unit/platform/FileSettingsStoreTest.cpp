// The settings file: where it lives, what reads back, what is written, what is left alone,
// and the failures it reports.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "app/StartUp.h"
#include "app/SystemLanguage.h"
#include "platform/FileSettingsStore.h"

namespace qm::platform {
namespace {

namespace fs = std::filesystem;
using Key = app::SettingsStore::Key;
using Status = app::SettingsStore::Status;

// Reads the whole file in binary mode, so carriage returns and other raw bytes come back
// unchanged. A file that cannot be opened gives an empty string.
std::string textOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every entry below `root`, relative to it: what a run left behind.
std::set<std::string> entriesBelow(const fs::path& root) {
    // The recursive iterator does not follow links to folders by default, so a link counts as one
    // entry and a loop of links is not walked. The root must exist, or the iteration throws.
    std::set<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(root))
        out.insert(e.path().lexically_relative(root).string());
    return out;
}

class FileSettingsStoreTest : public testing::Test {
  protected:
    // mkdtemp replaces the XXXXXX in the buffer with a unique name and creates that folder, so
    // every test gets a fresh root. The quillmark folder under it is not made here, so each test
    // starts with nothing at the settings place.
    void SetUp() override {
        char pattern[] = "/tmp/qm-settings-XXXXXX";
        root_ = mkdtemp(pattern);
        path_ = (root_ / "quillmark" / "settings.ini").string();
    }
    // remove_all deletes links without following them, so only entries below root_ are removed.
    void TearDown() override { fs::remove_all(root_); }

    // Creates the quillmark folder first, since SetUp leaves it absent, then truncates the file
    // and writes the text.
    void writeFile(const std::string& text) {
        fs::create_directories(fs::path(path_).parent_path());
        std::ofstream(path_) << text;
    }
    std::string fileText() const {
        std::ifstream in(path_);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path root_;
    std::string path_;
};

// A relative XDG_CONFIG_HOME falls back to HOME/.config, exactly as when the variable is unset.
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
    // The earlier value is restored only when there was one; if none was set, the unsetenv above
    // already leaves the variable as it was.
    if (savedXdg) setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
}

// When no file exists, a read reports KeyUnavailable. Once create has made an empty file, each key
// reads as Missing, which means the file exists but lacks the key.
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
    // A new store is needed to see the written line, because a store parses the file only once.
    FileSettingsStore later(path_);
    EXPECT_TRUE(later.create());  // an existing file is kept
    EXPECT_EQ(later.readModel().value, 7u);
}

// A number outside its key's range is damage: missing, never wrapped into range.
TEST_F(FileSettingsStoreTest, StoredNumbersOutsideTheirRangeAreMissing) {
    struct Case {
        Key key;
        const char* stored;
        std::optional<int64_t> found;
    };
    // The ranges shown are Language 1 to 13, Model 1 to 17 and TvMode 0 to 255. Cut to 16 bits,
    // 65539 (65536+3), -65533, 65552 (65536+16) and 65537 would all land inside their range, and
    // 4294967312 (2^32+16) would be 16 if cut to 32 bits. These cases therefore catch wrapping. A
    // leading plus and surrounding spaces are accepted, while trailing letters, non-numbers and
    // empty values are not.
    const Case cases[] = {
        {Key::Language, "1", 1},      {Key::Language, "13", 13},
        {Key::Language, "0", {}},     {Key::Language, "14", {}},
        {Key::Language, "65539", {}}, {Key::Language, "-65533", {}},
        {Key::Model, "1", 1},         {Key::Model, "17", 17},
        {Key::Model, "0", {}},        {Key::Model, "18", {}},
        {Key::Model, "65552", {}},    {Key::Model, "4294967312", {}},
        {Key::TvMode, "0", 0},        {Key::TvMode, "255", 255},
        {Key::TvMode, "+7", 7},       {Key::TvMode, " 12 ", 12},
        {Key::TvMode, "-1", {}},      {Key::TvMode, "256", {}},
        {Key::TvMode, "65537", {}},   {Key::TvMode, "99999999999999999999999", {}},
        {Key::TvMode, "abc", {}},     {Key::TvMode, "12x", {}},
        {Key::TvMode, "", {}},
    };
    // Indexed by the numeric value of the Key, so this array relies on Language, Model and TvMode
    // being 0, 1 and 2 in that order.
    const char* names[] = {"language", "model", "TvMode"};
    for (const Case& c : cases) {
        const std::string line = std::string(names[static_cast<int>(c.key)]) + "=" + c.stored;
        SCOPED_TRACE(line);
        writeFile(line + "\n");
        // A fresh store is made for each case because a store parses the file once.
        const auto read = FileSettingsStore(path_).read(c.key);
        if (c.found) {
            EXPECT_EQ(read.status, Status::Found);
            // whole holds the full parsed number and value its unsigned 32-bit form; a found value
            // must match in both.
            EXPECT_EQ(read.whole, *c.found);
            EXPECT_EQ(read.value, static_cast<uint32_t>(*c.found));
        } else {
            EXPECT_EQ(read.status, Status::Missing);
        }
    }
}

// Damaged contents start the program's store on its defaults for what is damaged and on the
// stored values for the rest, and what start-up writes back is clean.
TEST_F(FileSettingsStoreTest, DamagedContentsStartOnDefaultsAndAreMendedByStartUp) {
    using namespace std::string_literals;
    const std::string company = "Company=Quillmark Devices Co., Ltd\n";
    struct Case {
        const char* name;
        std::string stored;
        int language, model, tvMode;
        std::string after;  // the file once start-up ran
    };
    // On an English system, a damaged language gives index 2, a damaged model 1 and a damaged
    // TvMode 0. Start-up rewrites a damaged model or TvMode line but keeps a damaged language line
    // as stored, and it appends the company line when that is missing. Lines it cannot read as a
    // key, an editor's BOM, CRLF and quotes are kept verbatim. In the binary case the file is
    // rebuilt from only the three keys and the company line. Keys after a [group] heading are not
    // read, and the mended lines go before that group.
    const Case cases[] = {
        {"an empty key", "=5\nlanguage=4\nmodel=3\nTvMode=7\n" + company, 4, 3, 7,
         "=5\nlanguage=4\nmodel=3\nTvMode=7\n" + company},
        {"no '='", "language 9\nlanguage=4\nmodel=3\nTvMode=7\n" + company, 4, 3, 7,
         "language 9\nlanguage=4\nmodel=3\nTvMode=7\n" + company},
        {"65539 and its kind", "language=65539\nmodel=65552\nTvMode=65537\n" + company, 2, 1, 0,
         "language=65539\nmodel=1\nTvMode=0\n" + company},
        {"huge and negative", "language=99999999999999999999\nmodel=-3\nTvMode=-1\n", 2, 1, 0,
         "language=99999999999999999999\nmodel=1\nTvMode=0\n" + company},
        {"model 0 and language 14", "language=14\nmodel=0\nTvMode=2\n" + company, 2, 1, 2,
         "language=14\nmodel=1\nTvMode=2\n" + company},
        {"not numbers", "language=de\nmodel=\nTvMode=PAL\n" + company, 2, 1, 0,
         "language=de\nmodel=1\nTvMode=0\n" + company},
        {"binary",
         "\x7f"
         "ELF\0\x01\x02\nTvMode=3\n\xff\xfe\x00model=9\nlanguage=5\n\x1b\x00"s,
         5, 1, 3, "language=5\nmodel=1\nTvMode=3\n" + company},
        {"as an editor may leave it",
         "\xEF\xBB\xBFlanguage = \"4\"\r\nmodel=3 \r\n\tTvMode=2\r\n" + company, 4, 3, 2,
         "\xEF\xBB\xBFlanguage = \"4\"\r\nmodel=3 \r\n\tTvMode=2\r\n" + company},
        {"keys in a group are not ours", "language=4\n[other]\nmodel=9\nTvMode=9\n", 4, 1, 0,
         "language=4\nmodel=1\nTvMode=0\n" + company + "[other]\nmodel=9\nTvMode=9\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // writeFile truncates, so each case starts from its own text while the folder stays
        // between cases.
        writeFile(c.stored);
        FileSettingsStore store(path_);
        const app::AppState s = app::startUp(store, app::kLangIdEnglish);
        EXPECT_EQ(s.languageIndex, c.language);
        EXPECT_EQ(s.modelIndex, c.model);
        EXPECT_EQ(s.tvMode, c.tvMode);
        EXPECT_EQ(fileText(), c.after);
        // Damaged contents in a regular file never count as a blocked place.
        EXPECT_EQ(store.blockedPlace(), "");
        // Only the folder and the file remain, so start-up leaves no temporary or extra file
        // behind.
        EXPECT_EQ(entriesBelow(root_),
                  (std::set<std::string>{"quillmark", "quillmark/settings.ini"}));
    }
}

// What is at the settings place decides what is read, what is written and what is left:
// only a regular file (or nothing yet) is ever written, through links; anything else is left
// alone, the program runs on its defaults and says once where its settings cannot be saved.
TEST_F(FileSettingsStoreTest, OnlyARegularFileAtTheSettingsPlaceIsEverWritten) {
    const std::string stored = "language=4\nmodel=3\nTvMode=1\nCompany=C\n";
    const std::string path = path_;
    const fs::path root = root_;
    auto file = [&](const fs::path& p) { std::ofstream(p) << stored; };
    // The link is always made at the settings place. A relative target resolves from the quillmark
    // folder, so "../real" names root_/real.
    auto link = [&](const fs::path& to) { fs::create_symlink(to, path); };
    auto fifo = [&](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); };
    struct Case {
        const char* name;
        std::function<void()> make;   // puts it at the place (root_/quillmark exists)
        int language, model, tvMode;  // after start-up on an English system
        bool blocked;                 // left alone, and said so
        bool written;                 // choosing language 5 was saved
        const char* settingsFile;     // where the settings are, relative to root_ (or none)
        std::string after;            // its text afterwards
        std::set<std::string> left;   // every entry below root_ afterwards
    };
    const std::set<std::string> placeOnly{"quillmark", "quillmark/settings.ini"};
    const std::set<std::string> withReal{"quillmark", "quillmark/settings.ini", "real"};
    const std::set<std::string> withOther{"quillmark", "quillmark/settings.ini",
                                          "quillmark/other.ini"};
    // This is what start-up followed by writeLanguage(5) leaves in a newly made file: the defaults
    // with the language replaced by 5.
    const std::string fresh = "language=5\nmodel=1\nTvMode=0\nCompany=Quillmark Devices Co., Ltd\n";
    // This is the stored text with only its language changed to 5, as expected when the existing
    // file is readable and writable.
    const std::string changed = "language=5\nmodel=3\nTvMode=1\nCompany=C\n";
    std::vector<Case> cases = {
        {"a regular file", [&] { file(path); }, 4, 3, 1, false, true, "quillmark/settings.ini",
         changed, placeOnly},
        {"a link to a regular file",
         [&] {
             file(root / "real");
             link("../real");
         },
         4, 3, 1, false, true, "real", changed, withReal},
        {"a dangling link", [&] { link(root / "real"); }, 2, 1, 0, false, true, "real", fresh,
         withReal},
        {"nothing yet", [] {}, 2, 1, 0, false, true, "quillmark/settings.ini", fresh, placeOnly},
        {"a read-only file",
         [&] {
             file(path);
             // Only the owner's read bit is left, so start-up takes the values but the write of
             // language 5 is refused without the place counting as blocked.
             fs::permissions(path, fs::perms::owner_read);
         },
         4, 3, 1, false, false, "quillmark/settings.ini", stored, placeOnly},
        {"a link to a FIFO",
         [&] {
             fifo(root / "real");
             link(root / "real");
         },
         2, 1, 1, true, false, nullptr, "", withReal},
        {"a FIFO", [&] { fifo(path); }, 2, 1, 1, true, false, nullptr, "", placeOnly},
        {"a folder", [&] { fs::create_directory(path); }, 2, 1, 1, true, false, nullptr, "",
         placeOnly},
        {"a link to a folder",
         [&] {
             fs::create_directory(root / "real");
             link("../real");
         },
         2, 1, 1, true, false, nullptr, "", withReal},
        {"a socket",
         [&] {
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un a{};
             a.sun_family = AF_UNIX;
             ASSERT_LT(path.size(), sizeof a.sun_path);
             std::memcpy(a.sun_path, path.c_str(), path.size() + 1);
             // Binding a Unix socket creates a socket entry at the settings path, and closing the
             // descriptor leaves that entry in place. sun_path has a fixed size, so the path must
             // fit along with its terminator, as checked above.
             ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
             ::close(fd);
         },
         2, 1, 1, true, false, nullptr, "", placeOnly},
        {"a loop of links",
         [&] {
             // The settings link and other.ini point at each other, so resolving them never
             // reaches a file.
             link("other.ini");
             fs::create_symlink("settings.ini", root / "quillmark/other.ini");
         },
         2, 1, 1, true, false, nullptr, "", withOther},
    };
    // A device node made here, with the null device's numbers (nothing real is reached), where
    // the system lets this test make one.
    const fs::path probe = root / "probe";
    // Making a character device usually needs privilege. The probe is tried once and removed, and
    // the device case is added only where the probe succeeded.
    if (::mknod(probe.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
        fs::remove(probe);
        cases.push_back(
            {"a link to a device",
             [&] {
                 ASSERT_EQ(::mknod((root / "real").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
                 link(root / "real");
             },
             2, 1, 1, true, false, nullptr, "", withReal});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty root that holds only the quillmark folder, so one case's
        // leftovers cannot affect the next.
        fs::remove_all(root_);
        fs::create_directories(root_ / "quillmark");
        c.make();
        // symlink_status records the kind of the entry itself, not its target, so a link must
        // still be a link afterwards. An absent entry records not_found.
        const auto kindBefore = fs::symlink_status(root_ / "real").type();
        const auto placeBefore = fs::symlink_status(path_).type();

        // Standard error is captured across both start-up and the later write, so the blocked
        // message must appear exactly once for the two together, and nothing at all otherwise.
        testing::internal::CaptureStderr();
        FileSettingsStore store(path_);
        const app::AppState s = app::startUp(store, app::kLangIdEnglish);
        // The write comes after start-up, so in blocked cases a later attempt to save must fail
        // too, not only the mending.
        const bool wrote = store.writeLanguage(5);
        const std::string err = testing::internal::GetCapturedStderr();

        EXPECT_EQ(s.languageIndex, c.language);
        EXPECT_EQ(s.modelIndex, c.model);
        EXPECT_EQ(s.tvMode, c.tvMode);
        EXPECT_EQ(!store.blockedPlace().empty(), c.blocked);
        if (c.blocked) {
            // The message must name the settings path, though it may carry more text than the
            // path.
            EXPECT_NE(store.blockedPlace().find(path_), std::string::npos) << store.blockedPlace();
            EXPECT_EQ(err,
                      "quillmark-setup: the settings cannot be saved: " + store.blockedPlace() +
                          " is not a regular file; using the defaults and leaving it alone\n");
        } else {
            EXPECT_EQ(err, "");
        }
        EXPECT_EQ(wrote, c.written);
        // Blocked cases have no settings file to check, since nothing may be written there.
        if (c.settingsFile) {
            EXPECT_TRUE(fs::is_regular_file(root_ / c.settingsFile));
            EXPECT_EQ(textOf(root_ / c.settingsFile), c.after);
        }
        // Nothing else was made, and what was in the way is still what it was.
        EXPECT_EQ(entriesBelow(root_), c.left);
        if (c.blocked) {
            EXPECT_EQ(fs::symlink_status(root_ / "real").type(), kindBefore);
            EXPECT_EQ(fs::symlink_status(path_).type(), placeBefore);
        }
    }
}

// 0x10005 is 65541, and it is stored as model=5: only the low 16 bits are written. Each write
// lands in the file at once, in the order language, model, TvMode and company.
TEST_F(FileSettingsStoreTest, WritesLandInTheFileAtOnceWithTheirLow16Bits) {
    FileSettingsStore store(path_);
    ASSERT_TRUE(store.writeLanguage(3));  // the folder is created on demand
    ASSERT_TRUE(store.writeModel(0x10005));
    ASSERT_TRUE(store.writeTvMode(0));
    ASSERT_TRUE(store.writeCompany());
    EXPECT_EQ(fileText(), "language=3\nmodel=5\nTvMode=0\nCompany=Quillmark Devices Co., Ltd\n");

    // A second store reads the written values back. Rewriting one key must keep the others, as the
    // check on the last line shows.
    FileSettingsStore again(path_);
    EXPECT_EQ(again.readLanguage().value, 3u);
    EXPECT_EQ(again.readModel().value, 5u);
    EXPECT_EQ(again.readTvMode().status, Status::Found);
    EXPECT_TRUE(again.companyPresent());
    ASSERT_TRUE(again.writeModel(9));
    EXPECT_EQ(FileSettingsStore(path_).readModel().value, 9u);
    EXPECT_NE(fileText().find("language=3\n"), std::string::npos);  // other values kept
}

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
    // Root bypasses permission checks, so there the file would be readable and the test would
    // prove nothing.
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    writeFile("language=3\n");
    // With no permission bits the file exists but cannot be opened. Reading treats it as
    // unavailable, and writing is refused rather than replacing the file.
    fs::permissions(path_, fs::perms::none);
    FileSettingsStore store(path_);
    EXPECT_EQ(store.readLanguage().status, Status::KeyUnavailable);
    EXPECT_FALSE(store.writeLanguage(4));
    // Restoring the owner's bits shows that the refused write left language=3 in place.
    fs::permissions(path_, fs::perms::owner_all);
    EXPECT_EQ(FileSettingsStore(path_).readLanguage().value, 3u);
}

// A link is written through: the link stays, its target gets the value.
TEST_F(FileSettingsStoreTest, ASymbolicLinkIsWrittenThroughToItsTarget) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links;  // link -> what it points to
        std::string target;                                      // relative to root_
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
        fs::remove_all(root_);
        fs::create_directories(root_ / "quillmark");
        if (c.targetExists) std::ofstream(root_ / c.target) << "language=3\nmodel=2\n";
        // Links are made inside the quillmark folder, so relative targets resolve from there. In
        // the chain case, settings.ini points to one.ini, which points to ../real.ini.
        for (auto [link, to] : c.links) {
            // The ABS/ prefix is replaced with root_'s absolute path, because root_ is only known
            // at run time.
            if (to.starts_with("ABS/")) to = (root_ / to.substr(4)).string();
            fs::create_symlink(to, root_ / "quillmark" / link);
        }
        FileSettingsStore store(path_);
        // When the target does not exist yet, nothing can be read, and the write must create the
        // file at the end of the link.
        if (c.targetExists) {
            EXPECT_EQ(store.readLanguage().value, 3u);
        }
        ASSERT_TRUE(store.writeLanguage(4));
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
    // No write bit is left for anyone, so the file can be read but every write must fail.
    fs::permissions(path_, fs::perms::owner_read | fs::perms::group_read);
    const auto before = fs::last_write_time(path_);
    FileSettingsStore store(path_);
    EXPECT_EQ(store.readLanguage().value, 5u);
    EXPECT_EQ(store.readModel().status, Status::Missing);
    // create may succeed, since it keeps an existing file, so the && makes the check depend on the
    // write that follows it failing.
    EXPECT_FALSE(store.create() && store.writeModel(1));
    EXPECT_FALSE(store.writeTvMode(0));
    EXPECT_FALSE(store.writeCompany());
    EXPECT_EQ(fileText(), "language=5\nTvMode=99999\n");
    // An unchanged modification time shows the file was not rewritten, not even with identical
    // text.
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
    // The sizes tested are the limit itself, one byte over it, and twenty times the limit.
    for (const Case& c : {Case{FileSettingsStore::kMaxFileSize, true},
                          Case{FileSettingsStore::kMaxFileSize + 1, false},
                          Case{20 * FileSettingsStore::kMaxFileSize, false}}) {
        SCOPED_TRACE(c.size);
        std::string text = "language=6\nmodel=3\n";
        // Builds a file of exactly c.size bytes. The two key lines are 19 bytes, and the '#' and
        // final newline account for the -2, so the filler is c.size - 21 bytes.
        text += "#" + std::string(c.size - text.size() - 2, 'x') + "\n";
        writeFile(text);
        ASSERT_EQ(fs::file_size(path_), c.size);
        testing::internal::CaptureStderr();
        FileSettingsStore store(path_);
        const auto language = store.readLanguage();
        const auto model = store.readModel();
        // TvMode is written only when the file was parsed. An oversized file is left untouched,
        // and the write reports failure.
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
            EXPECT_EQ(err, "quillmark-setup: the settings file " + path_ +
                               " is larger than 1 MB; using the defaults and leaving it "
                               "unchanged\n");
        }
    }
    // Once parsed, later changes on disk are not read again.
    writeFile("language=7\n");
    FileSettingsStore store(path_);
    EXPECT_EQ(store.readLanguage().value, 7u);
    writeFile("language=8\n");
    EXPECT_EQ(store.readLanguage().value, 7u);
}

}  // namespace
}  // namespace qm::platform
