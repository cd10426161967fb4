// The removable drives: a folder mapped as a removable drive (by tests/windows/volumes_test.sh
// under Wine, which names it in QM_CARD_DRIVE) is listed as a removable, writable volume and
// so as the memory card; the system drive is not.

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/SystemVolumes.h"

namespace qm::platform {
namespace {

TEST(SystemVolumesWindows, ARemovableDriveIsAMemoryCard) {
    const char* drive = std::getenv("QM_CARD_DRIVE");  // "Q:"
    if (drive == nullptr || *drive == '\0') GTEST_SKIP() << "no drive mapped for the test";
    const std::vector<app::Volume> volumes = SystemVolumes().volumes();

    const std::string root = std::string(drive) + "\\";
    const auto card = std::find_if(volumes.begin(), volumes.end(),
                                   [&](const app::Volume& v) { return v.mountPoint == root; });
    ASSERT_NE(card, volumes.end()) << "the mapped drive is not listed";
    EXPECT_TRUE(card->removable);
    EXPECT_TRUE(card->writable);
    EXPECT_EQ(app::memoryCards(volumes), std::vector<std::string>{root});
}

}  // namespace
}  // namespace qm::platform
