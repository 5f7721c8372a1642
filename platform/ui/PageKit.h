#pragma once
// What pages repeat: the dark look, the red of texts that say what is wrong,
// the headings and the zoom of a picture.
#include <QColor>
#include <optional>
#include <span>
#include <QtCore/qcontainerfwd.h>

class QAbstractButton;
class QAbstractScrollArea;
class QBoxLayout;
class QIcon;
class QImage;
class QLabel;
class QRect;
class QRegion;
class QScrollArea;
class QString;
class QVBoxLayout;
class QWidget;

namespace ohm::PageKit {

// Adds a page's rows held by a widget of their own (`group`, a plain widget
// whose layout holds them) as their layout alone would be added: no room and
// no spacing while it holds nothing shown. Qt works out which of a page's
// widgets cover others whenever one of them moves or resizes (a value on a
// picture that takes new words), child by child: a group's answer stays as
// long as its own rows stand.
void addGroup(QBoxLayout* into, QWidget* group);

// The dark look is on.
bool dark();
// The ground a picture is zoomed on: black in the dark look, else white.
QColor zoomGround();
// A picture zoomed: over the window on a pad; on a phone its host shows it
// ("genericZoomNotification" from `from`). A missing picture zooms nothing.
void zoom(QWidget* from, const QImage& image);
// A text that says what is wrong is red.
void showAsError(QLabel* label);
// A line shown and hidden as the inputs change (a warning) keeps its place
// while hidden: a key that shows or hides it repaints that line, not the page
// it would otherwise lay out again.
void keepsPlaceWhenHidden(QWidget* line);
// Such a line shown or not: once shown, it fades out and back in where it
// stands. Qt lays the whole page out on every show and hide, though with its
// place kept nothing moves; a fade repaints the line alone.
void showInPlace(QWidget* line, bool shown);
// The brighter red of a value out of range, a count running out and a
// destructive action: as a colour, as a sheet's colour ("rgb(255, 59, 48)")
// and as a sheet's colour rule ("color: rgb(255, 59, 48);").
QColor warningColour();
const char* warningRgb();
const char* warningSheet();
// Colours a widget's texts as a "color" sheet would, without one: in every
// group, the placeholder at half the colour's alpha. (A sheet of its own puts
// a widget under the style-sheet style.)
void colourTextsAsSheet(QWidget* w, const QColor& colour);
// The palette that colours them so, and whether a palette role is one of
// the text colours it sets.
QPalette textsColoured(const QWidget* w, const QColor& colour);
bool isTextRole(const QWidget* w, QPalette::ColorRole role);
// A page's sheet over the widget gives the palette way to the page's colours:
// once its style becomes the sheet style and it has no sheet of its own, the
// widget takes `sheet` after all, while `still` (if given) says so.
void sheetUnderPageSheet(QWidget* w, const char* sheet, bool (*still)(const QWidget*) = nullptr);
// Sets a widget's style sheet once it is polished: on a widget not yet
// polished, Qt works the sheet's rules out for the style change, throws them
// away at the first show and works them out again.
void setSheet(QWidget* w, const QString& sheet);
// A sheet of the application's or of an enclosing widget: its rules reach `w`.
bool sheetAbove(const QWidget* w);
// The one colour the widgets behind `w` fill its rect with, when no other
// widget paints there: a widget on such a ground may draw its corners over
// it itself.
std::optional<QColor> solidGround(const QWidget* w);
// Marks a widget that paints nothing of its own and holds none that do (a
// clear area taking a drawing's taps, stacked under it): the widgets above
// it keep the ground below it.
void paintsNothing(QWidget* w);
// Marks a kind of container that paints nothing of its own (no background,
// frame or drawing), only its children: the widgets on one keep the ground
// below it, as on a plain QWidget.
void paintsOnlyChildren(const QMetaObject* kind);
// Whether `w` is a container that paints nothing of its own: a plain
// widget, one of a kind marked so, a frameless frame or scroll area.
bool plainContainer(const QWidget* w);
// Sets a label's or button's text, laying its page out anew only when the
// sizes a layout asks of it change: Qt lays the page out on every new text,
// and a unit going from "Ω" to "kΩ" in a button wider than both, or a value
// in a row as wide as the page, changes no size. A wrapped text is laid out
// as Qt would when it takes a line more or less.
void setTextInPlace(QLabel* label, const QString& text);
void setTextInPlace(QAbstractButton* button, const QString& text);
// Several labels' texts, as setTextInPlace sets each in turn.
struct LabelText {
    QLabel* label = nullptr;
    const QString* text = nullptr;
};
void setTextsInPlace(std::span<const LabelText> texts);
// The same for a button's picture: another of the same size lays nothing out.
void setIconInPlace(QAbstractButton* button, const QIcon& icon);
// A wrapped line in a row of its own across a grid (a note under results):
// its width is the row's, whatever it says, and its height that of its lines
// there, as the grid asks it. Set in place, a new text (or none, where it
// comes and goes with the keys) then lays the page out only when it takes
// another number of lines. For a line whose words never widen a column.
void sizedByItsRow(QLabel* line);
// Sets a line's text in place and keeps room for the widest text it has
// shown: a shorter or an empty one on the next key lays the page out no more.
// A wrapped line only takes the text in place.
void setTextKeepingRoom(QLabel* line, const QString& text);
// Holds a one-line label at least as wide as the widest of `texts`, the forms
// it may show (a caption that names its unit in each unit it can take), so
// that setTextInPlace moves no column when one form follows another. A
// wrapped label is left to its layout's width.
void holdWidestText(QLabel* label, const QStringList& texts);
// Fades a shown widget out, or back in, where it stands: hiding it instead
// lays its page out, and the widgets below it move up.
void fadeOut(QWidget* w, bool out);
bool fadedOut(const QWidget* w);
// Whether `w` fades by drawing nothing (a MeasuredLabel without a background
// of its own) rather than under an opacity effect.
bool fadesByDrawingNothing(const QWidget* w);
// The page's heading, half as large again as the text ("mainHeading").
QLabel* heading(const QString& text, QWidget* parent);
// A bold heading over the rows of a section, wrapping ("sectionHeading").
QLabel* sectionHeading(const QString& text, QWidget* parent);
// A wheel notch moves a page by the platform's lines (three by default) of
// its text; call once its widget is set: QScrollArea then makes a line a
// twentieth of the page's first height, a few pixels.
void stepByLines(QAbstractScrollArea* area);
// A scroll area whose page takes its width (widget resizable) and whose page
// may be as tall as its width makes it: it settles where a page fits only
// without the scroll bar.
QScrollArea* pageScrollArea(QWidget* parent);
// The scrolling page of a screen: a frameless scroll area filling `owner`
// and stepping by lines, its page's rows in a column with a phone's or a
// pad's margins. With `clicksKeepFocus` a click on the page (a button
// without focus, empty space) leaves the field being edited as it is.
struct ScrollingPage {
    QScrollArea* scroll = nullptr;
    QWidget* page = nullptr;
    QVBoxLayout* rows = nullptr;
};
ScrollingPage scrollingPage(QWidget* owner, bool clicksKeepFocus);
// A plain widget for a group of rows on `page` that fills the ground left
// between its widgets itself where the ground is one opaque colour, and
// stands opaque there (as the widgets on it do).
QWidget* groundFillingGroup(QWidget* page);

// A widget a layout moves is painted anew where it lands. Where the window's
// pixels can be scrolled (under X) Qt copies an opaque widget's old pixels
// to its new place instead, and pages came out with parts of their fields,
// buttons and lines from before a move (a warning line shown above them).
// Call before the application object is made.
void paintMovedWidgetsAnew();

// While one lives, the repaints asked through repaint() wait, and at its end
// go to Qt in the page's order, top to bottom and left to right. Qt unites
// each repaint into the window's regions of what to paint and flush: a rect
// below all the others, or to the right of the last in its band, is added
// at the end, any other costs a pass over every rect so far, and a page's
// values repainted in the order they were found cost a fifth of a key.
class RepaintsInOrder {
public:
    RepaintsInOrder();
    ~RepaintsInOrder();
    RepaintsInOrder(const RepaintsInOrder&) = delete;
    RepaintsInOrder& operator=(const RepaintsInOrder&) = delete;
};
// w->update(r), held while a RepaintsInOrder lives. A repaint given `within`
// (a part of the widget) may grow to the rows of another one in its row
// that holds its own rows and lies within those of `within`: a unit
// button's title then repaints in its value's rows, the row one band.
void repaint(QWidget* w, const QRect& r, const QRect& within = {});
// Held whole, in the place of its bounding rect: one of a widget's paint
// costs Qt one union then, not one a rect.
void repaint(QWidget* w, const QRegion& r);

}  // namespace ohm::PageKit
