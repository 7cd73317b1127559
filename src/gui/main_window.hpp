#pragma once
// The one main window: the QML engine, the bridge, the appearance watch and the Qt shell, and
// the main view they show. It opens centred at MAIN_WINDOW_SIZE, no smaller than
// MIN_WINDOW_SIZE (view/window_layout.hpp), frameless with the client-side header bar drawing
// the title bar. Closing the window drops the view. Main thread only; the application object
// must exist.

#include <QObject>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <memory>
#include <vector>

#include "common/path.hpp"
#include "common/result.hpp"

namespace vornix {

class AppearanceWatch;
class Bridge;
class QtShell;

// Registers the window's QML types; once per process, before any QML is loaded.
void register_gui_types();

class MainWindow : public QObject {
    Q_OBJECT

  public:
    MainWindow();
    ~MainWindow() override;

    // Loads the QML, builds the main view over `folders`, shows its first frame and opens
    // the window with the main view focused.
    Status open(const std::vector<Path>& folders);

    Bridge& bridge() { return *bridge_; }
    QQuickWindow* window() const { return window_; }
    QQmlApplicationEngine& engine() { return engine_; }

  Q_SIGNALS:
    void closed();

  private:
    std::unique_ptr<Bridge> bridge_;
    std::unique_ptr<AppearanceWatch> appearance_;
    QQmlApplicationEngine engine_;
    QPointer<QQuickWindow> window_;
};

}  // namespace vornix
