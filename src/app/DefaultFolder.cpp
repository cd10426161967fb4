/*
 * Chooses the default folder per platform: a fixed drive root on Windows, elsewhere the first
 * non-empty home directory found.
 */
#include "app/DefaultFolder.h"

#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#endif

namespace qm::app {

std::string defaultFolder() {
#ifdef _WIN32
    return "C:\\";
#else
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    // Reached only when HOME is unset or empty; an empty pw_dir also falls through to the root.
    if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr &&
                                               *pw->pw_dir != '\0')
        return pw->pw_dir;
    return "/";
#endif
}

}  // namespace qm::app
