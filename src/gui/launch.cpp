#include "gui/launch.hpp"

#include <QApplication>
#include <cstdio>
#include <string>

#include "gui/bridge.hpp"
#include "gui/bundled_fonts.hpp"
#include "gui/main_window.hpp"
#include "gui/quit_action.hpp"

namespace vornix {

int run_window(int argc, char** argv, const std::vector<Path>& folders) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vornix"));
    QApplication::setDesktopFileName(QStringLiteral("vornix"));

    if (const Status fonts = load_bundled_fonts(); !fonts) {
        std::string line(FONT_LOAD_ERROR);
        line.replace(line.find("{}"), 2, fonts.error());
        std::fputs(line.c_str(), stderr);
    }
    QuitAction quit;
    QApplication::setQuitOnLastWindowClosed(false);

    MainWindow window;
    QObject::connect(&window.bridge(), &Bridge::quitRequested, &quit.action(), &QAction::trigger);
    QObject::connect(&window, &MainWindow::closed, &app, &QCoreApplication::quit);
    if (const Status opened = window.open(folders); !opened) {
        // Without a window nothing on this desktop could reach the Quit action, so the
        // application ends instead of running on unseen; the reason goes to Qt's log.
        qWarning("%s", opened.error().c_str());
        return 1;
    }
    return QApplication::exec();
}

}  // namespace vornix
