#pragma once
// The frame a field keeps for drawing, shared by the field's frame and its
// paint. The field's sources include it, no other file.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <vector>

#include "platform/ui/ImageOps.h"

namespace ohm {

// A frame kept for drawing: its two ends as drawn, and between them rows of
// one opaque colour each (the border's and the ground's), which fill the
// middle at any width without blending a picture across it. A frame whose
// middle is not opaque is kept whole, at its width.
struct TextFieldFrame {
    static constexpr int kEnd = 16;  // wider than the corner of any radius a field has
    QImage ends;                      // kEnd, one column of the middle, kEnd
    struct Run {
        int from, to;  // device rows
        QColor colour;
    };
    std::vector<Run> middle;
    QImage whole;

    // The ends over a ground, composed once per colour: copied, not
    // blended over a fill, on every paint. With them the field's first
    // columns as they stand over it, its left end and its middle up to
    // kStrip: a number's columns from the field's left are one copy, not the
    // end's copy and a fill per row of the middle.
    static constexpr int kStrip = 160;
    struct Grounded {
        QRgb ground;
        QImage ends, left;
    };
    mutable std::vector<Grounded> grounded;

    bool opaqueMiddle() const { return whole.isNull(); }
    // Over one opaque colour, as the page under it fills it; of the ends
    // and middle only what lies in the columns `cols` spans.
    void drawOver(QPainter& p, QSize size, const QColor& ground, QRect cols) const {
        // Composed, the ends scaled or shifted by part of a pixel, or faded,
        // would not come out as drawn over the fill.
        if (!ImageOps::shiftsByWholePixels(p.deviceTransform()) || p.opacity() != 1.0) {
            p.fillRect(QRect(0, 0, kEnd, size.height()), ground);
            p.fillRect(QRect(size.width() - kEnd, 0, kEnd, size.height()), ground);
            draw(p, size);
            return;
        }
        const Grounded& g = groundedOn(ground);
        if (cols.right() < size.width() - kEnd && cols.right() < kStrip) {
            const qreal dpr = g.left.devicePixelRatio();
            p.drawImage(QPointF(cols.left(), 0), g.left,
                        QRectF(cols.left() * dpr, 0, cols.width() * dpr, g.left.height()));
            return;
        }
        drawEnds(p, size, g.ends, cols);
        drawMiddle(p, size, cols);
    }
    // The same straight into the window's pixels, at one pixel a point.
    void drawOver(const ImageOps::WindowPixels& to, QSize size, const QColor& ground, QRect cols) const {
        const Grounded& g = groundedOn(ground);
        if (cols.right() < size.width() - kEnd && cols.right() < kStrip) {
            ImageOps::copyOpaque(to, QPoint(cols.left(), 0), g.left, QRect(cols.left(), 0, cols.width(), g.left.height()));
            return;
        }
        const int ih = g.ends.height();
        if (cols.left() < kEnd) ImageOps::copyOpaque(to, QPoint(0, 0), g.ends, QRect(0, 0, kEnd, ih));
        if (cols.right() >= size.width() - kEnd)
            ImageOps::copyOpaque(to, QPoint(size.width() - kEnd, 0), g.ends, QRect(g.ends.width() - kEnd, 0, kEnd, ih));
        const int left = std::max(kEnd, cols.left()), right = std::min(size.width() - kEnd, cols.right() + 1);
        if (right <= left) return;
        for (const Run& r : middle) ImageOps::fillOpaque(to, QRect(left, r.from, right - left, r.to - r.from), r.colour.rgba());
    }
    void draw(QPainter& p, QSize size) const {
        if (!whole.isNull()) {
            p.drawImage(0, 0, whole);
            return;
        }
        drawEnds(p, size, ends, QRect(QPoint(0, 0), size));
        drawMiddle(p, size, QRect(QPoint(0, 0), size));
    }

private:
    void drawEnds(QPainter& p, QSize size, const QImage& from, QRect cols) const {
        const qreal dpr = from.devicePixelRatio();
        const int e = int(kEnd * dpr), ih = from.height();
        if (cols.left() < kEnd) p.drawImage(QPointF(0, 0), from, QRectF(0, 0, e, ih));
        if (cols.right() >= size.width() - kEnd)
            p.drawImage(QPointF(size.width() - kEnd, 0), from, QRectF(from.width() - e, 0, e, ih));
    }
    void drawMiddle(QPainter& p, QSize size, QRect cols) const {
        const qreal dpr = ends.devicePixelRatio();
        const int left = std::max(kEnd, cols.left()), right = std::min(size.width() - kEnd, cols.right() + 1);
        if (right <= left) return;
        for (const Run& r : middle)
            p.fillRect(QRectF(left, r.from / dpr, right - left, (r.to - r.from) / dpr), r.colour);
    }
    const Grounded& groundedOn(const QColor& ground) const {
        const QRgb key = ground.rgba();
        for (const Grounded& g : grounded)
            if (g.ground == key) return g;
        if (grounded.size() >= 4) grounded.erase(grounded.begin());
        const qreal dpr = ends.devicePixelRatio();
        QImage img(ends.size(), QImage::Format_ARGB32_Premultiplied);
        img.setDevicePixelRatio(dpr);
        img.fill(ground);
        {
            QPainter q(&img);
            q.drawImage(QPointF(0, 0), ends);
        }
        QImage opaque = img.convertToFormat(QImage::Format_RGB32);
        opaque.setDevicePixelRatio(dpr);
        // The left end and the middle's rows, as drawEnds and drawMiddle set them.
        QImage left(int(kStrip * dpr), ends.height(), QImage::Format_RGB32);
        left.setDevicePixelRatio(dpr);
        {
            QPainter q(&left);
            drawEnds(q, QSize(kStrip + kEnd, ends.height()), opaque, QRect(0, 0, kEnd, 1));
            drawMiddle(q, QSize(kStrip + kEnd, ends.height()), QRect(0, 0, kStrip, 1));
        }
        grounded.push_back({key, std::move(opaque), std::move(left)});
        return grounded.back();
    }
};

}  // namespace ohm
