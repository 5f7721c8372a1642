#pragma once
// Premultiplied pixels to straight alpha, exactly: each channel becomes
// round(c·255/a), clamped. Qt's own conversion rounds semi-transparent pixels
// differently from one processor's vector unit to another's, so every PNG we
// write and every comparison against one goes through this instead.
// Header-only: the picture programs in resources/ build without our libraries.
#include <QImage>

namespace ohm {

constexpr unsigned straightChannel(unsigned c, unsigned a) {
    if (a == 0) return 0;
    const unsigned v = (c * 255 + a / 2) / a;
    return v > 255 ? 255 : v;
}

constexpr QRgb straightPixel(QRgb p) {
    const unsigned a = p >> 24;
    if (a == 255 || a == 0) return a == 0 ? 0 : p;
    return a << 24 | straightChannel(p >> 16 & 0xff, a) << 16 | straightChannel(p >> 8 & 0xff, a) << 8 |
           straightChannel(p & 0xff, a);
}

// `img` as Format_ARGB32. Straight and opaque formats convert as Qt does
// (no division involved); premultiplied ones through straightPixel.
inline QImage straightAlpha(const QImage& img) {
    if (img.isNull() || img.format() == QImage::Format_ARGB32) return img;
    if (!img.hasAlphaChannel() || !img.pixelFormat().premultiplied())
        return img.convertToFormat(QImage::Format_ARGB32);
    const QImage pm = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(pm.size(), QImage::Format_ARGB32);
    out.setDevicePixelRatio(pm.devicePixelRatio());
    out.setDotsPerMeterX(pm.dotsPerMeterX());
    out.setDotsPerMeterY(pm.dotsPerMeterY());
    for (const QString& key : pm.textKeys()) out.setText(key, pm.text(key));
    for (int y = 0; y < pm.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(pm.constScanLine(y));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < pm.width(); ++x) line[x] = straightPixel(in[x]);
    }
    return out;
}

}  // namespace ohm
