#include <gio/gio.h>
#include <unistd.h>

#include "platform/SystemVolumes.h"

namespace qm::platform {

namespace {

// A mount counts as removable when its drive is: a card reader, an SD slot, a USB stick.
bool removable(GMount* mount) {
    GDrive* drive = g_mount_get_drive(mount);
    if (drive == nullptr) return false;
    const bool yes = g_drive_is_removable(drive) || g_drive_is_media_removable(drive) ||
                     g_drive_can_eject(drive);
    g_object_unref(drive);
    return yes;
}

}  // namespace

std::vector<app::Volume> SystemVolumes::volumes() const {
    std::vector<app::Volume> result;
    GVolumeMonitor* monitor = g_volume_monitor_get();
    GList* mounts = g_volume_monitor_get_mounts(monitor);
    for (GList* m = mounts; m != nullptr; m = m->next) {
        auto* mount = static_cast<GMount*>(m->data);
        if (g_mount_is_shadowed(mount)) continue;
        GFile* root = g_mount_get_root(mount);
        if (char* path = g_file_get_path(root)) {  // null for mounts without a local path
            result.push_back({path, removable(mount), access(path, W_OK) == 0});
            g_free(path);
        }
        g_object_unref(root);
    }
    g_list_free_full(mounts, g_object_unref);
    g_object_unref(monitor);
    return result;
}

}  // namespace qm::platform
