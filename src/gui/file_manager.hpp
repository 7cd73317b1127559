#pragma once
// Reveals a path in the file manager: org.freedesktop.FileManager1.ShowItems on the session
// bus, else the folder that holds it opened as a URL. Never blocks. Main thread only.

#include <QObject>

#include "common/path.hpp"

namespace vornix {

void reveal_in_file_manager(QObject& context, const Path& path);

// The file URL of a byte-exact path, every byte outside the unreserved set percent-encoded.
QString file_url_of(const Path& path);

}  // namespace vornix
