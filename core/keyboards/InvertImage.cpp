#include "core/keyboards/InvertImage.h"

#include <QColor>

#include "platform/foundation/AppState.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/StraightAlpha.h"

QImage invertedImage(const QImage& image) { return ohm::ImageOps::invertedImage(image); }

QImage InvertImage::inverseColor(const QImage& image) { return invertedImage(image); }

QImage InvertImage::tileForAppearance(const QImage& tile) {
    if (tile.isNull() || !ohm::AppState::useDarkMode()) return tile;
    QImage out = ohm::straightAlpha(tile);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QColor c = QColor::fromRgba(line[x]);
            if (c.alpha() == 0) continue;
            float h, s, l, a;
            c.getHslF(&h, &s, &l, &a);
            line[x] = QColor::fromHslF(h, s, 1.0f - l, a).rgba();
        }
    }
    return out;
}

bool InvertImage::checkIfToolInverts(int g, int s) {
    if (!ohm::AppState::useDarkMode()) return false;
    if ((g == 22 || g == 24) && (s == 8 || s == 9)) return true;
    if (g == 37 && s > 3) return true;
    switch (g) {
    case 5: case 14: case 22: case 24: case 25: case 37: return false;
    case 12: return s != 1;
    case 4: return !(s == 6 || s == 8 || s == 11);
    case 6: return !(s == 3 || s == 4 || s == 6);
    case 10: return !(s == 6 || (s >= 9 && s <= 13));
    case 35: return s != 1;
    default: return true;
    }
}

QImage InvertImage::convertImageToGrayScale(const QImage& image) {
    if (image.isNull()) return {};
    const QSizeF pts = ohm::ImageOps::pointSize(image);
    const int w = int(pts.width()), h = int(pts.height());
    if (w <= 0 || h <= 0) return {};
    QImage src = image;
    src.setDevicePixelRatio(1);
    QImage out = ohm::ImageOps::grayScale(src.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    out.setDevicePixelRatio(1);
    return out;
}
