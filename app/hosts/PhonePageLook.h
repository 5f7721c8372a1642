#pragma once
// The look shared by the phone's full-screen pages (menus and tool hosts).
#include <QFont>
#include <QList>
#include <QSize>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace ohm::PhonePageLook {
// The radial page background, light or dark by the appearance.
void applyBackground(QWidget* page);
// The strip under the system status bar: black in the dark appearance, else dark grey.
QWidget* makeStatusBar(QWidget* page);
// A title-bar button: white title at `pixelSize` on the bar's colour; hovering
// tints it lightly (the platform's hover panel drew it as a blank white box).
void styleBarButton(QWidget* button, int pixelSize);
// The label's font at the largest size up to `font`'s own at which its text,
// every word whole, fits the label as it is placed (or a label of `size`).
void fitFont(QLabel* label, QFont font, QSize size = {});
// A fit found ahead on another thread: fitFont waits for it rather than
// finding it again on its own thread (whose first font costs it milliseconds).
struct FitAhead {
    QString text;
    QFont font;
    QSize room;
    int flags = 0;
};
// The fit fitFont(label, font, size) would find, to be found ahead.
FitAhead fitFor(const QLabel* label, const QFont& font, QSize size);
// Before the fits are found: fitFont waits for these.
void expectFits(const QList<FitAhead>& ahead);
// On any thread: the pixel size of the fit, kept for fitFont.
int findFitAhead(const FitAhead& ahead);
// The size the last start found for the fit, if it kept it; else 0.
int fitFromLastStart(const FitAhead& ahead);
// fitFont takes `px` for the fit from now on.
void useFit(const FitAhead& ahead, int px);
// On any thread: the fit's size found anew, not taken from what is kept.
int findFitAgain(const FitAhead& ahead);
// A tile whose caption takes its lower half: the picture shrinks into the
// upper half and the caption, laid over the tile, gets the largest size up
// to the font's own at which every word fits.
void captionLowerHalf(QPushButton* tile, QLabel* caption, const QFont& font);
}  // namespace ohm::PhonePageLook
