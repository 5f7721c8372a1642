#include "core/services/ZoomableImageView.h"

void ZoomableImageView::handleDoubleTap(QPointF point) {
    const double target = zoomScale() == 1.0 ? 2.0 : 1.0;
    setZoomScale(target, zoomRectForScale(target, point).center());
}

QRectF ZoomableImageView::zoomRectForScale(double scale, QPointF center) const {
    const QSizeF s(width() / scale, height() / scale);
    return {QPointF(center.x() - s.width() / 2, center.y() - s.height() / 2), s};
}
