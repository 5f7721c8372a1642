#include "core/services/CoreTextArray.h"

#include "platform/foundation/AppState.h"

namespace {

CoreTextStyle make(const char* name, const char* font, double size, std::optional<QColor> colour,
                   std::optional<Qt::Alignment> align, std::optional<QMarginsF> inset) {
    CoreTextStyle s;
    s.name = QString::fromUtf8(name);
    s.fontName = QString::fromUtf8(font);
    s.fontSize = size;
    s.colour = colour;
    s.alignment = align;
    s.paragraphInset = inset;
    return s;
}

// (top, left, bottom, right) as the margins' left, top, right, bottom.
QMarginsF inset(double t, double l, double b, double r) { return QMarginsF(l, t, r, b); }

}  // namespace

QList<CoreTextStyle> CoreTextArray::coreTextStyle() {
    const bool dark = ohm::AppState::useDarkMode();
    const QColor t = dark ? QColor(Qt::white) : QColor(Qt::black);
    const Qt::Alignment left = Qt::AlignLeft, centre = Qt::AlignHCenter;

    QList<CoreTextStyle> styles;
    const CoreTextStyle def = make("_default", "HelveticaNeue-Light", 17, t, left, std::nullopt);
    styles << def;
    styles << make("title", "HelveticaNeue-Bold", 18, t, left, inset(0, 0, 5, 0));
    styles << make("_image", "", 0, std::nullopt, centre, inset(0, 0, 0, 0));
    styles << make("firstLetter", "TimesNewRomanPS-BoldMT", 30, std::nullopt, std::nullopt, std::nullopt);

    auto copy = [&](const char* name) {
        CoreTextStyle s = def;
        s.name = QString::fromUtf8(name);
        return s;
    };
    CoreTextStyle link = copy("_link");
    link.fontSize = 16;
    // Read again for the link colour, as the list is made.
    link.colour = ohm::AppState::useDarkMode() ? QColor::fromRgbF(0.28f, 0.77f, 1.0f, 1.0f) : QColor(Qt::blue);
    link.paragraphInset = inset(3, 0, 3, 0);
    styles << link;
    styles << make("subtitle", "HelveticaNeue-Light", 12, t, centre, inset(10, 0, 10, 0));
    styles << make("info", "HelveticaNeue-Light", 14, t, centre, inset(10, 0, 10, 0));
    styles << make("infoPad", "HelveticaNeue-Light", 20, t, centre, inset(20, 0, 20, 0));

    CoreTextStyle bullet = copy("_bullet");
    bullet.bulletCharacter = QString(QChar(0x2022));
    bullet.bulletFontName = "HelveticaNeue-Light";
    bullet.bulletFontSize = 16;
    bullet.bulletColour = QColor::fromRgbF(1, 0.5, 0);
    styles << bullet;

    CoreTextStyle italic = copy("italic");
    italic.fontName = "HelveticaNeue-Italic";
    italic.fontSize = 16;
    italic.alignment = centre;
    italic.underline = false;
    styles << italic;

    CoreTextStyle bold = copy("bold");
    bold.fontName = "HelveticaNeue-Bold";
    bold.fontSize = 16;
    styles << bold;

    CoreTextStyle coloured = copy("colored");
    coloured.colour = QColor::fromRgbF(1, 0, 0);
    styles << coloured;
    return styles;
}
