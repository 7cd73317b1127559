#pragma once
// UTF-8 text of the view as a QString. Pure; any thread.

#include <QString>
#include <string_view>

namespace vornix {

inline QString qtext(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace vornix
