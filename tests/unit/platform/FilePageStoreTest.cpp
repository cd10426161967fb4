// The settings pages' files: saved and read back whole, by the settings file's rules about
// what is at their place, and no partial file after a failed write.

#include "platform/FilePageStore.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "../core/TempFolder.h"

namespace qm::platform {
namespace {

namespace fs = std::filesystem;
using core::test::TempFolder;

std::string textOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// The folder is made at the first save; a link to a regular file (or to nothing yet) is
// written through, the link kept.
TEST(FilePageStoreTest, SavesAndLoadsThroughItsFolderAndLinksToFiles) {
    TempFolder root;
    const fs::path folder = fs::path(root.path()) / "config" / "quillmark";
    FilePageStore store(folder.string());
    std::string error;
    EXPECT_EQ(store.load("model5-menu.toml"), std::nullopt);
    ASSERT_TRUE(store.save("model5-menu.toml", "model = 5\n", error)) << error;
    EXPECT_EQ(store.load("model5-menu.toml"), "model = 5\n");
    ASSERT_TRUE(store.save("model5-menu.toml", "model = 5\nfolder = \"/x\"\n", error)) << error;
    EXPECT_EQ(textOf(folder / "model5-menu.toml"), "model = 5\nfolder = \"/x\"\n");

#ifndef _WIN32  // links a user can make on Windows are a privilege; not tried there
    writeText(fs::path(root.path()) / "elsewhere.toml", "old");
    fs::create_symlink(fs::path(root.path()) / "elsewhere.toml", folder / "model4-setup.toml");
    fs::create_symlink("not-yet.toml", folder / "model4-smtp.toml");
    EXPECT_EQ(store.load("model4-setup.toml"), "old");
    ASSERT_TRUE(store.save("model4-setup.toml", "new", error)) << error;
    ASSERT_TRUE(store.save("model4-smtp.toml", "made", error)) << error;
    EXPECT_TRUE(fs::is_symlink(folder / "model4-setup.toml"));
    EXPECT_EQ(textOf(fs::path(root.path()) / "elsewhere.toml"), "new");
    EXPECT_TRUE(fs::is_symlink(folder / "model4-smtp.toml"));
    EXPECT_EQ(textOf(folder / "not-yet.toml"), "made");
#endif
}

// Anything but a regular file at the place is neither read nor written, and says why.
TEST(FilePageStoreTest, LeavesAloneWhatIsNoRegularFile) {
    TempFolder root;
    const fs::path folder(root.path());
    const fs::path place = folder / "model1-menu.toml";
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"folder", [&] { fs::create_directory(place); }},
#ifndef _WIN32
        {"fifo", [&] { ASSERT_EQ(::mkfifo(place.c_str(), 0644), 0); }},
        {"link to a folder", [&] { fs::create_symlink(folder / "sub", place); fs::create_directory(folder / "sub"); }},
        {"loop of links", [&] { fs::create_symlink(place, place); }},
#endif
    };
    for (const auto& [name, make] : cases) {
        fs::remove_all(place);
        fs::remove_all(folder / "sub");
        make();
        const auto before = fs::symlink_status(place).type();
        FilePageStore store(folder.string());
        std::string error;
        EXPECT_EQ(store.load("model1-menu.toml"), std::nullopt) << name;
        EXPECT_FALSE(store.save("model1-menu.toml", "model = 1\n", error)) << name;
        EXPECT_FALSE(error.empty()) << name;
        EXPECT_EQ(fs::symlink_status(place).type(), before) << name;
    }
}

// A file over the limit is not read; a file the user made read-only is not written; a failed
// write leaves the earlier file and nothing else; a name is one file in the folder.
TEST(FilePageStoreTest, RefusesOversizedReadOnlyAndForeignPlaces) {
    TempFolder root;
    const fs::path folder(root.path());
    FilePageStore store(folder.string());
    std::string error;

    writeText(folder / "big.toml", std::string(FilePageStore::kMaxFileSize + 1, '#'));
    EXPECT_EQ(store.load("big.toml"), std::nullopt);

    writeText(folder / "kept.toml", "model = 5\n");
    fs::permissions(folder / "kept.toml", fs::perms::owner_read);
    EXPECT_FALSE(store.save("kept.toml", "model = 6\n", error));
    EXPECT_EQ(textOf(folder / "kept.toml"), "model = 5\n");
    EXPECT_EQ(root.names(), (std::vector<std::string>{"big.toml", "kept.toml"}));

    EXPECT_FALSE(store.save("../escape.toml", "x", error));
    EXPECT_EQ(store.load("../big.toml"), std::nullopt);
    EXPECT_FALSE(FilePageStore("").save("model5-menu.toml", "x", error));
    fs::permissions(folder / "kept.toml", fs::perms::owner_all);  // so the folder goes
}

}  // namespace
}  // namespace qm::platform
