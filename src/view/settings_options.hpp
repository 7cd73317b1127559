#pragma once
// The fixed choices of the settings page (appearance, idle days, auto-clean categories) and
// which of them is drawn selected. Plain tables and pure functions; any thread may call them.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "store/settings.hpp"

namespace vornix {

struct ThemeOption {
    std::string_view mode;  // the value stored in Settings.mode
    std::string_view label;
    bool dark = false;
};

inline constexpr std::array<ThemeOption, 2> THEME_OPTIONS = {{
    {"light", "Light", false},
    {"dark", "Dark", true},
}};

// Follows the theme in effect (the frame's dark flag), never Settings.mode itself, so with
// "system" the option matching the window is selected.
bool theme_option_selected(const ThemeOption& option, bool dark);

struct DaysOption {
    std::uint64_t days = 0;
    std::string_view label;
};

inline constexpr std::array<DaysOption, 3> AUTO_CLEAN_DAY_OPTIONS = {{
    {7, "1 week"},
    {30, "1 month"},
    {90, "3 months"},
}};

// A number of days outside the table (an edited settings file) selects no option.
bool days_option_selected(const DaysOption& option, std::uint64_t days);

// The auto-clean categories that have a switch of their own.
enum class CategorySwitch { Deps, Builds, Caches, Installers };

void flip_deps(Settings& settings);
void flip_builds(Settings& settings);
void flip_caches(Settings& settings);
void flip_installers(Settings& settings);

// The flip that belongs to `category`.
void flip_category(Settings& settings, CategorySwitch category);
bool category_on(const Settings& settings, CategorySwitch category);

struct CategorySwitchRow {
    std::string_view id;
    std::string_view label;
    std::string_view description;
    CategorySwitch category;
};

inline constexpr std::array<CategorySwitchRow, 4> CATEGORY_SWITCH_ROWS = {{
    {"c-deps", "Dependencies", "node_modules, vendor, Pods and other installs",
     CategorySwitch::Deps},
    {"c-builds", "Build output", "target, build, .next, DerivedData, bin and obj",
     CategorySwitch::Builds},
    {"c-caches", "Project caches", "__pycache__, .gradle, .dart_tool and similar",
     CategorySwitch::Caches},
    {"c-inst", "Old installers", ".dmg, .pkg, .msi and .exe files in Downloads and Desktop",
     CategorySwitch::Installers},
}};

// A subsection caption as drawn: fully upper-cased ("Never clean" reads "NEVER CLEAN").
std::string caption_text(std::string_view title);

}  // namespace vornix
