#include "scanner/measure.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <atomic>
#include <string>
#include <vector>

#include "common/saturating_sum.hpp"
#include "scanner/folder_stack.hpp"

namespace vornix {

namespace {

// Folders a measuring job keeps open; deeper ones are reached again by climbing back.
constexpr std::size_t MEASURE_WINDOW = 8;

// One measurement, shared by the parts of it that run on several threads.
struct Measurement {
    Measurement(dev_t device, const StopFlag& stop, ScanPool* pool)
        : device(device), stop(stop), pool(pool) {}

    const dev_t device;
    const StopFlag& stop;
    ScanPool* const pool;
    ScanPool::Group group;
    std::atomic<std::uint64_t> bytes{0};
    std::atomic<std::uint64_t> files{0};
};

// A part of a measurement: one folder, or subfolders of one folder given away.
void measure_part(Measurement& m, DirReader top, std::vector<std::string> given = {});

// Hands folders of this part to an idle thread.
void give_away(Measurement& m, FolderStack& stack) {
    FolderStack::Gift gift;
    if (!stack.give_away(gift)) return;
    const int fd = gift.parent.release();  // the task adopts it
    m.pool->submit(m.group, [&m, fd, names = std::move(gift.names)]() mutable {
        measure_part(m, DirReader(fd), std::move(names));
    });
}

void measure_part(Measurement& m, DirReader top, std::vector<std::string> given) {
    FolderSize sums;
    FolderStack stack(MEASURE_WINDOW, &m.device);
    const auto list = [&](DirReader dir, std::size_t level) {
        std::vector<std::string> subfolders;
        dir.for_each([&](std::string_view name, EntryKind kind) {
            switch (kind) {
                case EntryKind::Unknown:
                case EntryKind::Link:
                    return;
                case EntryKind::Folder:
                    subfolders.emplace_back(name);
                    return;
                case EntryKind::Other:
                    break;
            }
            struct statx st {};
            if (::statx(dir.fd(), name.data(), AT_SYMLINK_NOFOLLOW | AT_STATX_DONT_SYNC, STATX_SIZE,
                        &st) != 0) {
                return;
            }
            // A file mounted over this one. Files are not asked for their device: on some file
            // systems it differs from their folder's.
            if ((st.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0) return;
            saturating_add_to(sums.bytes, st.stx_size);
            saturating_add_to(sums.files, 1);
        });
        if (subfolders.empty()) {
            stack.set_last(std::move(dir), level);
        } else {
            stack.push(std::move(dir), std::move(subfolders), level, 0);
        }
    };

    if (!m.stop.load(std::memory_order_relaxed)) {
        if (given.empty()) {
            list(std::move(top), 0);
        } else {
            stack.push(std::move(top), std::move(given), 0, 0);
        }
        FolderStack::Taken next;
        for (;;) {
            if (m.pool != nullptr && m.pool->wants_work(m.group)) give_away(m, stack);
            if (m.stop.load(std::memory_order_relaxed) || !stack.take(next)) break;
            if (next.dir.is_open()) list(std::move(next.dir), next.level);
        }
    }
    saturating_add_to(m.bytes, sums.bytes);
    saturating_add_to(m.files, sums.files);
}

}  // namespace

FolderSize measure_open_folder(DirReader folder, dev_t device, const StopFlag& stop,
                               ScanPool* pool) {
    if (!folder.is_open()) return {};
    Measurement m(device, stop, pool);
    measure_part(m, std::move(folder));
    if (pool != nullptr) pool->finish(m.group);
    return {m.bytes.load(std::memory_order_relaxed), m.files.load(std::memory_order_relaxed)};
}

FolderSize measure_folder(const Path& folder, const StopFlag& stop, ScanPool* pool) {
    if (stop.load(std::memory_order_relaxed)) return {};
    DirReader dir(folder, true);
    struct stat st {};
    if (!dir.is_open() || ::fstat(dir.fd(), &st) != 0) return {};
    return measure_open_folder(std::move(dir), st.st_dev, stop, pool);
}

}  // namespace vornix
