#pragma once
// Small drawing helpers for the pages' pictures. No state; "UseDarkMode" is
// read at every call. A missing input gives a null picture.
#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>

class QWidget;

class Picture_Processing {
public:
    // Opaque: black below the picture in the dark appearance, else white.
    static QImage changeTransparentToFill(const QImage& image);
    static QImage changeTransparentToWhite(const QImage& image);
    // Exactly `rect` of `view` (its coordinates) over the appearance's fill.
    static QImage captureScreenArea(const QRect& rect, QWidget* inView);
    static QImage changeToRoundCorners(const QImage& image, const QColor& color, float width, float radius);
    static QImage imageWithColorForSegmentedControl(const QColor& color);
    static QImage changeWhiteColorTransparent(const QImage& image);
    // b drawn over a at the origin, on a canvas of the larger width and height.
    static QImage combineImage(const QImage& a, const QImage& withImage);
    // The widget rendered over transparency.
    static QImage imageFromTextView(QWidget* view);
};

class Reflected_Image {
public:
    // The bottom `height` points mirrored below the picture, fading out.
    static QImage reflectedImage(const QImage& image, unsigned withHeight);
};

class Resize_Image {
public:
    // Scaled by the smaller of the two ratios, up or down.
    static QImage resizeImage(const QImage& image, int withWidth, int withHeight);
    // At most r pixels on the longer side; smaller pictures are returned as they are.
    static QImage scaleImage(const QImage& image, int toResolution);
    // Into exactly `box`: the picture itself when it fits exactly, scaled up
    // when the box is larger both ways, else centred over the colour.
    static QImage fitImage(const QImage& image, const QSize& inBox, const QColor& withBackground);
    // The same at a device pixel ratio given, off the GUI thread.
    static QImage fitImage(const QImage& image, const QSize& inBox, const QColor& withBackground, qreal scale);
};

class UIViewToImage {
public:
    // The widget rendered over transparency at `scale` pixels per point (0: the screen's).
    static QImage toImage(QWidget* view, double scale = 0);
};
