#pragma once
// What the sequential-logic and gate screens share: the title with its pad
// rule, the accent colour, clickable pictures, the LED pictures, template
// tinting for the dark switch buttons and the zoom of a picture.
#include <QColor>
#include <QImage>
#include <QLabel>
#include <functional>

#include "platform/ui/PageKit.h"

class QWidget;
class QVBoxLayout;

namespace LogicKit {

using ohm::PageKit::dark;
bool phone();
QColor accent();  // dark: (0.28, 0.77, 1.0); light: blue
QString text(const char* en, const char* de);

// A picture label that reports a click; `image` keeps the unscaled picture.
class PictureLabel : public QLabel {
public:
    explicit PictureLabel(QWidget* parent = nullptr);
    std::function<void()> onClick;
    void setImage(const QImage& img);
    // The picture kept (for its zoom) where the label is to show it fitted.
    void holdImage(const QImage& img) { image_ = img; }
    const QImage& image() const { return image_; }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QImage image_;
};

// The layout a page lays its column in. On the pad, whose host gives the page
// a fixed height, that column scrolls up and down when it is taller, rather
// than squeezing its fixed-size pictures over each other; the phone's host
// already scrolls a page as tall as it asks, so there it is `page`'s own.
QVBoxLayout* pageColumn(QWidget* page);
// The heading, light font, white in the dark; on the pad a rule below it.
QLabel* addTitle(QVBoxLayout* layout, QWidget* parent, const QString& title);
// A picture by name with the resistor and voltage-letter variants the settings choose.
QImage picture(const QString& name, bool usVariant = false, bool vVariant = false);
// The same picture decoded ahead, for a page not yet opened.
void pictureAhead(const QString& name, bool usVariant = false, bool vVariant = false);
// Inverted in the dark appearance.
QImage look(const QImage& img);
// Lit: "Calc4_LEDon"; unlit: its grey copy (nothing when the picture is missing).
const QImage& ledImage(bool lit);
// Its picture decoded ahead, for a page not yet opened (the first to show it decodes it).
void ledImageAhead();
// The switch picture as a template in `tint`: its ink, light parts left out.
QImage templateImage(const QImage& img, const QColor& tint);
// On the pad in landscape on a screen recorded below 768 points high.
bool shortLandscapePad();
// Shows the picture aspect-fitted in a label of that size.
void fitPicture(QLabel* label, const QImage& img, QSize size);
// Opens the zoom: over the window on the pad, through the phone host's notification.
using ohm::PageKit::zoom;
// The view's rendering over the appearance's ground.
QImage capture(QWidget* w, const QRect& area = {});
// Light picture with its transparent ground filled for the zoom.
QImage filled(const QImage& img);

}  // namespace LogicKit
