#pragma once
// A drawn through-hole component: leads, body, one band per code band and
// the colour names slanted above the bands. The makers work out what it
// shows (the for…TPTfromValue operations); the caller places it and usually
// renders it into a picture. Drawn at the device's scale t; the drawing's
// origin lies 60t below the view's top so that the slanted names fit inside
// the view.
#include <QImage>
#include <QWidget>
#include <vector>

#include "tools/bands/BandedDrawing.h"

class QPainter;
namespace ohm::ImageOps {
struct PixelsUnder;
}

class BandedComponentView : public QWidget {
    Q_OBJECT
public:
    using Band = BandedDrawing::Band;

    explicit BandedComponentView(BandedDrawing drawing, QWidget* parent = nullptr);

    // Another drawing in the same view, at the device's scale now: false,
    // and nothing repainted, when it draws as the one shown. The view keeps
    // its geometry (a new view would be sized by its drawing). Only what
    // differs repaints: see lastChange.
    bool setDrawing(BandedDrawing drawing);
    // What the last setDrawing repainted, in view coordinates: the bands
    // that differ and the pixels the old and new glyphs of the names that
    // differ ink; the whole view for another body, scale or alpha of the
    // names, or bands moved.
    const QRegion& lastChange() const { return changed_; }

    // Where the view's last paint left its pixels: the picture painted on
    // (by its serial number), the view's origin there, the part painted (in the
    // picture's pixels), the event loop's turn and a count of paints. None
    // where the painter drew on no picture or moved by parts of a pixel
    // (`ImageOps::pixelsUnder`).
    struct Drawn {
        qint64 picture = 0;
        QPoint origin;
        QRegion region;
        quint64 turn = 0, paint = 0;
    };
    const Drawn& lastDrawn() const { return drawn_; }

    const BandedDrawing& drawing() const { return drawing_; }
    const std::vector<Band>& bands() const { return drawing_.bands; }
    double labelAlpha() const { return drawing_.labelAlpha; }
    double scale() const { return t_; }
    QString bodyPicture() const { return drawing_.body; }

    // 1 on a pad; on a phone (start-up screen width − 10) / 700.
    static double deviceScale();

    // The drawing in view coordinates, as the view paints it; a painter
    // clipped to a part of the view draws that part only (the reflection's).
    void paintDrawing(QPainter& p) const;
    // As paintDrawing, with the parts no new drawing of the same body changes
    // taken from pictures kept at the view's size; without the slanted names
    // when `names` is false. Given the part a paint exposes (in the
    // painter's coordinates, not transformed), what lies outside it is skipped.
    // On `ground`, where the painter moves by whole pixels, the leads and
    // body come composed over it, copied rather than blended.
    void paintCached(QPainter& p, bool names = true, const QRegion& exposed = {}, const QColor* ground = nullptr) const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    // The body's and the leads' heights at the scale, from their pictures.
    void measure();
    void noteDrawn(const QPainter& p, const QRegion& region);
    void noteDrawn(const ohm::ImageOps::PixelsUnder& under, const QRegion& region);
    // The paint of `region` without the painter where it can: see the .cpp.
    bool paintStraight(const QRegion& region);
    void makeLayers() const;

    BandedDrawing drawing_;
    double t_;
    float bodyHeight_ = 0;
    float leadHeight_ = 0;
    enum Part { Under = 1, Bands = 2, Over = 4, Names = 8, Pictures = 16 };  // bottom to top; Pictures: the bands' alone, unfilled
    void paintParts(QPainter& p, int parts, const QRegion& exposed = {}) const;
    // A band's and its name's pixels in view coordinates, with their edges.
    QRect bandBox(const Band& b) const;
    QRectF bandRect(const Band& b) const;  // its fill, in view coordinates
    QRect nameBox(const Band& b) const;
    QRectF nameRect(const Band& b) const;  // a name's box before it turns, from the drawing's origin
    // How the names show at the given alpha: their font and colour.
    struct NameLook {
        QFont font;
        QColor colour;
    };
    NameLook nameLook(double labelAlpha) const;
    // A band's slanted name drawn by `q` standing at the drawing's origin.
    void drawName(QPainter& q, const Band& b) const;
    // Its name's picture, drawn once for its look, and where it lands in the
    // drawing's coordinates (the view's, kTop higher).
    struct NameAt {
        QImage picture;  // shared with the kept one
        QPointF at;
    };
    NameAt slanted(const Band& b, const NameLook& look, int hints, qreal ratio) const;  // hints: QPainter's
    // The pixels its name inks on the view; none for no name.
    QRect nameInk(const Band& b, const NameLook& look) const;
    std::vector<QRect> inks_;  // of the bands shown, where a new drawing in place found them
    QRegion changed_;
    Drawn drawn_;
    mutable QImage under_, over_;  // leads and body; the body's overlay (none where it leaves all clear)
    const QImage& underOn(const QColor& ground) const;
    mutable QImage underOnGround_;
    mutable unsigned int underGroundRgba_ = 0;
    mutable qint64 underGroundFrom_ = 0;
    mutable QRect underAt_, overAt_;
    mutable QSize layersSize_;
    mutable QString layersBody_;
    mutable double layersScale_ = 0;
};
