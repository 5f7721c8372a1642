#include "tools/bands/BandArt.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <tuple>
#include <vector>

#include "platform/foundation/Resources.h"

namespace BandArt {

QColor toQColor(const BandColour& c) { return QColor::fromRgbF(c.red, c.green, c.blue, c.alpha); }

namespace {

QImage draw(Picture which, QSize size) {
    const QImage art =
        ohm::Resources::image(which == Picture::Gold ? QStringLiteral("calc24_sub01_pic05") : QStringLiteral("calc24_sub01_pic06"));
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    {
        QPainter p(&out);
        if (!art.isNull()) {
            p.drawImage(QRect(QPoint(0, 0), size), art);
        } else {
            // a metallic sheen, light across the middle
            QLinearGradient g(0, 0, size.width(), size.height());
            const bool gold = which == Picture::Gold;
            g.setColorAt(0, gold ? QColor(184, 134, 11) : QColor(150, 150, 155));
            g.setColorAt(0.5, gold ? QColor(255, 223, 120) : QColor(240, 240, 245));
            g.setColorAt(1, gold ? QColor(170, 120, 10) : QColor(140, 140, 145));
            p.fillRect(out.rect(), g);
        }
    }
    // Opaque all over, it is copied onto the band, not blended.
    for (int y = 0; y < out.height(); ++y) {
        const auto* row = reinterpret_cast<const quint32*>(out.constScanLine(y));
        if (std::any_of(row, row + out.width(), [](quint32 px) { return px < 0xff000000u; })) return out;
    }
    return out.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

QImage picture(Picture which, QSize size) {
    if (which == Picture::None || size.isEmpty()) return {};
    // The few band sizes a screen draws, kept: a part is drawn again on every key.
    static std::vector<std::tuple<Picture, QSize, QImage>> made;
    for (const auto& [w, s, img] : made)
        if (w == which && s == size) return img;
    if (made.size() >= 8) made.clear();
    made.emplace_back(which, size, draw(which, size));
    return std::get<2>(made.back());
}

QColor pickerColour(int index) {
    if (index == ColourBands::kSilver) return QColor(230, 232, 250);
    if (index < 0 || index > 9) return Qt::transparent;
    return toQColor(ColourBands::colourFor(index));
}

Picture pictureOf(int index) {
    if (index == ColourBands::kGold) return Picture::Gold;
    if (index == ColourBands::kSilver) return Picture::Silver;
    return Picture::None;
}

QColor textColourOn(int index) {
    return index == 0 || index == 1 || index == 6 || index == ColourBands::kGold ? Qt::white : Qt::black;
}

// Made once per size and weight: the names above the bands ask for theirs
// on every paint.
QFont font(double pixelSize, bool bold) {
    struct Made {
        int size;
        bool bold;
        QFont font;
    };
    static std::vector<Made> made;
    // Its fonts go before the application's.
    static const bool cleared = (qAddPostRoutine([] { made.clear(); }), true);
    (void)cleared;
    const int size = std::max(1, int(pixelSize + 0.5));
    for (const Made& m : made)
        if (m.size == size && m.bold == bold) return m.font;
    QFont f(QStringLiteral("Nimbus Sans"));
    f.setPixelSize(size);
    f.setWeight(bold ? QFont::Bold : QFont::Light);
    if (made.size() >= 8) made.erase(made.begin());
    made.push_back({size, bold, f});
    return f;
}

}  // namespace BandArt
