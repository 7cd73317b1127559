#pragma once
// What the controller needs of the UI toolkit. The Qt layer implements it; tests use a fake
// that records calls and answers alerts and pickers when told. Every call is made on the main
// thread, and every callback handed over must be run on the main thread too.

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/path.hpp"
#include "view/palette.hpp"

namespace vornix {

enum class AlertLevel { Info, Warning, Critical };

// A confirmation alert; its answer is the index of the pressed button.
struct Alert {
    AlertLevel level = AlertLevel::Warning;
    std::string message;
    std::string detail;
    std::vector<std::string> buttons;

    bool operator==(const Alert&) const = default;
};

// The pressed button, or none when the alert went away without an answer.
using AlertAnswer = std::optional<std::size_t>;

struct FolderPickerRequest {
    bool files = false;
    bool directories = true;
    bool multiple = true;
    std::string prompt = "Choose";

    bool operator==(const FolderPickerRequest&) const = default;
};

// The picked folders in the picker's order, or none when the user cancelled, the picker failed
// or it went away without an answer.
using PickerAnswer = std::optional<std::vector<Path>>;

// The two scrolling lists of the main window.
enum class ScrollList { Suggestions, Results };

// Which element takes the keyboard focus.
struct FocusHandle {
    std::string_view element = "main";
};

class Shell {
  public:
    virtual ~Shell() = default;

    // The frame stages have already run: the view's rows, cursor, suggestions and dark flag are
    // those of the frame to draw, and elements drawn from them capture current indices.
    virtual void request_redraw() = 0;
    // Shows the alert on the main window; `answer` runs once, later, unless the alert is lost.
    virtual void show_alert(const Alert& alert, std::function<void(AlertAnswer)> answer) = 0;
    virtual void pick_folders(const FolderPickerRequest& request,
                              std::function<void(PickerAnswer)> answer) = 0;
    virtual void open_url(const std::string& address) = 0;
    // Shows the path in the file manager.
    virtual void reveal_path(const Path& path) = 0;
    // Ends the application once the running handler or poll pass has returned.
    virtual void quit() = 0;
    // Both take effect at the list's next layout.
    virtual void scroll_to_top(ScrollList list) = 0;
    // Scrolls as little as possible to show the row.
    virtual void scroll_to_row(ScrollList list, std::size_t row) = 0;
    virtual void focus(const FocusHandle& handle) = 0;
    // What the user's system settings choose for a double click on a title bar.
    virtual void perform_title_bar_double_click() = 0;
    // Runs `task` on the main thread once, after `delay`.
    virtual void schedule(std::chrono::milliseconds delay, std::function<void()> task) = 0;
    // `on_change` runs on the main thread whenever the window turns light or dark.
    virtual void observe_appearance(std::function<void()> on_change) = 0;
    virtual WindowAppearance appearance() const = 0;
};

}  // namespace vornix
