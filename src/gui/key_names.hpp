#pragma once
// Turns a Qt key press into the key event the main view's key handler reads: the key's name
// as the controller expects it ("enter", "up", "a", ...), the text it types and the modifiers,
// with Control and Meta both read as the command key. Pure; any thread.

#include <QKeyEvent>
#include <QString>

#include "app/keyboard.hpp"

namespace vornix {

KeyEvent key_event_from_qt(int key, Qt::KeyboardModifiers modifiers, const QString& text);

}  // namespace vornix
