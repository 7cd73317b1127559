/*
 * Holds the table that ties folder names to project types, the lists of folders a walk stays out
 * of, and the small name tests that read them. A walk is meant to try rule_name_matches on a
 * subfolder first and ask folder_never_entered only when no rule claims it, since many rule names
 * start with a dot and would be refused there. The data is constant, so threads can read it
 * without a lock.
 */
#include "scanner/leftover_rules.hpp"

namespace vornix {

namespace {

using sv = std::string_view;

// An array can't have zero elements, so this one exists just to give EMPTY an address; the span's
// length of 0 means the element is never read.
constexpr sv NONE[] = {""};
constexpr std::span<const sv> EMPTY = std::span<const sv>(NONE, 0);

constexpr sv PACKAGE_JSON[] = {"package.json"};
constexpr sv BOWER[] = {"bower.json"};
constexpr sv SERVERLESS[] = {"serverless.yml", "serverless.ts"};
constexpr sv CARGO[] = {"Cargo.toml"};
constexpr sv POM[] = {"pom.xml"};
// Covers both the Groovy and the Kotlin script names, for a module as well as for the root of a
// build.
constexpr sv GRADLE[] = {"build.gradle", "build.gradle.kts", "settings.gradle",
                         "settings.gradle.kts"};
constexpr sv PODFILE[] = {"Podfile"};
constexpr sv SWIFT_PACKAGE[] = {"Package.swift"};
// Entries that start with "*." are compared by extension, ignoring case; the others are looked up
// by their exact name.
constexpr sv XCODE[] = {"*.xcodeproj", "*.xcworkspace"};
constexpr sv PUBSPEC[] = {"pubspec.yaml"};
// Passed as an inner entry, not as a marker: the file must lie inside the environment folder
// itself.
constexpr sv PYVENV[] = {"pyvenv.cfg"};
constexpr sv DOTNET[] = {"*.csproj", "*.fsproj", "*.vbproj", "*.sln"};
constexpr sv COMPOSER[] = {"composer.json"};
constexpr sv GEMFILE[] = {"Gemfile"};
constexpr sv MIX[] = {"mix.exs"};
constexpr sv STACK[] = {"stack.yaml"};
constexpr sv CABAL[] = {"*.cabal", "cabal.project"};
constexpr sv ELM[] = {"elm.json"};
constexpr sv ZIG[] = {"build.zig"};
constexpr sv CMAKE_LISTS[] = {"CMakeLists.txt"};
constexpr sv CMAKE_CACHE[] = {"CMakeCache.txt"};
constexpr sv TERRAFORM[] = {"*.tf"};
// This marker is a folder; the lookup accepts any kind of entry.
constexpr sv UNITY[] = {"ProjectSettings"};
constexpr sv UNREAL[] = {"*.uproject"};

// Puts the inner entries last, unlike the struct, so that most rows can leave out both them and
// the review flag.
constexpr LeftoverRule rule(sv name, std::span<const sv> markers, sv label, Category category,
                            bool review = false, std::span<const sv> inside = EMPTY) {
    return LeftoverRule{name, markers, inside, label, category, review};
}

constexpr auto Deps = Category::Deps;
constexpr auto Build = Category::Build;
constexpr auto Cache = Category::Cache;

}  // namespace

// Names may repeat, so the order settles ties: a "target" beside both Cargo.toml and pom.xml is
// reported as Rust, and a "build" beside both Gradle and pubspec files as Gradle. Rows with EMPTY
// markers match by name wherever they lie, and the two venv rows add an inner file because their
// names alone prove little.
const std::array<LeftoverRule, 55> LEFTOVER_RULES = {
    rule("node_modules", PACKAGE_JSON, "Node.js", Deps),
    rule("bower_components", BOWER, "Bower", Deps),
    rule(".next", PACKAGE_JSON, "Next.js", Build),
    rule(".nuxt", PACKAGE_JSON, "Nuxt", Build),
    rule(".output", PACKAGE_JSON, "Nuxt/Nitro", Build),
    rule(".svelte-kit", PACKAGE_JSON, "SvelteKit", Build),
    rule(".angular", PACKAGE_JSON, "Angular", Cache),
    rule(".turbo", PACKAGE_JSON, "Turborepo", Cache),
    rule(".parcel-cache", PACKAGE_JSON, "Parcel", Cache),
    rule(".expo", PACKAGE_JSON, "Expo", Cache),
    rule(".docusaurus", PACKAGE_JSON, "Docusaurus", Cache),
    rule(".astro", PACKAGE_JSON, "Astro", Cache),
    rule(".vercel", PACKAGE_JSON, "Vercel", Build),
    rule(".serverless", SERVERLESS, "Serverless", Build),
    rule("dist", PACKAGE_JSON, "JS bundle", Build, true),
    rule("out", PACKAGE_JSON, "JS export", Build, true),
    rule("target", CARGO, "Rust", Build),
    rule("target", POM, "Maven", Build),
    rule(".gradle", GRADLE, "Gradle", Cache),
    rule("build", GRADLE, "Gradle/Android", Build),
    rule(".cxx", GRADLE, "Android NDK", Build),
    rule(".kotlin", GRADLE, "Kotlin", Cache),
    rule("Pods", PODFILE, "CocoaPods", Deps),
    rule(".build", SWIFT_PACKAGE, "SwiftPM", Build),
    rule("DerivedData", XCODE, "Xcode", Build),
    rule(".dart_tool", PUBSPEC, "Dart", Cache),
    rule("build", PUBSPEC, "Flutter", Build),
    rule("__pycache__", EMPTY, "Python", Cache),
    rule(".pytest_cache", EMPTY, "pytest", Cache),
    rule(".mypy_cache", EMPTY, "mypy", Cache),
    rule(".ruff_cache", EMPTY, "Ruff", Cache),
    rule(".tox", EMPTY, "tox", Deps),
    rule(".nox", EMPTY, "nox", Deps),
    rule(".venv", EMPTY, "Python venv", Deps, true, PYVENV),
    rule("venv", EMPTY, "Python venv", Deps, true, PYVENV),
    rule("bin", DOTNET, ".NET", Build),
    rule("obj", DOTNET, ".NET", Build),
    rule("vendor", COMPOSER, "Composer", Deps),
    rule(".bundle", GEMFILE, "Bundler", Deps),
    rule("_build", MIX, "Elixir", Build),
    rule("deps", MIX, "Elixir", Deps),
    rule(".stack-work", STACK, "Haskell", Build),
    rule("dist-newstyle", CABAL, "Haskell", Build),
    rule("elm-stuff", ELM, "Elm", Build),
    rule("zig-cache", ZIG, "Zig", Cache),
    rule(".zig-cache", ZIG, "Zig", Cache),
    rule("zig-out", ZIG, "Zig", Build),
    rule("cmake-build-*", CMAKE_LISTS, "CMake", Build),
    rule("CMakeFiles", CMAKE_CACHE, "CMake", Build),
    rule(".terraform", TERRAFORM, "Terraform", Deps),
    rule("Library", UNITY, "Unity", Cache),
    rule("Temp", UNITY, "Unity", Cache),
    rule("Intermediate", UNREAL, "Unreal", Build),
    rule("DerivedDataCache", UNREAL, "Unreal", Cache),
    rule("Binaries", UNREAL, "Unreal", Build, true),
};

// Besides these, every name that starts with ".".
const std::array<std::string_view, 10> SKIPPED_FOLDER_NAMES = {
    "AppData",      "steamapps",    "Epic Games",   "WindowsApps",      "$Recycle.Bin",
    "$RECYCLE.BIN", "SteamLibrary", "Applications", "Application Data", "System Volume Information",
};

// Skipped only directly under a root, so a project folder that happens to be called "Recovery" is
// still walked.
const std::array<std::string_view, 11> SKIPPED_ROOT_FOLDER_NAMES = {
    "Windows",   "Program Files", "Program Files (x86)", "ProgramData",
    "Recovery",  "PerfLogs",      "$WinREAgent",         "MSOCache",
    "$SysReset", "$Windows.~BT",  "$Windows.~WS",
};

// Matched at the end of the name and with case, so "Notes.app" is skipped and "Notes.APP" is not.
const std::array<std::string_view, 3> BUNDLE_SUFFIXES = {".app", ".framework", ".bundle"};

// Compared with the whole path of the subfolder: "/opt" is skipped, "/home/opt" is not.
const std::array<std::string_view, 18> SKIPPED_SYSTEM_PATHS = {
    "/dev",  "/sys",  "/usr",  "/bin",  "/etc",   "/var",    "/opt",     "/nix",     "/run",
    "/proc", "/sbin", "/snap", "/boot", "/cores", "/System", "/Library", "/private", "/Volumes",
};

// For "cmake-build-*" the star is cut off and the remaining 12 characters must lead the name, so
// "cmake-build-debug" matches.
bool rule_name_matches(const LeftoverRule& rule, std::string_view name) {
    if (rule.name.ends_with('*'))
        return name.starts_with(rule.name.substr(0, rule.name.size() - 1));
    return name == rule.name;
}

namespace {
// The length is a template parameter so that one function serves lists of different sizes. The
// comparison is exact, which is why both spellings of the recycle bin are listed.
template <std::size_t N>
bool contains(const std::array<std::string_view, N>& list, std::string_view value) {
    for (const std::string_view entry : list) {
        if (entry == value) return true;
    }
    return false;
}
}  // namespace

// Expects child to be the path of name inside folder; the tests on the name and those on the path
// rely on the two agreeing.
bool folder_never_entered(std::string_view folder, std::string_view child, std::string_view name,
                          const std::optional<Path>& home_library) {
    if (name.starts_with('.') || contains(SKIPPED_FOLDER_NAMES, name)) return true;
    if (contains(SKIPPED_ROOT_FOLDER_NAMES, name) && !path_has_parent(folder)) return true;
    for (const std::string_view suffix : BUNDLE_SUFFIXES) {
        if (name.ends_with(suffix)) return true;
    }
    if (contains(SKIPPED_SYSTEM_PATHS, child)) return true;
    // The name is compared first, so the path comparison runs only for folders called "Library".
    // Others of that name, as in a Unity project, are not refused here.
    return home_library && name == "Library" && paths_equal(child, *home_library);
}

// "a.tar.gz" gives "gz", while ".bashrc" and "name." give nothing. The result points into the
// argument, which must outlive it.
std::string_view name_extension(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    // In ".." the last dot is at index 1, so the test for a leading dot would miss it.
    if (dot == std::string_view::npos || dot == 0 || name == "..") return {};
    return name.substr(dot + 1);
}

}  // namespace vornix
