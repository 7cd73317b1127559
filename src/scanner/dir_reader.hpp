#pragma once
// Listing one folder through its open descriptor, with each entry's type read without
// following links ("." and ".." are never reported). Used by one thread at a time.

#include <sys/types.h>

#include <string>
#include <string_view>
#include <utility>

namespace vornix {

enum class EntryKind { Folder, Link, Other, Unknown };

class DirReader {
  public:
    // Opens a folder by path; the last component is followed when it is a link only when
    // `follow_link` is set.
    DirReader(const std::string& path, bool follow_link);
    // Opens the subfolder `name` of an open folder, never through a link.
    DirReader(int parent_fd, const char* name);
    // Takes over an open folder descriptor (-1 for none).
    explicit DirReader(int adopted_fd) : fd_(adopted_fd) {}
    DirReader() = default;
    ~DirReader();
    DirReader(const DirReader&) = delete;
    DirReader& operator=(const DirReader&) = delete;
    DirReader(DirReader&& other) noexcept
        : fd_(std::exchange(other.fd_, -1)), read_before_(other.read_before_) {}
    DirReader& operator=(DirReader&& other) noexcept {
        if (this != &other) {
            close();
            fd_ = std::exchange(other.fd_, -1);
            read_before_ = other.read_before_;
        }
        return *this;
    }

    bool is_open() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    void close();
    // Gives up ownership of the descriptor.
    int release() {
        read_before_ = false;
        return std::exchange(fd_, -1);
    }

    // Calls visit(name, kind) for each entry in listing order, from the start of the folder.
    // A read that fails part-way ends the listing with the entries read before it.
    template <typename Visit>
    void for_each(Visit&& visit) const;

  private:
    // Fills the buffer with the next batch; returns the number of bytes, 0 at the end or on error.
    long read_batch(char* buffer, std::size_t size) const;
    EntryKind kind_of(unsigned char d_type, const char* name) const;
    bool rewind() const;

    int fd_ = -1;
    mutable bool read_before_ = false;  // a fresh descriptor needs no rewind
};

}  // namespace vornix

#include "scanner/dir_reader_impl.hpp"
