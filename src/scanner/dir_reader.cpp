/*
 * Opens a folder and supplies what for_each needs: one rewind, then read_batch until it returns 0,
 * with kind_of called for each entry passed on. A failed open by path leaves fd_ at -1, which
 * for_each treats as an empty listing.
 */
#include "scanner/dir_reader.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_system.hpp"

namespace vornix {

DirReader::DirReader(const std::string& path, bool follow_link) {
    // Through the platform, which refuses a path holding NUL instead of listing a shorter one.
    const int flags = O_RDONLY | O_DIRECTORY | (follow_link ? 0 : O_NOFOLLOW);
    if (Result<UniqueFd> fd = open_path(path, flags)) fd_ = fd->release();
}

DirReader::DirReader(int parent_fd, const char* name)
    : fd_(open_at(parent_fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW).release()) {}

DirReader::~DirReader() {
    close();
}

void DirReader::close() {
    if (fd_ >= 0) ::close(fd_);
    // Without this, the destructor would close the number again after an explicit close, and by
    // then it may belong to another open file.
    fd_ = -1;
    read_before_ = false;
}

bool DirReader::rewind() const {
    if (!read_before_) {
        read_before_ = true;
        return true;
    }
    // An earlier listing has moved the descriptor's offset, so a second one would miss entries
    // without going back to 0.
    return ::lseek(fd_, 0, SEEK_SET) == 0;
}

long DirReader::read_batch(char* buffer, std::size_t size) const {
    for (;;) {
        const ssize_t n = ::getdents64(fd_, buffer, size);
        // A signal must not look like the end of the folder.
        if (n < 0 && errno == EINTR) continue;
        return n < 0 ? 0 : static_cast<long>(n);
    }
}

EntryKind DirReader::kind_of(unsigned char d_type, const char* name) const {
    switch (d_type) {
        case DT_DIR:
            return EntryKind::Folder;
        case DT_LNK:
            return EntryKind::Link;
        case DT_UNKNOWN:
            break;
        default:
            return EntryKind::Other;
    }
    // Some file systems give no type in the listing.
    struct stat st {};
    // Also the outcome for an entry removed since it was listed.
    if (::fstatat(fd_, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return EntryKind::Unknown;
    if (S_ISDIR(st.st_mode)) return EntryKind::Folder;
    if (S_ISLNK(st.st_mode)) return EntryKind::Link;
    return EntryKind::Other;
}

}  // namespace vornix
