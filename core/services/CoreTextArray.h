#pragma once
// The named text styles of the help, information and about texts: the tag
// names of their mark-up, applied by the rich-text view.
#include <QColor>
#include <QList>
#include <QMarginsF>
#include <QString>
#include <optional>

struct CoreTextStyle {
    QString name;
    QString fontName;   // empty: the renderer's default
    double fontSize = 0;
    std::optional<QColor> colour;
    std::optional<Qt::Alignment> alignment;
    std::optional<QMarginsF> paragraphInset;  // top, left, bottom, right as left/top/right/bottom
    bool underline = false;
    QString bulletCharacter;
    QString bulletFontName;
    double bulletFontSize = 0;
    std::optional<QColor> bulletColour;
};

class CoreTextArray {
public:
    // A new list of the twelve styles, "_default" first; colours follow
    // "UseDarkMode" at the time of the call.
    static QList<CoreTextStyle> coreTextStyle();
};
