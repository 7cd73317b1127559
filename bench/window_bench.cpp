// The window's hot paths with 50,000 finds, offscreen in the real window: one poll pass that
// merges 5,000 more finds followed by the frame's model updates (and, separately, by drawing
// the frame), and scrolling the result list by a page. Reports the process's resident memory
// with 50,000 finds listed. Its home folder is a temporary one, with the update check off;
// nothing is scanned or cleared.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "app/main_view.hpp"
#include "app/poll.hpp"
#include "generated_items.hpp"
#include "gui/bridge.hpp"
#include "gui/main_window.hpp"
#include "offscreen_app.hpp"

namespace vornix {
namespace {

constexpr std::size_t LISTED = 50'000;
constexpr std::size_t NEW_FINDS = 5'000;

// One window for the whole run, showing the 50,000 finds.
struct World {
    World() {
        bench::start_offscreen_app("window_bench");
        window = std::make_unique<MainWindow>();
        if (!window->open({})) std::abort();
        items = bench::generate_view_items(LISTED, 42, bench::Checks::Suggested);
        reset();
        lines = bench::find_item(window->window()->contentItem(), QStringLiteral("lines"));
        if (lines == nullptr) std::abort();
    }

    Vornix& view() { return *window->bridge().view(); }

    // Back to the 50,000 finds, drawn.
    void reset() {
        view().items = items;
        view().cursor.reset();
        view().scanning = false;
        view().scan.reset();
        request_redraw(view());
        draw();
    }

    void draw() {
        window->bridge().flush();
        QCoreApplication::processEvents();
        (void)window->window()->grabWindow();
    }

    std::unique_ptr<MainWindow> window;
    std::vector<ViewItem> items;
    QQuickItem* lines = nullptr;
};

World& world() {
    static World* instance = new World();
    return *instance;
}

void arrive(World& w) {
    w.view().scanning = true;
    w.view().scan = ScanHandle{std::make_shared<ScanState>(), std::make_shared<StopFlag>(false)};
    w.view().scan->state->items = bench::generate_scan_items(NEW_FINDS, 7);
    w.view().scan->state->workers_left = 1;
}

// The poll pass and the precise model updates of the frame that follows it.
void poll_and_models(benchmark::State& state) {
    World& w = world();
    double poll_ms = 0;
    double models_ms = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.reset();
        arrive(w);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        poll_background_results(w.view());
        const auto polled = std::chrono::steady_clock::now();
        w.window->bridge().flush();
        const auto done = std::chrono::steady_clock::now();
        poll_ms = std::chrono::duration<double, std::milli>(polled - start).count();
        models_ms = std::chrono::duration<double, std::milli>(done - polled).count();
        benchmark::DoNotOptimize(w.view().list_rows.data());
    }
    state.counters["rows"] = static_cast<double>(w.view().list_rows.size());
    // The two parts of the last pass: the controller's poll with its frame stages, and the
    // bridge's frame with the model updates.
    state.counters["poll_ms"] = poll_ms;
    state.counters["models_ms"] = models_ms;
}
BENCHMARK(poll_and_models)->Iterations(1)->Repetitions(15)->Unit(benchmark::kMillisecond);

// The same, and the frame drawn.
void poll_models_and_draw(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) {
        state.PauseTiming();
        w.reset();
        arrive(w);
        state.ResumeTiming();
        poll_background_results(w.view());
        w.draw();
    }
}
BENCHMARK(poll_models_and_draw)->Iterations(1)->Repetitions(15)->Unit(benchmark::kMillisecond);

// One page down the result list, laid out and drawn.
void scroll_page(benchmark::State& state) {
    World& w = world();
    w.reset();
    const qreal page = w.lines->height();
    qreal y = w.lines->property("contentY").toReal();
    for (auto _ : state) {
        y += page;
        if (y > w.lines->property("contentHeight").toReal() - page) y = 0;
        w.lines->setProperty("contentY", y);
        w.draw();
    }
}
BENCHMARK(scroll_page)->Iterations(20)->Repetitions(10)->Unit(benchmark::kMillisecond);

std::uint64_t resident_kib() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            std::uint64_t kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(4096, '\n');
    }
    return 0;
}

void resident_memory(benchmark::State& state) {
    World& w = world();
    w.reset();
    for (auto _ : state) benchmark::DoNotOptimize(w.view().items.data());
    state.counters["rss_mib"] = static_cast<double>(resident_kib()) / 1024.0;
    state.counters["items"] = static_cast<double>(w.view().items.size());
}
BENCHMARK(resident_memory)->Iterations(1);

}  // namespace
}  // namespace vornix

BENCHMARK_MAIN();
