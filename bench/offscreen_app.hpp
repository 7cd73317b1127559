#pragma once
// The world the window benches run in, made once per process: a temporary home folder whose
// settings turn the update check off (its answer would redraw the window in the middle of a
// timing), an update address nothing answers, the offscreen platform, the application object
// and the bundled fonts. Nothing is scanned or cleared.

#include <unistd.h>
#include <QApplication>
#include <QQuickItem>
#include <QString>
#include <cstdlib>
#include <string>

#include "gui/bundled_fonts.hpp"
#include "store/settings.hpp"

namespace vornix::bench {

// `name` is the program's name, also in its home folder's.
inline void start_offscreen_app(const char* name) {
    static const bool started = [name] {
        std::string folder = std::string("/tmp/vornix-") + name + "-XXXXXX";
        if (::mkdtemp(folder.data()) == nullptr) std::abort();
        ::setenv("HOME", folder.c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::setenv("VORNIX_UPDATE_URL", "http://127.0.0.1:9/update.json", 1);
        Settings settings;
        settings.check_updates = false;
        save_settings(settings);
        static int argc = 1;
        static std::string program = name;
        static char* argv[] = {program.data(), nullptr};
        // Never destroyed, as the program's own is kept to the end of the process.
        new QApplication(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        (void)load_bundled_fonts();
        return true;
    }();
    (void)started;
}

// The item of that objectName in the tree under `item`, shown or not, or null.
inline QQuickItem* find_item(QQuickItem* item, const QString& name) {
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = find_item(child, name)) return found;
    }
    return nullptr;
}

}  // namespace vornix::bench
