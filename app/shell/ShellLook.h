#pragma once
// Shared pieces of the shell's screens: the gradient background, the title
// bar, the text styles of the help texts, full-screen presentation, and the
// view set-up helpers.
#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QPaintDevice;
class QPushButton;
class QScrollArea;

namespace ohm {
class ViewController;
struct TextStyle;
class RichTextView;

// The radial gradient behind the shell's screens, light or dark by "UseDarkMode".
class GradientBackground : public QWidget {
public:
    explicit GradientBackground(QWidget* parent = nullptr);
    static void paint(QPainter& p, const QRectF& r);
    // In w's paint event, before a painter begins on it (`redirected`,
    // `offset` and `shared` from w's redirected() and sharedPainter()): the
    // gradient over all of w, as paint() draws it, put straight into the
    // part of its window's pixels this paint shows. False where the paint
    // goes elsewhere (a grab, a render): paint() draws it then.
    static bool paintInto(const QWidget* w, QPaintDevice* redirected, const QPoint& offset, bool shared);
    // The next paint of the whole of `w` draws the gradient made now on a
    // pool thread at w's size (or kept from the last start), before w's
    // window has pixels of its own.
    static void paintAhead(QWidget* w);

protected:
    void paintEvent(QPaintEvent*) override;
};

// A title bar: left button, centred title, right button. Buttons show a
// picture when it exists among the resources, else the fallback text.
class TitleBar : public QWidget {
    Q_OBJECT
public:
    explicit TitleBar(QWidget* parent = nullptr);
    QPushButton* leftButton() const { return left_; }
    QPushButton* rightButton() const { return right_; }
    QLabel* titleLabel() const { return title_; }
    void setTitle(const QString& t);
    // Replaces the button's picture and every action.
    static void setButton(QPushButton* b, const QString& picture, const QString& fallback, std::function<void()> action);
    void setBackground(const QColor& c);
    // The divider of the dark appearance along the bottom edge.
    void setDivider(bool on);
    // Places the buttons and the title now: a bar not shown yet does so when shown.
    void place();

protected:
    void resizeEvent(QResizeEvent*) override;
    void paintEvent(QPaintEvent*) override;

private:
    QPushButton* left_;
    QPushButton* right_;
    QLabel* title_;
    QColor background_;
    bool divider_ = false;
};

namespace ShellLook {
// The text styles of the help, information and about texts.
QList<TextStyle> coreTextStyles();
QColor textColour();  // white in the dark appearance, else black
// Button styled as the shell's framed buttons.
void styleFramedButton(QPushButton* b, double scale = 1.0);
// A scroll area holding a rich text as wide as the area and as high as the text.
QScrollArea* textScrollArea(QWidget* parent, RichTextView* text, int margin, int extra);
// Opens a web address in the user's browser; only http and https.
bool openWebLink(const QString& address);
}  // namespace ShellLook

// A screen presented over the whole window; it is deleted when dismissed.
namespace Presenter {
void presentFullScreen(ViewController* screen, QWidget* over);
void dismiss(ViewController* screen);
}  // namespace Presenter

class ViewHandler {
public:
    // Tag 999 and x = the centring offset for a group of one subtool, unless placed already.
    static ViewController* myView(ViewController* controller);
    // Tag 9999, the whole main screen.
    static ViewController* pdfView(ViewController* controller, const QSize& screen);
    static QWidget* forSettingsInputBackgroundView(QWidget* view);
    static TitleBar* setNavigationBarAppearance(TitleBar* bar);
};

// Views found again by their tag (the widget property "tag").
void setTag(QWidget* w, int tag);
int tag(const QWidget* w);
QList<QWidget*> childrenWithTag(QWidget* parent, int tag);
void removeChildrenWithTag(QWidget* parent, int tag);

class Icon_Text_Coordinates {
public:
    // Rectangles in the scroll area's coordinates for icon positions 0..39;
    // the screen size and insets are passed in points.
    static QRectF getIconCoordinateForToolPad(int position, float width, float height, float topInset,
                                              float bottomInset);
    static QRectF getTextCoordinateForIconRectPad(const QRectF& icon);
    static QRectF getIconCoordinateForTool(int position, float width, float height, float topInset, float bottomInset);
    static QRectF getTextCoordinateForIconRect(const QRectF& icon);
};

}  // namespace ohm
