/*
 * Tells which option is drawn selected, and reads or flips the auto-clean category flags.
 * flip_category and category_on must pair each category with the same Settings field, or a switch
 * would show a flag other than the one its click changes. The flips alter only the object passed
 * in and store nothing.
 */
#include "view/settings_options.hpp"

#include <string>

#include "common/unicode_text.hpp"

namespace vornix {

bool theme_option_selected(const ThemeOption& option, bool dark) {
    // THEME_OPTIONS has one dark and one light entry, so exactly one of them is selected.
    return option.dark == dark;
}

bool days_option_selected(const DaysOption& option, std::uint64_t days) {
    return option.days == days;
}

void flip_deps(Settings& settings) {
    settings.deps = !settings.deps;
}

void flip_builds(Settings& settings) {
    settings.builds = !settings.builds;
}

void flip_caches(Settings& settings) {
    settings.caches = !settings.caches;
}

void flip_installers(Settings& settings) {
    settings.installers = !settings.installers;
}

void flip_category(Settings& settings, CategorySwitch category) {
    // Without a default case, a compiler that checks enum switches can point out a category that
    // has no flip.
    switch (category) {
        case CategorySwitch::Deps:
            flip_deps(settings);
            return;
        case CategorySwitch::Builds:
            flip_builds(settings);
            return;
        case CategorySwitch::Caches:
            flip_caches(settings);
            return;
        case CategorySwitch::Installers:
            flip_installers(settings);
            return;
    }
}

bool category_on(const Settings& settings, CategorySwitch category) {
    switch (category) {
        case CategorySwitch::Deps:
            return settings.deps;
        case CategorySwitch::Builds:
            return settings.builds;
        case CategorySwitch::Caches:
            return settings.caches;
        case CategorySwitch::Installers:
            return settings.installers;
    }
    // Reached only by a value outside the four enumerators.
    return false;
}

std::string caption_text(std::string_view title) {
    return unicode_upper(title);
}

}  // namespace vornix
