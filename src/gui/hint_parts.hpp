#pragma once
// A line of key hints as QML reads it: a list of {kind, text}, kind 0 text, 1 key badge,
// 2 the "·" separator. Pure; main thread.

#include <QVariantList>
#include <span>

#include "view/widget_looks.hpp"

namespace vornix {

QVariantList hint_list(std::span<const HintPart> parts);
QVariantList key_list(std::span<const std::string> keys);

}  // namespace vornix
