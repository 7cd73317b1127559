/*
 * Builds the disk list from GIO's mount table. Each entry passes the file-system and device
 * filters first, then gets its label from /dev/disk/by-label, its sizes from statvfs and its
 * removable mark from GIO or sysfs. Device names are resolved through links before they are
 * compared or looked up, since one device can have several names.
 */
#include "platform/disks.hpp"

#include <dirent.h>
#include <gio/gio.h>
#include <gio/gunixmounts.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/statvfs.h>

#include <array>
#include <fstream>
#include <memory>
#include <string_view>

namespace vornix {

namespace {

// Matched against the whole type name, which is why both "sshfs" and "fuse.sshfs" are listed.
constexpr std::array<std::string_view, 16> NETWORK_FS_TYPES = {
    "nfs", "nfs4", "cifs",      "smb3",  "smbfs",       "sshfs", "fuse.sshfs",  "afs",
    "9p",  "ceph", "glusterfs", "davfs", "fuse.davfs2", "ncpfs", "fuse.rclone", "lustre"};

bool is_network_fs(std::string_view type) {
    for (const auto t : NETWORK_FS_TYPES) {
        if (t == type) return true;
    }
    return false;
}

// A path that cannot be resolved comes back unchanged, so callers can still compare it as text.
std::string real_path(const std::string& path) {
    char resolved[PATH_MAX];
    if (realpath(path.c_str(), resolved) == nullptr) return path;
    return resolved;
}

// File-system labels are published as links in /dev/disk/by-label, with special characters
// written as \xNN escapes.
std::string label_for_device(const std::string& device) {
    const std::string dir = "/dev/disk/by-label";
    struct Closer {
        void operator()(DIR* d) const { closedir(d); }
    };
    std::unique_ptr<DIR, Closer> d(opendir(dir.c_str()));
    if (!d) return {};
    // Both sides are resolved, as the mount table may itself name the device through a link.
    const std::string target = real_path(device);
    while (dirent* e = readdir(d.get())) {
        const std::string_view name = e->d_name;
        if (name == "." || name == "..") continue;
        if (real_path(dir + "/" + e->d_name) != target) continue;
        std::string label;
        for (std::size_t i = 0; i < name.size(); ++i) {
            // "\x20A" gives a space and then "A": the digits "20" are read from i + 2, i moves on
            // by 3 and the loop's own step passes the last digit. The bound makes sure both digits
            // are there.
            if (name[i] == '\\' && i + 3 < name.size() && name[i + 1] == 'x') {
                const std::string hex(name.substr(i + 2, 2));
                label += static_cast<char>(std::strtol(hex.c_str(), nullptr, 16));
                i += 3;
            } else {
                label += name[i];
            }
        }
        return label;
    }
    return {};
}

// The kernel marks removable media on the whole disk, so a partition asks its parent.
bool sysfs_removable(const std::string& device) {
    const std::string dev = real_path(device);
    // A source such as a pool or share name is no device node and has no block entry to ask.
    if (!dev.starts_with("/dev/")) return false;
    const std::string block = dev.substr(5);
    const std::string sys = real_path("/sys/class/block/" + block);
    // For "/dev/sda1" the resolved folder ends in "sda/sda1", which has no removable file of its
    // own, so the second candidate reads the one in "sda". A whole disk is answered by the first.
    for (const std::string& candidate : {sys + "/removable", sys + "/../removable"}) {
        std::ifstream in(candidate);
        char flag = '0';
        if (in >> flag) return flag == '1';
    }
    return false;
}

}  // namespace

std::vector<PlatformDisk> list_platform_disks() {
    std::vector<PlatformDisk> disks;
    // The list and its entries belong to this function until the g_list_free_full below. Strings
    // taken from an entry live no longer than it does, so whatever a disk keeps is copied.
    GList* mounts = g_unix_mounts_get(nullptr);
    for (GList* l = mounts; l != nullptr; l = l->next) {
        auto* entry = static_cast<GUnixMountEntry*>(l->data);
        const std::string mount = g_unix_mount_get_mount_path(entry);
        const char* fs_type = g_unix_mount_get_fs_type(entry);
        const char* device = g_unix_mount_get_device_path(entry);
        if (g_unix_is_system_fs_type(fs_type) || g_unix_is_system_device_path(device) ||
            is_network_fs(fs_type)) {
            continue;
        }
        // The root is never "displayable" to the desktop, but it is the main local disk.
        if (mount != "/" && !g_unix_mount_guess_should_display(entry)) continue;

        PlatformDisk disk;
        disk.mount = mount;
        disk.name = label_for_device(device);
        struct statvfs info {};
        if (statvfs(mount.c_str(), &info) == 0) {
            // Block counts are in units of f_frsize: 262144 blocks of 4096 bytes make 1 GiB.
            // f_bavail leaves out blocks reserved for the superuser, so it can be lower than the
            // free space.
            disk.total = static_cast<std::uint64_t>(info.f_blocks) * info.f_frsize;
            disk.available = static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
        }
        // sysfs is read only when GIO does not already say the medium can be ejected.
        disk.removable = g_unix_mount_guess_can_eject(entry) || sysfs_removable(device);
        disks.push_back(std::move(disk));
    }
    g_list_free_full(mounts, reinterpret_cast<GDestroyNotify>(g_unix_mount_free));
    return disks;
}

}  // namespace vornix
