/*
 * Assigns a scan item to its display group by testing the flags before the category, so the
 * category counts only when neither flag is set.
 */
#include "view/result_group.hpp"

namespace vornix {

ResultGroup result_group(const ScanItem& item) {
    if (item.suggested) return ResultGroup::Suggested;
    if (item.review) return ResultGroup::CheckBeforeClearing;
    switch (item.category) {
        case Category::Deps:
        case Category::Build:
        case Category::Cache:
            return ResultGroup::ActiveProjects;
        case Category::Global:
        case Category::Installer:
            return ResultGroup::CachesAndInstallers;
    }
    return ResultGroup::CachesAndInstallers;
}

}  // namespace vornix
