#pragma once
// The settings pages' files (app::PageStore) in a folder of their own, by the settings file's
// rules: only a regular file is read or written; a symbolic link is followed to its target when
// that is a regular file or not there yet (the target is written, the link stays); anything
// else at that place (a folder, a device, a FIFO, a link to one of those, a loop of links) is
// left alone. A file over kMaxFileSize is not read. Writes go through the safe writer, so a
// failed one leaves the earlier file as it was and no partial file behind; a file the user made
// read-only is never written. No toolkit and no system call of its own: it works wherever
// std::filesystem and the core's file operations do.

#include <cstdint>
#include <string>

#include "app/PageStore.h"
#include "core/FileOps.h"

namespace qm::platform {

class FilePageStore : public app::PageStore {
public:
    // `folder` is made when the first file is saved; an empty folder keeps nothing.
    explicit FilePageStore(std::string folder, core::FileOps& ops = core::systemFileOps());

    static constexpr uint64_t kMaxFileSize = 64 * 1024;

    std::optional<std::string> load(const std::string& name) override;
    bool save(const std::string& name, const std::string& text, std::string& error) override;

    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
    core::FileOps& ops_;
};

}  // namespace qm::platform
