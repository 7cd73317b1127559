// Renders the main window's states, light and dark, into the folder given as the only
// argument (scripts/screenshots passes build/screenshots). Offscreen; everything it scans lies
// in its own temporary folder.

#include <QDir>
#include <QImage>
#include <cstdio>
#include <string>

#include "app/chip_commands.hpp"
#include "app/main_view.hpp"
#include "gui_harness.hpp"
#include "settings_page_driver.hpp"
#include "store/history.hpp"
#include "view/window_layout.hpp"

using namespace vornix;
using namespace vornix::test;

namespace {

// Grabs the window as it is now and writes it as a PNG. A picture that can't be written is
// reported on stderr and the run goes on with the next one.
void save(OpenWindow& window, const QString& folder, const QString& name) {
    const QImage image = window.grab();
    const QString path = folder + "/" + name + ".png";
    if (!image.save(path)) std::fprintf(stderr, "could not write %s\n", qPrintable(path));
}

// Five runs, newest first: scheduled and manual, one with failures and one that could not run.
std::vector<vornix::Run> sample_history() {
    const std::uint64_t day = 86400;
    const std::uint64_t noon = 1766750400;  // Dec 26, 2025 · 12:00 UTC
    // Times are counted back from a fixed noon, so the order is newest first: the second run is at
    // 12:20:34 the day before, the last at 12:10 five days before. The run with a message has no
    // items and no bytes, as it never started to clean.
    return {
        {noon, true, 14, 3'650'722'202, 0, std::nullopt},
        {noon - day + 1234, false, 3, 912'261'120, 2, std::nullopt},
        {noon - 2 * day, true, 0, 0, 0, std::string("Nothing to scan: no drive is available.")},
        {noon - 3 * day, true, 6, 1'288'490'188, 0, std::nullopt},
        {noon - 5 * day + 600, false, 1, 268'435'456, 0, std::nullopt},
    };
}

// A small tree with finds in three groups.
std::string make_fixture(const std::string& code) {
    // Sizes are in MiB and ages in days. The ages run from 1 to 400 days, so the list shows both
    // active and long idle projects.
    make_node_project(code, "storefront", 412, 95);
    make_node_project(code, "design-system", 268, 45);
    make_node_project(code, "checkout-service", 96, 3);
    make_node_project(code, "analytics", 57, 400);
    make_node_project(code, "blog", 12, 1);
    // Each of these projects has a one-byte project file next to its large folder, such as
    // Cargo.toml beside target, and both get the same age.
    write_file(code + "/engine/Cargo.toml", 1, days_ago(70));
    write_file(code + "/engine/target/debug/engine", 730 * MiB, days_ago(70));
    write_file(code + "/mobile/build.gradle", 1, days_ago(20));
    write_file(code + "/mobile/build/outputs/app.apk", 150 * MiB, days_ago(20));
    write_file(code + "/tools/pyproject.toml", 1, days_ago(8));
    write_file(code + "/tools/.venv/pyvenv.cfg", 1, days_ago(8));
    write_file(code + "/tools/.venv/lib/site.bin", 85 * MiB, days_ago(8));
    return code;
}

// Takes every picture for one theme. Each block opens a window of its own and closes it at its
// end, so a state set by hand in one block can't show in the next.
void render(const QString& folder, const QString& theme) {
    // The reset comes first, as it removes the folder the settings are written to; both come
    // before the first window, which starts from what is saved there.
    reset_app_folder();
    write_settings_json("{\n  \"mode\": \"" + theme.toStdString() +
                        "\",\n  \"check_updates\": false\n}");
    // Inside the home folder, so the detail pane shows paths as the user sees them.
    const std::string fixture = make_fixture(gui_home() + "/code");
    const std::string empty = gui_home() + "/empty";
    mkdirp(empty);

    {
        OpenWindow window;
        save(window, folder, theme + "-1-intro");
    }
    {
        OpenWindow window;
        Vornix& view = window.view();
        // No scan runs in this window: the fields are filled by hand, so the count and the path in
        // the picture are the same each time.
        view.scanning = true;
        view.folders_scanned = 12345;
        view.current_folder =
            fixture + "/design-system/node_modules/@babel/plugin-transform-runtime/lib";
        request_redraw(view);
        save(window, folder, theme + "-2-scanning");
        // Put back so that the window doesn't close while it still counts as scanning.
        view.scanning = false;
    }
    {
        OpenWindow window({fixture});
        if (!window.wait_for_scan()) std::fprintf(stderr, "the fixture scan did not end\n");
        window.press_key(Qt::Key_Down);
        save(window, folder, theme + "-3-results");

        window.type("no");
        save(window, folder, theme + "-4-search");

        // Turns the typed search into a chip, then goes back to the search field and left onto
        // that chip. The order matters, as Left needs the focus that Ctrl+F sets.
        window.press_key(Qt::Key_Down);
        window.press_key(Qt::Key_Return);
        window.press_key(Qt::Key_F, Qt::ControlModifier);
        window.press_key(Qt::Key_Left);
        save(window, folder, theme + "-5-chip-editing");
        // The same window goes on to the next pictures, so the chip editing is left first.
        window.press_key(Qt::Key_Escape);
        window.press_key(Qt::Key_Escape);

        Vornix& view = window.view();
        // Set directly in the view, without any update check; the redraw request makes the window
        // show it.
        view.update_state =
            Available{UpdateInfo{"0.2.0", "https://example.invalid/update.zip", ""}};
        request_redraw(view);
        save(window, folder, theme + "-7-update-banner");

        // Takes the banner away, so that the next picture shows the error status alone.
        view.update_state = Idle{};
        set_status(view, "Couldn't move 2 items to the Trash: Permission denied (os error 13)",
                   true);
        request_redraw(view);
        save(window, folder, theme + "-8-error-status");
    }
    {
        OpenWindow window({empty});
        window.wait_for_scan();
        save(window, folder, theme + "-6-empty-result");
    }
    {
        // The smallest window, with a long project name on the cursor item.
        const std::string crowded = gui_home() + "/crowded";
        // The three adjacent strings join into one folder name without spaces, long enough to
        // crowd the smallest window.
        make_node_project(crowded,
                          "customer-analytics-platform-frontend-monorepo-with-shared-design-"
                          "tokens-and-storybook-documentation-site-2024-edition",
                          64, 95);
        make_node_project(crowded, "blog", 12, 1);
        OpenWindow window({crowded});
        window.wait_for_scan();
        // The size comes from the layout's own constants, so the picture follows when the minimum
        // changes.
        window.window().resize(QSize(MIN_WINDOW_SIZE.width, MIN_WINDOW_SIZE.height));
        save(window, folder, theme + "-10-minimum-size");
    }
    {
        // The settings page over the fixture: its drives, one auto-clean folder, a kept
        // project, a real preview of what the rules match and a few runs in the history.
        write_settings_json("{\n  \"mode\": \"" + theme.toStdString() +
                            "\",\n  \"check_updates\": false,\n  \"folders\": [\"" + fixture +
                            "\"],\n  \"keep\": [\"" + fixture + "/checkout-service\"]\n}");
        // Written before the window opens and beside the settings saved just above, so the page
        // has its history from the start.
        write_text(app_folder() + "/history.json", history_text(sample_history()));
        OpenWindow window;
        window.click(QStringLiteral("settings-link"));
        // The click only starts the change of page; the wait makes sure the page is there before
        // the grab.
        window.wait_for(QStringLiteral("auto-scroll"));
        save(window, folder, theme + "-9a-settings");

        scroll_page_to(window, QStringLiteral("master"), 80);
        save(window, folder, theme + "-9b-settings-rules");

        click_on_page(window, QStringLiteral("preview"));
        // The preview arrives some time after the click, so the wait gets twice the default
        // deadline; settle() then lets the frames with the result be drawn before the page is
        // scrolled.
        wait_until([&] { return window.view().preview.has_value(); }, std::chrono::seconds(20));
        settle();
        scroll_page_to(window, QStringLiteral("preview"), 260);
        save(window, folder, theme + "-9c-settings-auto-clean");

        scroll_page_to(window, QStringLiteral("history-line-0"), 300);
        save(window, folder, theme + "-9d-settings-history");
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Exactly one folder is needed; otherwise nothing is set up or written and the exit code is 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: gui_screenshots FOLDER\n");
        return 2;
    }
    // Has to run before any window is opened, as it makes the application object and moves HOME
    // into a temporary folder.
    start_gui_world();
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    // Both themes run in one process and share its home folder; render() resets the application
    // folder each time, so the dark pictures don't inherit settings or history from the light
    // ones.
    render(folder, QStringLiteral("light"));
    render(folder, QStringLiteral("dark"));
    return 0;
}
