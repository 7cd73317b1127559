#pragma once
// The folders a depth-first job still has to take up, each reached through its parent's open
// descriptor, never through a link. Only the first folder and the top few stay open, so a job
// uses a small, fixed number of descriptors however deep the tree is; a closed folder is opened
// again by climbing back from below and is used only when it is still the same folder. Owned
// and used by one job on one thread.

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

#include "scanner/dir_reader.hpp"
#include "scanner/scan_item.hpp"

namespace vornix {

// Whether an open folder is the root of a mount (on a system that cannot tell: whether it lies
// on another device than `device`).
bool is_mount_point(int fd, dev_t device);

// Opens the subfolder `name` of an open folder without following a link. With `device` (the
// device of the folder the job started in), a mount point is not opened: what is mounted there
// is no part of the folder and is not cleared with it.
DirReader open_subfolder(int parent_fd, const char* name, const dev_t* device);

class FolderStack {
  public:
    // `window`: folders kept open at the top; `device`: as for open_subfolder.
    FolderStack(std::size_t window, const dev_t* device) : window_(window), device_(device) {}

    bool empty() const { return frames_.empty(); }

    // A listed folder and its subfolders in listing order; they are taken up last first.
    // `level` counts folders below the job's first one; `path_len` is for the caller.
    void push(DirReader dir, std::vector<std::string> subfolders, std::size_t level,
              std::size_t path_len);

    // The folder listed last, when it had no subfolders: the way back up starts there.
    void set_last(DirReader dir, std::size_t level);

    struct Taken {
        DirReader dir;  // closed when the subfolder could not be opened
        std::string name;
        std::size_t level = 0;
        std::size_t parent_path_len = 0;
    };

    // The next subfolder, depth-first, opened; false when nothing is left.
    bool take(Taken& out);

    // Folders to take up elsewhere: subfolders of one open folder, in listing order.
    struct Gift {
        DirReader parent;  // a descriptor of its own
        std::vector<std::string> names;
        std::size_t path_len = 0;
    };

    // About half of the subfolders left in its first folder: the ones it would take up last,
    // and the largest parts of the tree as a rule. False when there is none to spare.
    bool give_away(Gift& out);

  private:
    struct Frame {
        DirReader dir;    // closed while outside the window
        FileIdentity id;  // recorded when `dir` was closed
        std::vector<std::string> pending;
        std::size_t first = 0;  // pending[first..] remain; the ones before were given away
        std::size_t level = 0;
        std::size_t path_len = 0;
        std::size_t remaining() const { return pending.size() - first; }
    };

    bool climb_to(Frame& frame, const DirReader& from, std::size_t from_level);

    std::vector<Frame> frames_;
    DirReader last_;
    std::size_t last_level_ = 0;
    std::size_t window_;
    const dev_t* device_;
};

}  // namespace vornix
