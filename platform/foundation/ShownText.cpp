#include "platform/foundation/ShownText.h"

#include <algorithm>

namespace ohm {

bool isFormatCharacter(char32_t c) { return QChar::category(c) == QChar::Other_Format; }

QString shownName(const QString& name) {
    // Most names hold nothing to take out and are shown as they are; one with
    // a surrogate takes the long way, which mends a broken pair as before.
    if (std::none_of(name.begin(), name.end(),
                     [](QChar c) { return c.isSurrogate() || isFormatCharacter(c.unicode()); }))
        return name;
    QString kept;
    kept.reserve(name.size());
    for (char32_t c : name.toUcs4())
        if (!isFormatCharacter(c)) kept += QString::fromUcs4(&c, 1);
    return kept;
}

}  // namespace ohm
