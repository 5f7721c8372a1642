#pragma once
// The planned circuit of the LED generator: the supply at the left, each
// string of LEDs in a row with its resistor and labels behind its last LED,
// the connectors on the left rail. One painted view over a list of placed
// pictures and texts, so a new plan costs a list, not a tree of widgets.
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QRegion>
#include <QString>
#include <QWidget>
#include <deque>
#include <optional>
#include <vector>

#include "platform/ui/StandingBars.h"
#include "tools/led/formulas/LedFormulas.h"

class LedCircuitView : public QWidget, public ohm::HeldOverGround {
public:
    struct Element {
        QString picture;  // resource name; empty for a text
        QRectF frame;     // points
        QString text;
        QRect extent;  // where it draws: a text may run past its frame
    };
    struct Labels {
        QString eFull, eLast, exactFull, exactLast;
    };

    explicit LedCircuitView(QWidget* parent = nullptr);
    ~LedCircuitView() override;
    // The pictures a plan would show in the stored letter and symbol set.
    static void decodePicturesAhead();

    // Lays out a plan at scale s (0.5 on a phone, else 1); exact labels
    // widen the content. An invalid plan empties the view.
    void setPlan(const LedFormulas::Plan& plan, const Labels& labels, double s, bool exact);
    void clear();
    const std::vector<Element>& elements() const { return elements_; }
    QSize contentSize() const { return content_; }
    int count(const QString& picture) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool layGround(const ohm::ImageOps::WindowPixels& to, const QRegion& part) override;

private:
    const QImage& image(const QString& name);
    // The picture at the pixel size of a frame, scaled once: a string of
    // many LEDs drew each from its full picture on every paint.
    struct Scaled;
    Scaled& imageFor(const QString& name, const QSize& pixels, qreal dpr);
    static const QImage& laidOn(Scaled& s, QRgb ground);
    // The picture premultiplied, as blended over the window's pixels.
    static const QImage& premultiplied(Scaled& s);
    static const QImage& placedAt(Scaled& s, const QRectF& frame);
    QFont labelFont() const;
    void placeExtents();
    QRect extentOf(const Element& e, const QFont& font);
    QRect textExtent(const Element& e, const QFont& font);
    std::vector<Element> elements_;
    std::vector<std::pair<QString, QImage>> images_;
    struct Scaled {
        QString name;
        QSize pixels;
        QImage image;
        QRect ink;    // the rows it inks
        QImage baked;  // those rows laid on a ground of bakedOn
        QRgb bakedOn;
        std::vector<QRect> inked;  // of baked, a row each: where it is not the ground
        QImage premultiplied;  // where the picture is not
        // Drawn at a frame off whole pixels, over none, in the pixels it
        // touches: the painter's resampling done once.
        QImage placed;
        QPointF placedAt;  // the frame's corner within them
    };
    std::deque<Scaled> scaled_;  // kept in place as more are scaled
    struct Measured {
        QString text;
        QSizeF frame;
        QFont font;
        QRectF drawn;  // from the frame's corner
    };
    std::vector<Measured> measured_;
    QSize content_;
    double s_ = 1;
    bool dark_ = false;

    // What the window's pixels hold since the view's last paint there: its
    // plan within the viewport's part of it, the viewport's ground around it.
    struct Held {
        bool valid = false;
        QPoint inWindow;
        QSize size;
        QRect viewport;  // in the view's points
        const void* pixels = nullptr;
        QSize pixelsSize;
    };
    Held held_;
    // Where a new plan reaches past the view's rect over that ground: drawn
    // over it, not filled again.
    std::optional<QRegion> overGround_;
    // Where a new plan leaves the view's rect before, the viewport lays its
    // ground over what the last plan drew there.
    struct Left {
        std::vector<Element> elements;
        QPoint at;  // the view's corner in the viewport then
        QPoint viewportInWindow;
        const void* pixels;
        QSize pixelsSize;
    };
    std::optional<Left> left_;
    void letGo();
    QRect viewportInView() const;  // the parent's rect, in the view's points
};
