#include "update/update_install.hpp"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "common/os_error.hpp"
#include "common/text.hpp"
#include "common/unicode_text.hpp"
#include "platform/executable.hpp"
#include "platform/file_io.hpp"
#include "platform/process.hpp"
#include "update/build_options.hpp"
#include "update/http_get.hpp"

namespace vornix {

namespace {

constexpr std::string_view NO_PARENT_FOLDER = "/Applications";

std::string_view without_trailing_slashes(std::string_view path) {
    while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
    return path;
}

// The folder above `path`, or nothing for the root and a bare name.
std::optional<Path> parent_of(std::string_view path) {
    path = without_trailing_slashes(path);
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos || path == "/") return std::nullopt;
    if (slash == 0) return Path("/");
    return Path(without_trailing_slashes(path.substr(0, slash)));
}

std::string_view last_component(std::string_view path) {
    path = without_trailing_slashes(path);
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool has_app_extension(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    return dot != std::string_view::npos && dot != 0 && name.substr(dot + 1) == "app";
}

std::string sha256_hex(std::string_view bytes) {
    // The library must be initialised before its first use (later calls do nothing); without
    // it no digest is trusted, and the empty text never matches an expected one.
    if (sodium_init() < 0) return {};
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    char hex[crypto_hash_sha256_BYTES * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, digest, sizeof digest);
    return hex;
}

// Removes a file or folder tree; a link is removed itself, never followed.
void remove_tree(const Path& path) {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

Status rename_path(const Path& from, const Path& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) return Error{last_os_error_text()};
    return {};
}

// Steps 6 to 13 of an install: everything between creating the staging folder and removing it.
// Fails with the text that the install message wraps.
Status stage_and_swap(const Path& bundle, const Path& staging, std::string_view archive,
                      const MacTools& tools) {
    const Path archive_path = join_path(staging, ARCHIVE_NAME);
    if (auto written = write_whole_file(archive_path, archive); !written) return written;

    if (auto unpacked = run_command({tools.ditto, {"-x", "-k", archive_path, staging}});
        !unpacked) {
        return unpacked;
    }

    const Path new_bundle = join_path(staging, NEW_BUNDLE_NAME);
    struct stat status {};
    if (::stat(join_path(new_bundle, "Contents/MacOS/vornix").c_str(), &status) != 0) {
        return Error{"the download didn't contain Vornix.app"};
    }

    if (auto verified =
            run_command({tools.codesign, {"--verify", "--deep", "--strict", new_bundle}});
        !verified) {
        return verified;
    }

    // Best effort: a bundle that keeps its quarantine mark still runs after a prompt.
    (void)run_attached(tools.xattr, {"-dr", "com.apple.quarantine", new_bundle});

    const Path parked = old_bundle_path(bundle);
    remove_tree(parked);
    if (auto moved = rename_path(bundle, parked); !moved) return moved;
    if (auto moved = rename_path(new_bundle, bundle); !moved) {
        (void)rename_path(parked, bundle);
        return moved;
    }
    return {};
}

}  // namespace

std::optional<Path> app_bundle_of_executable(const Path& executable) {
    const auto macos = parent_of(executable);
    if (!macos) return std::nullopt;
    const auto contents = parent_of(*macos);
    if (!contents) return std::nullopt;
    const auto bundle = parent_of(*contents);
    if (!bundle) return std::nullopt;
    if (last_component(*macos) != "MacOS" || last_component(*contents) != "Contents") {
        return std::nullopt;
    }
    if (!has_app_extension(last_component(*bundle))) return std::nullopt;
    return bundle;
}

std::optional<Path> locate_app_bundle() {
    // The path as first reported, as macOS reports it: the live link of this system follows the
    // bundle when the swap parks it, and would then name the parked copy instead of the new one.
    static const Result<Path> reported = running_executable_path();
    if (!reported) return std::nullopt;
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(reported->c_str(), nullptr),
                                                         &std::free);
    if (!resolved) return std::nullopt;
    return app_bundle_of_executable(resolved.get());
}

Path bundle_parent_folder(const Path& bundle) {
    return parent_of(bundle).value_or(Path(NO_PARENT_FOLDER));
}

Path old_bundle_path(const Path& bundle) {
    return join_path(bundle_parent_folder(bundle), OLD_BUNDLE_NAME);
}

Path staging_folder_path(const Path& bundle) {
    return join_path(bundle_parent_folder(bundle), STAGING_FOLDER_NAME);
}

Status run_command(const Command& command) {
    auto output = run_process(command.program, command.arguments);
    if (!output) return Error{output.error()};
    if (output->success()) return {};
    return Error{std::string(trim_white_space(lossy_utf8(output->standard_error)))};
}

Status install_update(const UpdateInfo& info) {
    return install_update(info, MacTools{});
}

Status install_update(const UpdateInfo& info, const MacTools& tools) {
    const auto bundle = locate_app_bundle();
    if (!bundle) {
        return Error{"This copy of Vornix can't update itself. Download the new version from " +
                     std::string(PRODUCT_SITE_URL) + "."};
    }

    auto archive = http_get(info.url, DOWNLOAD_LIMIT);
    if (!archive) return Error{archive.error()};
    if (sha256_hex(*archive) != info.sha256) {
        return Error{"The downloaded update didn't match its checksum, so it wasn't installed."};
    }

    const auto wrapped = [&](const std::string& text) {
        return Error{"Couldn't install the update in " +
                     lossy_utf8(parent_of(*bundle).value_or("")) + " (" + text +
                     "). Download it from " + std::string(PRODUCT_SITE_URL) + " instead."};
    };

    const Path staging = staging_folder_path(*bundle);
    remove_tree(staging);
    std::error_code created;
    std::filesystem::create_directories(staging, created);
    if (created) return wrapped(os_error_text(created.value()));

    const Status swapped = stage_and_swap(*bundle, staging, *archive, tools);
    remove_tree(staging);
    if (!swapped) return wrapped(swapped.error());
    return {};
}

}  // namespace vornix
