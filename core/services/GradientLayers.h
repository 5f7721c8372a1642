#pragma once
// Radial-gradient backgrounds: a centre colour fading to an edge colour over
// a circle of radius min(width, height), the edge colour beyond. A layer is
// rendered once into a picture, which the surface repeats as its background.
// Dark or light is read from "UseDarkMode" each time a layer draws.
#include <QColor>
#include <QImage>
#include <QRectF>

class QPainter;
class QWidget;

class RadialGradientLayer {
public:
    virtual ~RadialGradientLayer() = default;
    void setFrame(const QRectF& frame) { frame_ = frame; }
    QRectF frame() const { return frame_; }
    QRectF bounds() const { return {QPointF(0, 0), frame_.size()}; }
    void drawInContext(QPainter& p) const;

    virtual QColor centreColour() const = 0;
    virtual QColor edgeColour() const = 0;

protected:
    QRectF frame_;
};

// An opaque picture of the layer's frame size at the screen's scale.
QImage renderLayer(const RadialGradientLayer& layer);
// Makes `image` the repeating background of `w`.
void setPatternBackground(QWidget* w, const QImage& image);

// The colour-code pickers.
class RLCRadialGradiantView : public RadialGradientLayer {
public:
    QColor centreColour() const override;
    QColor edgeColour() const override;
    static QImage imageFromLayer(const RLCRadialGradiantView& layer) { return renderLayer(layer); }
};

// Popups: saved calculations, list pickers, the notes summary.
class DruRadialGradiantPopoverView : public RadialGradientLayer {
public:
    QColor centreColour() const override;
    QColor edgeColour() const override;
    static QImage imageFromLayer(const DruRadialGradiantPopoverView& layer) { return renderLayer(layer); }
    // The picture for a popup: a layer of the main screen's size.
    static QImage popupBackground();
};

// The generator screens.
class RadialGradiantView : public RadialGradientLayer {
public:
    QColor centreColour() const override;
    QColor edgeColour() const override;
    static QImage imageFromLayer(const RadialGradiantView& layer) { return renderLayer(layer); }
};

// Start-up and main screens, menus, hosts and text pages.
class DruRadialGradiantView : public RadialGradiantView {
public:
    static QImage imageFromLayer(const DruRadialGradiantView& layer) { return renderLayer(layer); }
    // A strip as wide as the screen and as high as the top inset measured at
    // start-up: black in the dark appearance, else dark grey.
    static QWidget* getStatusBarView();
};

// The paper of the notes' text pane.
class NotesRadialGradiantView : public RadialGradientLayer {
public:
    QColor centreColour() const override { return QColor::fromRgbF(0.99f, 0.99f, 0.99f, 1); }
    QColor edgeColour() const override { return QColor::fromRgbF(0.95f, 0.95f, 0.95f, 1); }
    static QImage imageFromLayer(const NotesRadialGradiantView& layer) { return renderLayer(layer); }
};

// The main screen's size in points: as measured at start-up, else the profile's.
QSize mainScreenSize();
