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

class FileSettingsStoreTest : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/qm-settings-XXXXXX";
        root_ = mkdtemp(pattern);
        path_ = (root_ / "quillmark" / "settings.ini").string();
    }
    void TearDown() override { fs::remove_all(root_); }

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
    EXPECT_TRUE(store.create());  // an existing file is kept
    EXPECT_EQ(store.readModel().value, 7u);
}

TEST_F(FileSettingsStoreTest, StoredTextsReadAsTheirLow16Bits) {
    struct Case {
        const char* stored;
        Status status;
        uint32_t value;
    };
    const Case cases[] = {
        {"3", Status::Found, 3},          {"65535", Status::Found, 65535},
        {"65537", Status::Found, 1},      {"-1", Status::Found, 0xFFFF},
        {" 12 ", Status::Found, 12},      {"abc", Status::Missing, 0},
        {"12x", Status::Missing, 0},      {"", Status::Missing, 0},
    };
    FileSettingsStore store(path_);
    for (const Case& c : cases) {
        writeFile(std::string("TvMode=") + c.stored + "\n");
        const auto read = store.readTvMode();
        EXPECT_EQ(read.status, c.status) << "stored \"" << c.stored << '"';
        EXPECT_EQ(read.value, c.value) << "stored \"" << c.stored << '"';
    }
}

TEST_F(FileSettingsStoreTest, WritesLandInTheFileAtOnceWithTheirLow16Bits) {
    FileSettingsStore store(path_);
    ASSERT_TRUE(store.writeLanguage(3));  // the folder is created on demand
    ASSERT_TRUE(store.writeModel(0x10005));
    ASSERT_TRUE(store.writeTvMode(0));
    ASSERT_TRUE(store.writeCompany());
    EXPECT_EQ(fileText(), "language=3\nmodel=5\nTvMode=0\nCompany=Quillmark Devices Co., Ltd\n");

    FileSettingsStore again(path_);
    EXPECT_EQ(again.readLanguage().value, 3u);
    EXPECT_EQ(again.readModel().value, 5u);
    EXPECT_EQ(again.readTvMode().status, Status::Found);
    EXPECT_TRUE(again.companyPresent());
    ASSERT_TRUE(again.writeModel(9));
    EXPECT_EQ(store.readModel().value, 9u);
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
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    writeFile("language=3\n");
    fs::permissions(path_, fs::perms::none);
    FileSettingsStore store(path_);
    EXPECT_EQ(store.readLanguage().status, Status::KeyUnavailable);
    EXPECT_FALSE(store.writeLanguage(4));
    fs::permissions(path_, fs::perms::owner_all);
    EXPECT_EQ(store.readLanguage().value, 3u);
}

}  // namespace
}  // namespace qm::wxui

// The store runs inside the program's wx application; give it the same surroundings.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    wxInitializer wx(argc, argv);
    if (!wx.IsOk()) return 1;
    return RUN_ALL_TESTS();
}
