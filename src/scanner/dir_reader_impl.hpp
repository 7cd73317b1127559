/*
 * Steps through the variable-length records that read_batch packs into a stack buffer and hands
 * their names to the visitor.
 */
#pragma once

#include <dirent.h>

#include <cstring>

namespace vornix {

template <typename Visit>
void DirReader::for_each(Visit&& visit) const {
    if (fd_ < 0 || !rewind()) return;
    alignas(dirent64) char buffer[32768];
    for (;;) {
        const long n = read_batch(buffer, sizeof buffer);
        if (n <= 0) return;
        for (long offset = 0; offset < n;) {
            const auto* entry = reinterpret_cast<const dirent64*>(buffer + offset);
            // Advanced before the skip below, whose continue would otherwise meet the same record
            // forever.
            offset += entry->d_reclen;
            const char* name = entry->d_name;
            if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
                continue;
            // The name points into the buffer, so a visitor that keeps it must copy it.
            visit(std::string_view(name, std::strlen(name)), kind_of(entry->d_type, name));
        }
    }
}

}  // namespace vornix
