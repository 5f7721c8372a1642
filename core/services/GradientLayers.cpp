#include "core/services/GradientLayers.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QRadialGradient>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"

void RadialGradientLayer::drawInContext(QPainter& p) const {
    const QRectF b = bounds();
    const QPointF c(b.width() / 2, b.height() / 2);
    const float radius = static_cast<float>(std::min(b.width(), b.height()));
    QRadialGradient g(c, radius);
    g.setColorAt(0, centreColour());
    g.setColorAt(1, edgeColour());
    g.setSpread(QGradient::PadSpread);  // the edge colour continues past the circle
    p.fillRect(b, g);
}

QImage renderLayer(const RadialGradientLayer& layer) {
    const QSizeF size = layer.frame().size();
    if (size.isEmpty()) return {};
    const qreal scale = qApp && QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->devicePixelRatio() : 1.0;
    // A popover opened again asks for the same picture; rendering a window-
    // sized gradient was a good part of its opening. Images are shared, so
    // the few kept cost memory only while no surface shows them.
    struct Made {
        QRgb centre, edge;
        QSize pixels;
        QImage image;
    };
    static std::vector<Made> made;
    const QRgb centre = layer.centreColour().rgba(), edge = layer.edgeColour().rgba();
    const QSize pixels = (size * scale).toSize();
    for (auto it = made.begin(); it != made.end(); ++it)
        if (it->centre == centre && it->edge == edge && it->pixels == pixels && it->image.devicePixelRatio() == scale) {
            std::rotate(made.begin(), it, it + 1);
            return made.front().image;
        }
    QImage img(pixels, QImage::Format_RGB32);
    img.setDevicePixelRatio(scale);
    img.fill(Qt::black);
    QPainter p(&img);
    layer.drawInContext(p);
    p.end();
    made.insert(made.begin(), {centre, edge, pixels, img});
    if (made.size() > 3) made.pop_back();
    return img;
}

void setPatternBackground(QWidget* w, const QImage& image) {
    if (!w) return;
    QPalette pal = w->palette();
    pal.setBrush(QPalette::Window, QBrush(image));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

QColor RLCRadialGradiantView::centreColour() const { return QColor::fromRgbF(1, 1, 1, 1); }
QColor RLCRadialGradiantView::edgeColour() const { return QColor::fromRgbF(0.3f, 0.3f, 0.35f, 1); }

QColor DruRadialGradiantPopoverView::centreColour() const { return QColor::fromRgbF(0.05f, 0.10f, 0.30f, 1); }
QColor DruRadialGradiantPopoverView::edgeColour() const { return QColor::fromRgbF(0, 0, 0, 1); }

QImage DruRadialGradiantPopoverView::popupBackground() {
    DruRadialGradiantPopoverView layer;
    layer.setFrame(QRectF(QPointF(0, 0), QSizeF(mainScreenSize())));
    return imageFromLayer(layer);
}

QColor RadialGradiantView::centreColour() const {
    return ohm::AppState::useDarkMode() ? QColor::fromRgbF(0.15f, 0.15f, 0.15f, 0.8f) : QColor::fromRgbF(1, 1, 1, 1);
}
QColor RadialGradiantView::edgeColour() const {
    return ohm::AppState::useDarkMode() ? QColor::fromRgbF(0, 0, 0, 1) : QColor::fromRgbF(0.6f, 0.6f, 0.7f, 1);
}

QWidget* DruRadialGradiantView::getStatusBarView() {
    const auto& m = ohm::AppState::screenMetrics();
    auto* v = new QWidget;
    v->setGeometry(0, 0, mainScreenSize().width(), static_cast<int>(m.topInset));
    QPalette pal = v->palette();
    pal.setColor(QPalette::Window, ohm::AppState::useDarkMode() ? QColor(Qt::black) : QColor::fromRgbF(1 / 3.0, 1 / 3.0, 1 / 3.0));
    v->setPalette(pal);
    v->setAutoFillBackground(true);
    return v;
}

QSize mainScreenSize() {
    const auto& m = ohm::AppState::screenMetrics();
    if (m.width > 0 && m.height > 0) return {static_cast<int>(m.width), static_cast<int>(m.height)};
    const auto& p = ohm::DeviceProfile::current();
    return {p.width, p.height};
}
