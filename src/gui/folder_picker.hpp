#pragma once
// The folder picker: the desktop portal's file chooser (directories, several at once) when a
// portal answers on the session bus, else Qt's own dialog set to pick several folders. The
// answer runs once on the main thread, unless `context` ends first. Main thread only.

#include <QObject>
#include <QVariantMap>
#include <functional>

#include "app/shell.hpp"

class QQuickWindow;

namespace vornix {

void open_folder_picker(QObject& context, QQuickWindow* window, const FolderPickerRequest& request,
                        std::function<void(PickerAnswer)> answer);

// Qt's own dialog, window-modal over `window`.
void open_folder_dialog(QObject& context, QQuickWindow* window, const FolderPickerRequest& request,
                        std::function<void(PickerAnswer)> answer);

// The local paths of the portal's "uris" answer, bytes as given; none when one is not local.
PickerAnswer paths_from_uris(const QStringList& uris);

// One portal request waiting for its Response signal.
class PortalRequest : public QObject {
    Q_OBJECT

  public:
    PortalRequest(QObject& context, std::function<void(PickerAnswer)> answer);

  public Q_SLOTS:
    void on_response(uint response, const QVariantMap& results);

  private:
    std::function<void(PickerAnswer)> answer_;
};

}  // namespace vornix
