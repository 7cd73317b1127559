#pragma once
// The window's update state. Owned by the main view; main thread only. Lives with the view logic
// because the update banner and the settings page decide their texts from it.

#include <string>
#include <variant>

#include "update/update_check.hpp"

namespace vornix {

struct Idle {
    bool operator==(const Idle&) const = default;
};
struct Checking {
    bool operator==(const Checking&) const = default;
};
struct UpToDate {
    bool operator==(const UpToDate&) const = default;
};
struct Available {
    UpdateInfo info;
    bool operator==(const Available&) const = default;
};
struct Installing {
    std::string version;
    bool operator==(const Installing&) const = default;
};
struct Failed {
    std::string message;
    bool operator==(const Failed&) const = default;
};

using UpdateState = std::variant<Idle, Checking, UpToDate, Available, Installing, Failed>;

}  // namespace vornix
