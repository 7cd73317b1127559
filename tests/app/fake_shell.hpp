/*
 * Turns the toolkit's asynchronous calls into steps a test takes one by one, and keeps the rest in
 * public lists and counters. An alert or picker and its callback are stored at the same index, so
 * answer_alert(0, ...) answers alerts[0]. Scheduled tasks wait in a list until run_scheduled
 * drains it, while redraw and appearance hooks run at once, inside the call. Nothing is locked, so
 * all calls belong on one thread.
 */
#pragma once
// A stand-in for the UI toolkit: records every request, and answers alerts and pickers and runs
// scheduled callbacks only when the test says so.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/shell.hpp"

namespace vornix::test {

struct ScrollRequest {
    ScrollList list;
    std::optional<std::size_t> row;  // none: to the top
    // Lets tests compare whole lists of scrolls, including the empty row that means the top.
    bool operator==(const ScrollRequest&) const = default;
};

class FakeShell : public Shell {
  public:
    void request_redraw() override {
        ++redraws;
        // Runs inside the request, so the hook sees the state exactly as the caller left it.
        if (on_redraw) on_redraw();
    }
    void show_alert(const Alert& alert, std::function<void(AlertAnswer)> answer) override {
        alerts.push_back(alert);
        alert_answers.push_back(std::move(answer));
    }
    void pick_folders(const FolderPickerRequest& request,
                      std::function<void(PickerAnswer)> answer) override {
        pickers.push_back(request);
        picker_answers.push_back(std::move(answer));
    }
    void open_url(const std::string& address) override { urls.push_back(address); }
    void reveal_path(const Path& path) override { revealed.push_back(path); }
    void quit() override { ++quits; }
    void scroll_to_top(ScrollList list) override { scrolls.push_back({list, std::nullopt}); }
    void scroll_to_row(ScrollList list, std::size_t row) override {
        scrolls.push_back({list, row});
    }
    void focus(const FocusHandle&) override { ++focuses; }
    void perform_title_bar_double_click() override { ++title_bar_actions; }
    void schedule(std::chrono::milliseconds delay, std::function<void()> task) override {
        // The delay is only recorded; run_scheduled doesn't wait for it.
        tasks.push_back({delay, std::move(task)});
    }
    void observe_appearance(std::function<void()> on_change) override {
        appearance_observers.push_back(std::move(on_change));
    }
    WindowAppearance appearance() const override { return current_appearance; }

    // Runs the callbacks scheduled so far (not those they schedule); how many ran.
    std::size_t run_scheduled() {
        std::vector<Task> due;
        // Takes the list away first: a poll pass schedules its successor while running, which
        // would otherwise grow the vector being looped over.
        due.swap(tasks);
        for (Task& task : due) task.run();
        return due.size();
    }
    void answer_alert(std::size_t index, AlertAnswer answer) {
        // Moved out before the call, so a callback that shows another alert can't move the
        // function being run. The emptied entry keeps later indices valid, and each alert can be
        // answered once.
        auto callback = std::exchange(alert_answers.at(index), nullptr);
        callback(answer);
    }
    void answer_picker(std::size_t index, PickerAnswer answer) {
        auto callback = std::exchange(picker_answers.at(index), nullptr);
        callback(std::move(answer));
    }
    void change_appearance(WindowAppearance appearance) {
        // Set before the observers run, since they may read appearance().
        current_appearance = appearance;
        for (auto& observer : appearance_observers) observer();
    }
    // Resets only redraws and scrolls; alerts, addresses, tasks and the other counters keep adding
    // up.
    void forget_calls() {
        redraws = 0;
        scrolls.clear();
    }

    struct Task {
        std::chrono::milliseconds delay;
        std::function<void()> run;
    };

    int redraws = 0;
    // Runs at every redraw request, as the window would draw then.
    std::function<void()> on_redraw;
    std::vector<Alert> alerts;
    std::vector<std::function<void(AlertAnswer)>> alert_answers;
    std::vector<FolderPickerRequest> pickers;
    std::vector<std::function<void(PickerAnswer)>> picker_answers;
    std::vector<std::string> urls;
    std::vector<Path> revealed;
    std::vector<ScrollRequest> scrolls;
    int quits = 0;
    int focuses = 0;
    int title_bar_actions = 0;
    std::vector<Task> tasks;
    std::vector<std::function<void()>> appearance_observers;
    WindowAppearance current_appearance = WindowAppearance::Light;
};

}  // namespace vornix::test
