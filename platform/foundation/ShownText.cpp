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

namespace {
QString dropControls(QString kept, bool keepLines) {
    kept.removeIf([keepLines](QChar c) {
        return c.category() == QChar::Other_Control && !(keepLines && (c == u'\n' || c == u'\r' || c == u'\t'));
    });
    return kept;
}
}  // namespace

QString withoutControls(const QString& text) { return dropControls(text, false); }

QString withoutControlsButLines(const QString& text) { return dropControls(text, true); }

QString shownLine(const QString& name) { return shownName(withoutControls(name)); }

QString cutBetweenCharacters(const QString& text, int length) {
    if (text.size() <= length) return text;
    const int cut = length > 0 && text.at(length - 1).isHighSurrogate() ? length - 1 : std::max(0, length);
    return text.left(cut);
}

}  // namespace ohm
