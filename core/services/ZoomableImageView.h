#pragma once
// A picture shown over a whole view, zoomable from 1 to 4 times; a double
// tap toggles between 1 and 2 (any other zoom back to 1), a single tap closes it.
#include <QImage>
#include <QPointF>
#include <QRectF>

#include "platform/ui/ZoomOverlay.h"

class ZoomableImageView : public ohm::ZoomOverlay {
    Q_OBJECT
public:
    explicit ZoomableImageView(const QImage& image) : ZoomOverlay(image) {}
    // `point` in the picture's coordinates at the present zoom.
    void handleDoubleTap(QPointF point);
    // The view's size divided by `scale`, centred on `center`.
    QRectF zoomRectForScale(double scale, QPointF withCenter) const;
};
