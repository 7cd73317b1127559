/*
 * Hands the path to GIO's g_file_trash and turns the outcome into a Status, after refusing a path
 * with a NUL byte.
 */
#include "platform/trash.hpp"

#include <gio/gio.h>

#include "platform/file_system.hpp"

namespace vornix {

Status move_to_trash(const std::string& path) {
    if (Status usable = check_system_path(path); !usable) return usable;
    GFile* file = g_file_new_for_path(path.c_str());
    GError* error = nullptr;
    const gboolean moved = g_file_trash(file, nullptr, &error);
    g_object_unref(file);
    if (moved) return {};
    // Copied into a string, because the message is freed together with the error.
    std::string text =
        error != nullptr ? error->message : "The item could not be moved to the Trash";
    if (error != nullptr) g_error_free(error);
    return Error{text};
}

}  // namespace vornix
