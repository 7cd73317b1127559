/*
 * Registers the compiled-in fonts one by one, carries on after a failure and joins the failed file
 * names into one error.
 */
#include "gui/bundled_fonts.hpp"

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>
#include <string>

namespace vornix {

Status load_bundled_fonts() {
    std::string refused;
    for (const std::string_view name : BUNDLED_FONTS) {
        const QResource resource(
            QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
        int id = -1;
        // For a compressed resource data() gives the packed bytes, not a font, so id stays -1 and
        // the font counts as refused.
        if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
            // The bytes live in the executable for the whole process.
            id = QFontDatabase::addApplicationFontFromData(
                QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                        static_cast<qsizetype>(resource.size())));
        }
        if (id < 0) {
            if (!refused.empty()) refused += ", ";
            // Keeps the part after the last slash: ":/vornix/fonts/Geist-Medium.ttf" gives
            // "Geist-Medium.ttf".
            refused += name.substr(name.rfind('/') + 1);
        }
    }
    if (refused.empty()) return Status::success();
    return Error{"the font database refused " + refused};
}

}  // namespace vornix
