// How long the real window takes to draw the effect of one input, offscreen with 50,000 finds:
// the first opening of the filter editor, starting and ending a chip edit, and every key of
// the main view. One repetition times one input, from the key (or click) event's delivery to
// the end of the first frame rendered after it: the event loop runs what the input queued (the
// bridge's frame, the QML updates) and the window is then grabbed, which polishes, syncs and
// renders the whole scene as the render loop would for a shown frame. The counter `stale`
// counts the repetitions whose timed frame differs from the frame drawn once the window has
// settled, so a figure never stands for a picture that was still missing part of the change.
// Its home folder is a temporary one; nothing is scanned or cleared.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

#include "app/main_view.hpp"
#include "generated_items.hpp"
#include "gui/bridge.hpp"
#include "gui/main_window.hpp"
#include "offscreen_app.hpp"

namespace vornix {
namespace {

constexpr std::size_t LISTED = 50'000;
constexpr int REPETITIONS = 15;

using Clock = std::chrono::steady_clock;

// Two broad chips, so that chip keys have something to act on and most finds stay listed.
std::vector<FilterChip> base_chips() {
    return {BySize{104'857'600}, ByLastUsed{30}};
}

// One window showing the 50,000 finds with the two chips, in list mode, drawn.
class World {
  public:
    World() {
        bench::start_offscreen_app("input_latency_bench");
        window_ = std::make_unique<MainWindow>();
        if (!window_->open({})) std::abort();
        if (!QTest::qWaitForWindowExposed(window_->window(), 5000)) std::abort();
        view().items = shared_items();
        view().chips = base_chips();
        view().cursor = 3;
        request_redraw(view());
        park_mouse();
        settle();
    }
    ~World() {
        window_->window()->close();
        QCoreApplication::processEvents();
    }

    Vornix& view() { return *window_->bridge().view(); }
    QQuickWindow& window() { return *window_->window(); }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QCoreApplication::sendEvent(&window(), &press);
        QCoreApplication::sendEvent(&window(), &release);
    }
    void letter(char c) { key(static_cast<Qt::Key>(Qt::Key_A + (c - 'a')), {}, QString(QChar(c))); }
    void click(const QString& name) {
        QQuickItem* item = bench::find_item(window().contentItem(), name);
        if (item == nullptr) std::abort();
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&window(), Qt::LeftButton, {}, centre.toPoint());
    }

    // The pointer over the header's title, where no element shows a hover, so that no case
    // times a hover change left by a click.
    void park_mouse() { QTest::mouseMove(&window(), QPoint(150, 60)); }

    // The next frame: what the input queued runs, then the window is rendered.
    QImage frame() {
        QCoreApplication::processEvents();
        return window().grabWindow();
    }
    // Lets everything queued or incubating finish, and returns the frame drawn then.
    QImage settle() {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 40) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return window().grabWindow();
    }

    // Puts the view in a state and shows it, untimed.
    void set(const std::function<void(Vornix&)>& change) {
        change(view());
        request_redraw(view());
        settle();
    }

    bool editor_opened = false;

  private:
    static const std::vector<ViewItem>& shared_items() {
        static const std::vector<ViewItem> items =
            bench::generate_view_items(LISTED, 42, bench::Checks::Suggested);
        return items;
    }

    std::unique_ptr<MainWindow> window_;
};

struct Case {
    const char* name;
    bool fresh_window;                    // "first" happens once per window
    std::function<void(World&)> prepare;  // untimed, before each repetition
    std::function<void(World&)> input;    // timed
};

void search_with(Vornix& v, std::string query) {
    v.settings_open = false;
    v.search_mode = true;
    v.editing_chip.reset();
    v.query = std::move(query);
    v.highlighted_suggestion.reset();
}

void list_mode(Vornix& v) {
    v.settings_open = false;
    v.search_mode = false;
    v.editing_chip.reset();
    v.query.clear();
    v.highlighted_suggestion.reset();
    v.chips = base_chips();
}

void editing(Vornix& v, std::size_t chip) {
    search_with(v, {});
    v.chips = base_chips();
    v.editing_chip = chip;
}

// An earlier opening of the editor, so that a case measures the editor's later openings.
void opened_once(World& w) {
    if (std::exchange(w.editor_opened, true)) return;
    w.set([](Vornix& v) { search_with(v, {}); });
    w.set(list_mode);
}

// A case's preparation: the editor opened once, then the view put in `state`.
std::function<void(World&)> after_an_opening(std::function<void(Vornix&)> state) {
    return [state = std::move(state)](World& w) {
        opened_once(w);
        w.set(state);
    };
}

const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"first_open/ctrl_f", true, [](World&) {},
         [](World& w) { w.key(Qt::Key_F, Qt::ControlModifier); }},
        {"first_open/letter", true, [](World&) {}, [](World& w) { w.letter('n'); }},

        {"chip_edit_start/left_from_editor", false, after_an_opening([](Vornix& v) {
             search_with(v, {});
             v.chips = base_chips();
         }),
         [](World& w) { w.key(Qt::Key_Left); }},
        {"chip_edit_start/click_chip", false, after_an_opening(list_mode),
         [](World& w) { w.click(QStringLiteral("chip-0")); }},
        {"chip_edit_start/right_to_next_chip", false,
         after_an_opening([](Vornix& v) { editing(v, 0); }),
         [](World& w) { w.key(Qt::Key_Right); }},
        {"chip_edit_end/escape", false, after_an_opening([](Vornix& v) { editing(v, 1); }),
         [](World& w) { w.key(Qt::Key_Escape); }},
        {"chip_edit_end/return", false, after_an_opening([](Vornix& v) { editing(v, 1); }),
         [](World& w) { w.key(Qt::Key_Return); }},

        // A chip's new value lists other finds: Build output for Dependencies.
        {"chip_edit_end/return_replaces_chip", false,
         [](World& w) {
             opened_once(w);
             w.set([](Vornix& v) {
                 search_with(v, {});
                 v.chips = {ByType{Category::Build}};
                 v.editing_chip = 0;
             });
             w.set([](Vornix& v) {
                 for (std::size_t i = 0; i < v.suggestions.size(); ++i) {
                     if (filter_chips_equal(v.suggestions[i].chip, ByType{Category::Deps}))
                         v.highlighted_suggestion = i;
                 }
                 if (!v.highlighted_suggestion) std::abort();
             });
         },
         [](World& w) { w.key(Qt::Key_Return, {}, QStringLiteral("\r")); }},

        {"list/up", false, [](World& w) { w.set([](Vornix& v) { list_mode(v); }); },
         [](World& w) { w.key(Qt::Key_Up); }},
        {"list/down", false, [](World& w) { w.set(list_mode); },
         [](World& w) { w.key(Qt::Key_Down); }},
        {"list/space", false, [](World& w) { w.set(list_mode); },
         [](World& w) { w.key(Qt::Key_Space, {}, QStringLiteral(" ")); }},
        {"list/return", false, [](World& w) { w.set(list_mode); },
         [](World& w) { w.key(Qt::Key_Return, {}, QStringLiteral("\r")); }},
        {"list/ctrl_a", false,
         [](World& w) {
             w.set([](Vornix& v) {
                 list_mode(v);
                 for (ViewItem& item : v.items) item.checked = false;
             });
         },
         [](World& w) { w.key(Qt::Key_A, Qt::ControlModifier); }},
        // Checks a whole group: thousands of rows, a part of the list.
        {"list/click_group_checkbox", false, [](World& w) { w.set(list_mode); },
         [](World& w) { w.click(QStringLiteral("head-cb-0")); }},
        {"list/ctrl_k", false, [](World& w) { w.set(list_mode); },
         [](World& w) { w.key(Qt::Key_K, Qt::ControlModifier); }},
        {"list/escape_removes_chips", false, [](World& w) { w.set(list_mode); },
         [](World& w) { w.key(Qt::Key_Escape); }},
        {"list/backspace_removes_chip", false, [](World& w) { w.set(list_mode); },
         [](World& w) { w.key(Qt::Key_Backspace); }},
        {"list/escape_closes_settings", false,
         [](World& w) {
             w.set([](Vornix& v) {
                 list_mode(v);
                 v.settings_open = true;
             });
         },
         [](World& w) { w.key(Qt::Key_Escape); }},
        {"list/ctrl_f", false, after_an_opening(list_mode),
         [](World& w) { w.key(Qt::Key_F, Qt::ControlModifier); }},
        {"list/letter_starts_search", false, after_an_opening(list_mode),
         [](World& w) { w.letter('n'); }},

        {"search/letter", false, after_an_opening([](Vornix& v) { search_with(v, "n"); }),
         [](World& w) { w.letter('o'); }},
        {"search/backspace", false, after_an_opening([](Vornix& v) { search_with(v, "no"); }),
         [](World& w) { w.key(Qt::Key_Backspace); }},
        {"search/down", false, after_an_opening([](Vornix& v) { search_with(v, {}); }),
         [](World& w) { w.key(Qt::Key_Down); }},
        {"search/up", false, after_an_opening([](Vornix& v) {
             search_with(v, {});
             v.highlighted_suggestion = 2;
         }),
         [](World& w) { w.key(Qt::Key_Up); }},
        {"search/return_adds_chip", false, after_an_opening([](Vornix& v) {
             search_with(v, {});
             v.chips = base_chips();
             v.highlighted_suggestion = 0;
         }),
         [](World& w) { w.key(Qt::Key_Return, {}, QStringLiteral("\r")); }},
        {"search/escape_empties_query", false,
         after_an_opening([](Vornix& v) { search_with(v, "no"); }),
         [](World& w) { w.key(Qt::Key_Escape); }},
        {"search/escape_closes_editor", false,
         after_an_opening([](Vornix& v) { search_with(v, {}); }),
         [](World& w) { w.key(Qt::Key_Escape); }},
    };
    return all;
}

double milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void run_case(benchmark::State& state, const Case& c) {
    // Kept to the end of the process, like the application object.
    static std::unique_ptr<World>& shared = *new std::unique_ptr<World>();
    int stale = 0;
    // Where the time went: the input's own handling (the handler and the frame stages it
    // runs), the posted events (the bridge's frame: areas, models and the QML they notify),
    // and the rest (the window's own update, the polish, sync and render of the grab); the
    // aggregates give their medians over the repetitions.
    double handled = 0;
    double bridged = 0;
    double rendered = 0;
    for (auto _ : state) {
        std::unique_ptr<World> fresh;
        if (c.fresh_window || !shared) {
            shared.reset();
            fresh = std::make_unique<World>();
        }
        World& w = fresh ? *fresh : *shared;
        c.prepare(w);
        w.settle();

        // Under `valgrind --tool=callgrind --instr-atstart=no` only the timed part is counted.
        CALLGRIND_START_INSTRUMENTATION;
        const auto start = Clock::now();
        c.input(w);
        const auto sent = Clock::now();
        // As frame() does, with the posted events (the bridge's frame) taken first, apart.
        QCoreApplication::sendPostedEvents();
        const auto bridged_at = Clock::now();
        QCoreApplication::processEvents();
        const QImage drawn = w.window().grabWindow();
        const auto end = Clock::now();
        CALLGRIND_STOP_INSTRUMENTATION;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        handled += milliseconds(sent - start);
        bridged += milliseconds(bridged_at - sent);
        rendered += milliseconds(end - bridged_at);

        if (w.settle() != drawn) ++stale;
        w.park_mouse();
        if (fresh && !c.fresh_window) shared = std::move(fresh);
    }
    state.counters["stale"] = stale;
    using benchmark::Counter;
    state.counters["input_ms"] = Counter(handled, Counter::kAvgIterations);
    state.counters["bridge_ms"] = Counter(bridged, Counter::kAvgIterations);
    state.counters["render_ms"] = Counter(rendered, Counter::kAvgIterations);
}

// Start-up, for what creating the editor's content early costs: from making the window to its
// first frame drawn (the intro; no finds yet).
void window_start(benchmark::State& state) {
    bench::start_offscreen_app("input_latency_bench");
    for (auto _ : state) {
        const auto start = Clock::now();
        auto window = std::make_unique<MainWindow>();
        if (!window->open({})) std::abort();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window->window()->grabWindow());
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        window->window()->close();
        QCoreApplication::processEvents();
    }
}

// The floor: one frame with nothing changed.
void unchanged_frame(benchmark::State& state) {
    World w;
    w.set(list_mode);
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(w.frame());
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
}

const bool registered = [] {
    for (const Case& c : cases()) {
        benchmark::RegisterBenchmark(c.name, [&c](benchmark::State& s) { run_case(s, c); })
            ->Iterations(1)
            ->Repetitions(REPETITIONS)
            ->ReportAggregatesOnly(true)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("window_start", window_start)
        ->Iterations(1)
        ->Repetitions(REPETITIONS)
        ->ReportAggregatesOnly(true)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("unchanged_frame", unchanged_frame)
        ->Iterations(1)
        ->Repetitions(REPETITIONS)
        ->ReportAggregatesOnly(true)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
}  // namespace vornix

BENCHMARK_MAIN();
