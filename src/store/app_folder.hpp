#pragma once
// Where the program keeps its own files: home/Library/Application Support/Vornix. Pure path
// arithmetic over the home folder; any thread may call.

#include <cstddef>
#include <optional>
#include <string_view>

#include "common/path.hpp"
#include "common/result.hpp"

namespace vornix {

inline constexpr std::string_view APP_FOLDER_NAME = "Vornix";
inline constexpr std::string_view SETTINGS_FILE_NAME = "auto.json";
inline constexpr std::string_view HISTORY_FILE_NAME = "history.json";
// Held by an auto-clean run, headless or in the window, so that no second one runs beside it.
inline constexpr std::string_view AUTO_CLEAN_LOCK_FILE_NAME = "auto-clean.lock";

// The largest settings or history file that is read: far above any real one, so that a
// hostile file cannot exhaust memory. A longer file is unusable.
inline constexpr std::size_t STORE_FILE_LIMIT = 16 * 1024 * 1024;

// Absent when there is no home folder: then nothing is read from or written to it.
std::optional<Path> app_folder();

// The named file inside the application folder; absent without a home folder.
std::optional<Path> app_file(std::string_view name);

// Creates `folder` and any missing parents (0777 narrowed by the umask); fails with the system's
// error text when it does not exist as a folder afterwards.
Status make_folders(const Path& folder);

}  // namespace vornix
