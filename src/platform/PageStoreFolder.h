#pragma once
// The folder that holds the settings pages' files (FilePageStore): the program's settings folder,
// beside settings.ini here, the user's application-data folder on Windows. One small file per
// platform (PageStoreFolderPosix.cpp, PageStoreFolderWindows.cpp).

#include <string>

namespace qm::platform {

// Empty when the system names no such folder; the pages then keep nothing.
std::string pageStoreFolder();

}  // namespace qm::platform
