#include "core/services/Picture_Processing.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "platform/foundation/AppState.h"
#include "platform/ui/ImageOps.h"

namespace {

qreal screenScale() {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->devicePixelRatio() : 1.0;
}

QImage canvas(const QSizeF& points, qreal scale, const QColor& fill) {
    QImage img((points * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(scale);
    img.fill(fill);
    return img;
}

QColor appearanceFill() { return ohm::AppState::useDarkMode() ? QColor(Qt::black) : QColor(Qt::white); }

}  // namespace

QImage Picture_Processing::changeTransparentToFill(const QImage& image) {
    if (image.isNull()) return {};
    return ohm::ImageOps::fillTransparency(image, appearanceFill());
}

QImage Picture_Processing::changeTransparentToWhite(const QImage& image) {
    if (image.isNull()) return {};
    return ohm::ImageOps::fillTransparency(image, Qt::white);
}

QImage Picture_Processing::captureScreenArea(const QRect& rect, QWidget* inView) {
    if (!inView || rect.isEmpty()) return {};
    return ohm::ImageOps::grabWidget(inView, rect, appearanceFill());
}

QImage Picture_Processing::changeToRoundCorners(const QImage& image, const QColor& color, float width, float radius) {
    if (image.isNull()) return {};
    return ohm::ImageOps::roundedBorder(image, color, width, radius);
}

QImage Picture_Processing::imageWithColorForSegmentedControl(const QColor& color) {
    return ohm::ImageOps::filled(color, {1, 1});
}

QImage Picture_Processing::changeWhiteColorTransparent(const QImage& image) {
    if (image.isNull()) return {};
    return ohm::ImageOps::whiteToTransparent(image);
}

QImage Picture_Processing::combineImage(const QImage& a, const QImage& b) {
    if (a.isNull() || b.isNull()) return {};
    const QSizeF sa = ohm::ImageOps::pointSize(a), sb = ohm::ImageOps::pointSize(b);
    QImage out = canvas(QSizeF(std::max(sa.width(), sb.width()), std::max(sa.height(), sb.height())), screenScale(),
                        Qt::transparent);
    QPainter p(&out);
    p.drawImage(QRectF(QPointF(0, 0), sa), a);
    p.drawImage(QRectF(QPointF(0, 0), sb), b);
    return out;
}

QImage Picture_Processing::imageFromTextView(QWidget* view) { return UIViewToImage::toImage(view, 0); }

QImage Reflected_Image::reflectedImage(const QImage& image, unsigned height) {
    if (image.isNull() || height == 0) return {};
    return ohm::ImageOps::reflection(image, static_cast<int>(height));
}

QImage Resize_Image::resizeImage(const QImage& image, int width, int height) {
    if (image.isNull()) return {};
    const QSizeF s = ohm::ImageOps::pointSize(image);
    const float factor = std::min(static_cast<float>(width / s.width()), static_cast<float>(height / s.height()));
    QImage out = canvas(s * factor, screenScale(), Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(QPointF(0, 0), s * factor), image);
    return out;
}

QImage Resize_Image::scaleImage(const QImage& image, int r) {
    if (image.isNull()) return {};
    const int w = image.width(), h = image.height();
    if (w <= r && h <= r) return image;
    const double ratio = double(w) / h;
    const QSize target = ratio > 1 ? QSize(r, qRound(r / ratio)) : QSize(qRound(ratio * r), r);
    QImage out = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    out.setDevicePixelRatio(1);
    return out;
}

QImage Resize_Image::fitImage(const QImage& image, const QSize& box, const QColor& background) {
    return fitImage(image, box, background, screenScale());
}

QImage Resize_Image::fitImage(const QImage& image, const QSize& box, const QColor& background, qreal scale) {
    if (image.isNull() || box.isEmpty()) return {};
    const QSizeF s = ohm::ImageOps::pointSize(image);
    if (QSizeF(box) == s) return image;
    if (box.width() > s.width() && box.height() > s.height()) return resizeImage(image, box.width(), box.height());
    QImage out = canvas(QSizeF(box), scale, background);
    const double rw = box.width() / s.width(), rh = box.height() / s.height();
    const double f = rw < rh ? rw : rh;
    const QSizeF drawn = s * f;
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(QPointF((box.width() - drawn.width()) / 2, (box.height() - drawn.height()) / 2), drawn), image);
    return out;
}

QImage UIViewToImage::toImage(QWidget* view, double scale) {
    if (!view) return {};
    const qreal s = scale > 0 ? scale : screenScale();
    QImage out = canvas(QSizeF(view->size()), s, Qt::transparent);
    view->render(&out, QPoint(), QRegion(), QWidget::DrawChildren);
    return out;
}
