#include "platform/foundation/ShownText.h"

namespace ohm {

bool isFormatCharacter(char32_t c) { return QChar::category(c) == QChar::Other_Format; }

QString shownName(const QString& name) {
    QString kept;
    kept.reserve(name.size());
    for (char32_t c : name.toUcs4())
        if (!isFormatCharacter(c)) kept += QString::fromUcs4(&c, 1);
    return kept;
}

}  // namespace ohm
