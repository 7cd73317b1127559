#include "gui/hint_parts.hpp"

#include <QVariantMap>

#include "gui/qt_text.hpp"

namespace vornix {

QVariantList hint_list(std::span<const HintPart> parts) {
    QVariantList list;
    for (const HintPart& part : parts) {
        int kind = 0;
        switch (part.kind) {
            case HintPart::Kind::Text:
                kind = 0;
                break;
            case HintPart::Kind::Badge:
                kind = 1;
                break;
            case HintPart::Kind::Separator:
                kind = 2;
                break;
        }
        QVariantMap entry;
        entry.insert(QStringLiteral("kind"), kind);
        entry.insert(QStringLiteral("text"), qtext(part.text));
        list.push_back(entry);
    }
    return list;
}

QVariantList key_list(std::span<const std::string> keys) {
    QVariantList list;
    for (const std::string& key : keys) list.push_back(qtext(key));
    return list;
}

}  // namespace vornix
