// The controller's two hot paths over a large result list: one run of the frame stages in
// search mode with two text chips (and outside it), and one poll pass that merges 5,000 new
// finds into 50,000.

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/frame_stages.hpp"
#include "app/main_view.hpp"
#include "app/poll.hpp"
#include "generated_items.hpp"

namespace vornix {
namespace {

constexpr std::size_t LISTED = 50'000;
constexpr std::size_t NEW_FINDS = 5'000;

class QuietShell : public Shell {
  public:
    void request_redraw() override {}
    void show_alert(const Alert&, std::function<void(AlertAnswer)>) override {}
    void pick_folders(const FolderPickerRequest&, std::function<void(PickerAnswer)>) override {}
    void open_url(const std::string&) override {}
    void reveal_path(const Path&) override {}
    void quit() override {}
    void scroll_to_top(ScrollList) override {}
    void scroll_to_row(ScrollList, std::size_t) override {}
    void focus(const FocusHandle&) override {}
    void perform_title_bar_double_click() override {}
    void schedule(std::chrono::milliseconds, std::function<void()>) override {}
    void observe_appearance(std::function<void()>) override {}
    WindowAppearance appearance() const override { return WindowAppearance::Dark; }
};

std::shared_ptr<Vornix> view_with(std::size_t count) {
    auto view = std::make_shared<Vornix>();
    view->self = view;
    view->shell = std::make_shared<QuietShell>();
    view->job_queue = std::make_shared<JobQueue>();
    view->drives.resize(2);
    view->drives[0].mount = "/";
    view->drives[1].mount = "/Volumes/Data";
    view->settings.keep = {"/Users/dev/code/project-17", "/Users/dev/code/project-4242"};
    view->items = bench::generate_view_items(count, 42, bench::Checks::None);
    return view;
}

void frame_stages(benchmark::State& state) {
    const auto view = view_with(LISTED);
    view->chips = {ByText{"node"}, ByText{"project-1"}};
    view->search_mode = true;
    view->query = state.range(0) == 0 ? "" : "ma";
    for (auto _ : state) {
        const Palette palette = run_frame_stages(*view);
        benchmark::DoNotOptimize(palette);
        benchmark::DoNotOptimize(view->list_rows.data());
        benchmark::DoNotOptimize(view->suggestions.data());
    }
    state.counters["rows"] = static_cast<double>(view->list_rows.size());
    state.counters["suggestions"] = static_cast<double>(view->suggestions.size());
}
BENCHMARK(frame_stages)->ArgName("typed")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Outside search mode, as after a poll during a scan.
void frame_stages_plain(benchmark::State& state) {
    const auto view = view_with(LISTED + NEW_FINDS);
    for (auto _ : state) {
        const Palette palette = run_frame_stages(*view);
        benchmark::DoNotOptimize(palette);
        benchmark::DoNotOptimize(view->list_rows.data());
    }
    state.counters["rows"] = static_cast<double>(view->list_rows.size());
}
BENCHMARK(frame_stages_plain)->Unit(benchmark::kMillisecond);

// With `grows` 0 the list already has room for the new finds, as for most polls of a scan
// (it grows geometrically); with 1 it holds exactly its items, so this poll moves it to a
// larger allocation first.
void poll_merge(benchmark::State& state) {
    const auto base = view_with(LISTED);
    const std::vector<ScanItem> arriving = bench::generate_scan_items(NEW_FINDS, 7);
    const bool grows = state.range(0) != 0;
    auto view = std::make_shared<Vornix>(*base);
    view->self = view;
    for (auto _ : state) {
        state.PauseTiming();
        if (grows) {
            view->items = base->items;
            view->items.shrink_to_fit();
        } else {
            view->items.assign(base->items.begin(), base->items.end());  // keeps the room
        }
        view->cursor = LISTED / 2;
        view->scanning = true;
        view->scan = ScanHandle{std::make_shared<ScanState>(), std::make_shared<StopFlag>(false)};
        view->scan->state->items = arriving;
        state.ResumeTiming();

        poll_background_results(*view);
        benchmark::DoNotOptimize(view->items.data());
    }
    state.counters["items"] = static_cast<double>(view->items.size());
}
BENCHMARK(poll_merge)->ArgName("grows")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vornix

BENCHMARK_MAIN();
