// What a page says after writing its card file: every outcome of the writer, as the user and
// the command line see it.

#include <gtest/gtest.h>

#include <cerrno>

#include "app/WriteErrorMessage.h"
#include "ui/ScriptedHost.h"

namespace qm::app {
namespace {

using Kind = core::WriteError::Kind;
using Outcome = core::WriteResult::Outcome;

// Each case feeds one writer result to reportWrite for the menu card file in /media/card. It
// checks the return value, the path reported as written, the single message, and whether that
// message was also a warning.
TEST(WriteReport, EachOutcomeIsToldAsItHappened) {
    const std::string path = "/media/card/menu.dat";
    struct Case {
        const char* name;
        core::WriteResult result;
        int language;
        bool written;         // reported to the host as a file the page wrote
        std::string message;  // the one message shown
        bool warning;         // shown as a warning that goes with the success
    };
    // Unconfirmed means the folder sync failed after the rename, so the file counts as written but
    // the message is also a warning. Failed results name the path and a reason chosen by the error
    // kind; Other adds the system text for the errno.
    const Case cases[] = {
        {"written",
         {Outcome::Written, {}},
         2,
         true,
         "Camera menu configuration file is generated",
         false},
        {"the folder sync failed after the rename",
         {Outcome::Unconfirmed, {Kind::CardRemoved, path, EIO, "sync folder"}},
         2,
         true,
         path + " has been written, but the card did not confirm it; remove the card safely "
                "before unplugging it",
         true},
        {"the same in Chinese",
         {Outcome::Unconfirmed, {Kind::CardFull, path, ENOSPC, "sync folder"}},
         1,
         true,
         path + " 已写入，但存储卡未确认写入；拔出存储卡前请先安全移除",
         true},
        {"a read-only file",
         core::WriteResult::failed({Kind::ReadOnlyFile, path, EACCES, "check target"}), 2, false,
         "Cannot write " + path + ": the file is marked read-only", false},
        {"a folder without rights",
         core::WriteResult::failed({Kind::NoPermission, path, EACCES, "open"}), 2, false,
         "Cannot write " + path + ": no permission to write to this folder", false},
        {"a card gone", core::WriteResult::failed({Kind::CardRemoved, path, ENOENT, "rename"}), 2,
         false, "Cannot write " + path + ": the card was removed or cannot be reached", false},
        {"something else", core::WriteResult::failed({Kind::Other, path, EBUSY, "rename"}), 2,
         false, "Cannot write " + path + ": the write failed (Device or resource busy)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::ScriptedHost host;
        // The path is built from folder and kind: "/media/card" with Menu gives
        // "/media/card/menu.dat". Language 1 gives the Chinese text, 2 the English.
        const bool inPlace = reportWrite(host, c.result, "/media/card", core::CardFileKind::Menu,
                                         lang::msg::kCameraFileGenerated, c.language);
        // True only when the file is in place, that is Written or Unconfirmed.
        EXPECT_EQ(inPlace, c.written);
        EXPECT_EQ(host.written, c.written ? std::vector<std::string>{"/media/card/menu.dat"}
                                          : std::vector<std::string>{});
        EXPECT_EQ(host.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(host.warnings,
                  c.warning ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace qm::app
