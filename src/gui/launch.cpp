#include "gui/launch.hpp"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "gui/bridge.hpp"
#include "gui/bundled_fonts.hpp"
#include "gui/main_window.hpp"
#include "gui/quit_action.hpp"

namespace vornix {

namespace {

// Qt's messages while the application object is made, held back: when the platform cannot
// start, Qt's own lines about plugins are no help to someone who asked for a window, and a
// start that succeeds hands them on unchanged.
struct HeldMessage {
    QtMsgType type;
    std::string file;
    int line;
    std::string function;
    std::string category;
    QString text;
};

std::mutex held_mutex;
std::vector<HeldMessage> held_messages;

const char* text_or_null(const std::string& text) {
    return text.empty() ? nullptr : text.c_str();
}

void hold_start_message(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // Qt aborts once this returns. While the application object is made, its one fatal
        // message is that no platform could be initialised, whatever the reason.
        std::fflush(nullptr);
        std::fwrite(NO_WINDOW_LINES.data(), 1, NO_WINDOW_LINES.size(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    std::lock_guard lock(held_mutex);
    held_messages.push_back({type, context.file ? context.file : "", context.line,
                             context.function ? context.function : "",
                             context.category ? context.category : "", text});
}

std::unique_ptr<QApplication> make_application(int& argc, char** argv) {
    const QtMessageHandler before = qInstallMessageHandler(hold_start_message);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(before);
    std::vector<HeldMessage> messages;
    {
        std::lock_guard lock(held_mutex);
        messages.swap(held_messages);
    }
    for (const HeldMessage& message : messages) {
        const QMessageLogContext context(text_or_null(message.file), message.line,
                                         text_or_null(message.function),
                                         text_or_null(message.category));
        before(message.type, context, message.text);
    }
    return app;
}

}  // namespace

int run_window(int argc, char** argv, const std::vector<Path>& folders) {
    int status = 0;
    {
        const std::unique_ptr<QApplication> app = make_application(argc, argv);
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
        QObject::connect(&window.bridge(), &Bridge::quitRequested, &quit.action(),
                         &QAction::trigger);
        QObject::connect(&window, &MainWindow::closed, app.get(), &QCoreApplication::quit);
        if (const Status opened = window.open(folders); !opened) {
            // Without a window nothing on this desktop could reach the Quit action, so the
            // application ends instead of running on unseen; the reason goes to Qt's log.
            qWarning("%s", opened.error().c_str());
            return 1;
        }
        status = QApplication::exec();
    }
    // Qt has torn down (handing the clipboard on, closing its connections); the settings and
    // the history were written when they changed. Scan workers and jobs may still run, and
    // static destructors would free what they use, so none run.
    std::fflush(nullptr);
    std::_Exit(status);
}

}  // namespace vornix
