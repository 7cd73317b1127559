/*
 * Builds a toolkit-neutral key event from a Qt key code, its modifiers and its text. The name is
 * chosen in steps: special keys from a table, then letters, digits and function keys by arithmetic
 * on the code, and last the typed text. Text and modifiers are filled in separately, whatever the
 * name.
 */
#include "gui/key_names.hpp"

#include <string_view>

namespace vornix {

namespace {

// An empty result means the key has no fixed name and the caller must derive one.
std::string_view named_key(int key) {
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return "enter";
        case Qt::Key_Escape:
            return "escape";
        case Qt::Key_Backspace:
            return "backspace";
        case Qt::Key_Delete:
            return "delete";
        case Qt::Key_Tab:
        // Qt reports Shift+Tab as Key_Backtab. Both become "tab", and the shift flag tells them
        // apart.
        case Qt::Key_Backtab:
            return "tab";
        case Qt::Key_Space:
            return "space";
        case Qt::Key_Up:
            return "up";
        case Qt::Key_Down:
            return "down";
        case Qt::Key_Left:
            return "left";
        case Qt::Key_Right:
            return "right";
        case Qt::Key_Home:
            return "home";
        case Qt::Key_End:
            return "end";
        case Qt::Key_PageUp:
            return "pageup";
        case Qt::Key_PageDown:
            return "pagedown";
        default:
            return {};
    }
}

}  // namespace

KeyEvent key_event_from_qt(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    KeyEvent event;
    // Checked first because keys such as Return also carry text, a control character that would
    // make a useless name.
    if (const std::string_view name = named_key(key); !name.empty()) {
        event.key = name;
    } else if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        // Letters by the key, not the text: Shift and the command key must not change the name.
        event.key = static_cast<char>('a' + (key - Qt::Key_A));
    } else if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        event.key = static_cast<char>('0' + (key - Qt::Key_0));
    } else if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
        // The offset starts at zero, so one is added: Key_F5 gives 4 + 1, hence "f5".
        event.key = "f" + std::to_string(key - Qt::Key_F1 + 1);
    } else {
        // Punctuation and other characters are named by what they type. A key that types nothing,
        // such as Shift alone, gets an empty name.
        event.key = text.toLower().toStdString();
    }
    if (!text.isEmpty()) event.text = text.toStdString();
    event.modifiers.command = modifiers.testAnyFlags(Qt::ControlModifier | Qt::MetaModifier);
    event.modifiers.shift = modifiers.testFlag(Qt::ShiftModifier);
    event.modifiers.option = modifiers.testFlag(Qt::AltModifier);
    return event;
}

}  // namespace vornix
