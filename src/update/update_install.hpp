#pragma once
// Finding the running application bundle and swapping a downloaded, verified new version in for
// it. install_update runs on the install job's thread; the path helpers are pure and may be
// called from any thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/path.hpp"
#include "common/result.hpp"
#include "platform/process.hpp"
#include "update/mac_tools.hpp"
#include "update/update_check.hpp"

namespace vornix {

inline constexpr std::string_view STAGING_FOLDER_NAME = ".Vornix-update";
inline constexpr std::string_view OLD_BUNDLE_NAME = ".Vornix-old.app";
inline constexpr std::string_view ARCHIVE_NAME = "update.zip";
inline constexpr std::string_view NEW_BUNDLE_NAME = "Vornix.app";

// The running executable's bundle (the folder three levels up, named "*.app", with the
// executable in its Contents/MacOS); nothing when the program does not run from one. The
// executable's path is the one reported at the first call, so after a swap it names the new
// version's place.
std::optional<Path> locate_app_bundle();

// The same test for a given executable path, already resolved.
std::optional<Path> app_bundle_of_executable(const Path& executable);

// The folder that holds the bundle, or "/Applications" when the bundle's path has no parent.
Path bundle_parent_folder(const Path& bundle);

// Where the running bundle is parked during the swap: ".Vornix-old.app" beside it.
Path old_bundle_path(const Path& bundle);

// The staging folder ".Vornix-update" beside the bundle.
Path staging_folder_path(const Path& bundle);

// Runs the command to its end with empty standard input and both outputs captured. Exit status 0
// is success; otherwise the trimmed standard error (possibly empty), or the system's error text
// when the command could not be started.
Status run_command(const Command& command);

// Downloads, checks, unpacks, verifies and swaps in the offered version; success, or the
// sentence to show. The running bundle is parked at old_bundle_path() on success.
Status install_update(const UpdateInfo& info);
Status install_update(const UpdateInfo& info, const MacTools& tools);

}  // namespace vornix
