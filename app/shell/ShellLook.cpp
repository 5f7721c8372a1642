#include "app/shell/ShellLook.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPaintEngine>
#include <QPainter>
#include <QPushButton>
#include <QRadialGradient>
#include <QRegion>
#include <QScrollArea>
#include <QUrl>
#include <QThreadPool>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>

#include "app/shell/ShellState.h"
#include "core/services/ToolHasSubtools.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/Resources.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/LastingPalette.h"
#include "platform/ui/SharedIcons.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/PictureAhead.h"
#include "platform/ui/RichTextView.h"
#include "platform/ui/StartPictures.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/KeyNavigation.h"

namespace ohm {

GradientBackground::GradientBackground(QWidget* parent) : QWidget(parent) {}

namespace {
void fillGradient(QPainter& p, const QRectF& r, bool dark) {
    const QPointF c = r.center();
    QRadialGradient g(c, std::max(1.0, std::min(r.width(), r.height())));
    g.setColorAt(0, dark ? QColor::fromRgbF(0.15f, 0.15f, 0.15f) : QColor(Qt::white));
    g.setColorAt(1, dark ? QColor(Qt::black) : QColor::fromRgbF(0.6f, 0.6f, 0.7f));
    p.fillRect(r, g);
}

// The gradient is the same mirrored about the centre either way, so a
// quarter of it is kept (a window's whole picture holds 4 MB) and drawn
// four times: the top-left quarter, with the middle row and column.
QSize quarterOf(QSize size) { return QSize((size.width() + 1) / 2, (size.height() + 1) / 2); }

QImage quarterPicture(QSize size, bool dark) {
    QImage quarter(quarterOf(size), QImage::Format_RGB32);
    QPainter p(&quarter);
    fillGradient(p, QRectF(QPointF(0, 0), QSizeF(size)), dark);
    return quarter;
}

// A window-sized gradient costs the first frame about 2 ms: made on a pool
// thread while the first screen is built.
struct Ahead {
    QSize size;
    bool dark = false;
    PictureAhead quarter;
};
std::shared_ptr<Ahead>& ahead() {
    static std::shared_ptr<Ahead> a;
    return a;
}

// The quarter of the size and look painted last: a radial gradient filled
// anew costs every full paint of a screen several milliseconds.
struct Kept {
    QSize size;
    bool dark = false;
    QImage quarter;
};
Kept& kept() {
    static Kept k;
    return k;
}

const QImage& keptQuarter(QSize size, bool dark) {
    Kept& k = kept();
    if (k.quarter.isNull() || k.size != size || k.dark != dark) {
        if (std::shared_ptr<Ahead> a = std::exchange(ahead(), nullptr); a && a->size == size && a->dark == dark)
            k.quarter = a->quarter.take();
        else
            k.quarter = quarterPicture(size, dark);
        k.size = size;
        k.dark = dark;
    }
    return k.quarter;
}

// Whether the painter puts r on whole device pixels, one to one.
bool onWholePixels(const QPainter& p, const QRectF& r) {
    const QTransform t = p.deviceTransform();
    return p.device()->devicePixelRatioF() == 1.0 && t.type() <= QTransform::TxTranslate && t.dx() == int(t.dx()) &&
           t.dy() == int(t.dy()) && QRectF(r.toRect()) == r && !r.isEmpty();
}

// The quarter at the top left of `area`, mirrored into the other three.
// The rows this paint shows are mirrored by hand, a band at a time, and drawn
// one to one: a mirrored drawImage takes Qt's transformed path, several times
// slower on a window's first paint. Each rect of the paint's region is drawn
// alone: the two tiles a change of subtool repaints span the window between
// them, and so did their bounding rect.
void drawMirrored(QPainter& p, const QRect& area, const QImage& quarter) {
    QRegion shown(area);
    if (const QPaintEngine* e = p.paintEngine(); e && !e->systemClip().isEmpty())
        shown &= p.deviceTransform().inverted().map(e->systemClip());
    if (p.hasClipping()) shown &= p.clipBoundingRect().toAlignedRect();
    // A region of many small rects is drawn as one: each costs a draw.
    if (shown.rectCount() > 8) shown = shown.boundingRect();
    constexpr int kBand = 16;
    const int w = area.width(), h = area.height(), half = quarter.width();
    QImage band;
    for (const QRect& part : shown) {
        const int left = part.left() - area.left(), right = left + part.width();
        const int top = part.top() - area.top(), bottom = top + part.height();
        if (band.width() < part.width() || band.height() < std::min(kBand, part.height()))
            band = QImage(std::max(band.width(), part.width()), std::max(band.height(), std::min(kBand, part.height())),
                          QImage::Format_RGB32);
        for (int y0 = top; y0 < bottom; y0 += kBand) {
            const int rows = std::min(kBand, bottom - y0);
            for (int k = 0; k < rows; ++k) {
                const int y = y0 + k;
                const auto* from = reinterpret_cast<const quint32*>(quarter.constScanLine(std::min(y, h - 1 - y)));
                auto* to = reinterpret_cast<quint32*>(band.scanLine(k));
                const int mid = std::clamp(half, left, right);
                std::copy(from + left, from + mid, to);
                for (int x = mid; x < right; ++x) to[x - left] = from[w - 1 - x];
            }
            p.drawImage(QPointF(part.left(), area.top() + y0), band, QRectF(0, 0, part.width(), rows));
        }
    }
}
}  // namespace

void GradientBackground::paintAhead(QWidget* w) {
    if (w->devicePixelRatioF() != 1.0 || w->size().isEmpty()) return;
    auto a = std::make_shared<Ahead>();
    a->size = w->size();
    a->dark = AppState::useDarkMode();
    ahead() = a;
    const QString key = QStringLiteral("gradient-quarter/%1x%2/%3").arg(a->size.width()).arg(a->size.height()).arg(a->dark);
    if (QImage found = StartPictures::find(key); found.size() == quarterOf(a->size) && found.format() == QImage::Format_RGB32) {
        a->quarter.set(std::move(found));
        return;
    }
    QThreadPool::globalInstance()->start([a, key] {
        QImage quarter = quarterPicture(a->size, a->dark);
        StartPictures::made(key, quarter);
        a->quarter.set(std::move(quarter));
    }, 1);  // before the icons' pictures: the frame's first paint waits for it
}

void GradientBackground::paint(QPainter& p, const QRectF& r) {
    const bool dark = AppState::useDarkMode();
    if (onWholePixels(p, r)) {
        const QRect area = r.toRect();
        drawMirrored(p, area, keptQuarter(area.size(), dark));
        return;
    }
    fillGradient(p, r, dark);
}

bool GradientBackground::paintInto(const QWidget* w, QPaintDevice* redirected, const QPoint& offset, bool shared) {
    const std::optional<ImageOps::WindowPixels> to = ImageOps::windowPixels(w, redirected, offset, shared);
    if (!to || w->size().isEmpty()) return false;
    // As drawMirrored lays the quarter, row by row into each rect shown:
    // through the painter each band cost a draw, and a tile of the strip
    // repainted with a page's scroll bar beside it made dozens.
    const QImage& quarter = keptQuarter(w->size(), AppState::useDarkMode());
    const int width = w->width(), height = w->height(), half = quarter.width();
    const QPoint o = to->origin;
    const QRect area = QRect(o, w->size()) & QRect(QPoint(), to->picture->size());
    uchar* bits = const_cast<uchar*>(to->picture->constBits());
    const qsizetype line = to->picture->bytesPerLine();
    for (const QRect& r : to->clip) {
        const QRect c = r & area;
        if (c.isEmpty()) continue;
        const int left = c.left() - o.x(), right = left + c.width();
        const int mid = std::clamp(half, left, right);
        for (int y = c.top(); y <= c.bottom(); ++y) {
            const int row = y - o.y();
            const auto* from = reinterpret_cast<const quint32*>(quarter.constScanLine(std::min(row, height - 1 - row)));
            auto* into = reinterpret_cast<quint32*>(bits + qsizetype(y) * line) + o.x();  // at the widget's x
            std::copy(from + left, from + mid, into + left);
            for (int x = mid; x < right; ++x) into[x] = from[width - 1 - x];
        }
    }
    return true;
}

void GradientBackground::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paint(p, rect());
}

TitleBar::TitleBar(QWidget* parent)
    : QWidget(parent), left_(new QPushButton(this)), right_(new QPushButton(this)), title_(new QLabel(this)),
      background_(20, 20, 20) {
    for (QPushButton* b : {left_, right_}) {
        b->setFlat(true);
        b->setFocusPolicy(Qt::TabFocus);
        b->setIconSize(QSize(32, 32));
        b->setStyleSheet("QPushButton { color: white; border: none; font-size: 15px; }");
    }
    title_->setAlignment(Qt::AlignCenter);
    title_->setFont(RichTextView::fontFor("HelveticaNeue-Light", 20));
    QPalette pal = title_->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    title_->setPalette(pal);
    setFixedHeight(50);
}

void TitleBar::setTitle(const QString& t) { title_->setText(t); }

void TitleBar::setButton(QPushButton* b, const QString& picture, const QString& fallback,
                         std::function<void()> action) {
    QObject::disconnect(b, &QPushButton::clicked, nullptr, nullptr);
    // The same icon on every visit: the bar's buttons are set again each time.
    const QIcon icon = SharedIcons::named(picture);
    b->setIcon(icon);
    b->setText(icon.isNull() ? fallback : QString());
    b->setToolTip(fallback);
    b->setAccessibleName(fallback);
    if (action) QObject::connect(b, &QPushButton::clicked, b, [action] { action(); });
    // The back arrow is what Escape and Alt+Left press on the page; the same
    // button given another job (the main screen's Favorites) no longer is.
    if (picture == QLatin1String("exit")) {
        KeyNavigation::markEscapeButton(b, true);
        b->setProperty("ohmBarBack", true);
    } else if (b->property("ohmBarBack").toBool()) {
        KeyNavigation::unmarkEscapeButton(b);
        b->setProperty("ohmBarBack", false);
    }
    if (auto* bar = qobject_cast<TitleBar*>(b->parentWidget())) bar->place();
}

void TitleBar::setBackground(const QColor& c) {
    background_ = c;
    update();
}

void TitleBar::setDivider(bool on) {
    divider_ = on;
    update();
}

void TitleBar::resizeEvent(QResizeEvent*) { place(); }

void TitleBar::place() {
    const int h = height();
    // Each button as wide as its title needs ("Open with system viewer"),
    // at least 60; the title centred between the wider of the two.
    // A picture alone (32 wide) is narrower than 60: only a text is measured,
    // which spares the start the bar's own font before its first frame.
    auto need = [](const QPushButton* b) {
        if (b->isHidden() || b->text().isEmpty()) return 60;
        return std::max(60, b->sizeHint().width());
    };
    const int side = std::min(std::max(need(left_), need(right_)), std::max(60, width() / 3));
    left_->setGeometry(5, 0, std::min(need(left_), side), h);
    const int rw = std::min(need(right_), side);
    right_->setGeometry(width() - 5 - rw, 0, rw, h);
    title_->setGeometry(side + 5, 0, std::max(0, width() - 2 * (side + 5)), h);
}

void TitleBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), background_);
    if (divider_) p.fillRect(QRect(0, height() - 2, width(), 2), Qt::white);
}

namespace {
// Keeps the text view as wide as the scroll area and as high as its text.
class TextHolder : public QWidget {
public:
    TextHolder(RichTextView* v, int margin, int extra) : v_(v), margin_(margin), extra_(extra) {
        v->setParent(this);
    }
    void fit(int width) {
        v_->setGeometry(margin_, 20, std::max(1, width - 2 * margin_), 1);
        v_->sizeToFit();
        setFixedSize(width, v_->height() + 20 + extra_);
    }

private:
    RichTextView* v_;
    int margin_, extra_;
};

class FittingScroll : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    TextHolder* holder = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override {
        QScrollArea::resizeEvent(e);
        if (holder) holder->fit(viewport()->width());
    }
};

FittingScroll* makeFittingScroll(QWidget* parent, RichTextView* text, int margin, int extra) {
    auto* s = new FittingScroll(parent);
    s->setFrameShape(QFrame::NoFrame);
    s->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    s->viewport()->setAutoFillBackground(false);
    s->setStyleSheet("QScrollArea { background: transparent; }");
    drawViewportPlain(s);
    s->holder = new TextHolder(text, margin, extra);
    s->holder->setAutoFillBackground(false);
    s->setWidget(s->holder);
    s->holder->setAutoFillBackground(false);
    return s;
}
}  // namespace

namespace ShellLook {

QScrollArea* textScrollArea(QWidget* parent, RichTextView* text, int margin, int extra) {
    return makeFittingScroll(parent, text, margin, extra);
}

QColor textColour() { return AppState::useDarkMode() ? Qt::white : Qt::black; }

QList<TextStyle> coreTextStyles() {
    const QColor t = textColour();
    const QColor accent = Shell::accentColour();
    auto make = [&](const char* name, const char* font, double size, QColor colour, Qt::Alignment a, double top,
                    double bottom) {
        TextStyle s;
        s.name = name;
        s.font = font;
        s.size = size;
        s.colour = colour;
        s.alignment = a;
        s.insetTop = top;
        s.insetBottom = bottom;
        return s;
    };
    QList<TextStyle> list;
    list << make("_default", "HelveticaNeue-Light", 17, t, Qt::AlignLeft, 0, 0);
    list << make("title", "HelveticaNeue-Bold", 18, t, Qt::AlignLeft, 0, 5);
    list << make("_image", "", 0, QColor(), Qt::AlignHCenter, 0, 0);
    list << make("firstLetter", "TimesNewRomanPS-BoldMT", 30, QColor(), Qt::AlignLeft, 0, 0);
    list << make("_link", "HelveticaNeue-Light", 16, accent, Qt::AlignLeft, 3, 3);
    list << make("subtitle", "HelveticaNeue-Light", 12, t, Qt::AlignHCenter, 10, 10);
    list << make("info", "HelveticaNeue-Light", 14, t, Qt::AlignHCenter, 10, 10);
    list << make("infoPad", "HelveticaNeue-Light", 20, t, Qt::AlignHCenter, 20, 20);
    TextStyle bullet = make("_bullet", "HelveticaNeue-Light", 17, t, Qt::AlignLeft, 0, 0);
    bullet.bullet = QStringLiteral("•");
    bullet.bulletFont = "HelveticaNeue-Light";
    bullet.bulletSize = 16;
    bullet.bulletColour = QColor::fromRgbF(1, 0.5, 0);
    list << bullet;
    list << make("italic", "HelveticaNeue-Italic", 16, t, Qt::AlignHCenter, 0, 0);
    list << make("bold", "HelveticaNeue-Bold", 16, t, Qt::AlignLeft, 0, 0);
    list << make("colored", "HelveticaNeue-Light", 17, Qt::red, Qt::AlignLeft, 0, 0);
    return list;
}

void styleFramedButton(QPushButton* b, double scale) {
    const QColor title = Shell::accentColour();
    b->setFont(RichTextView::fontFor("HelveticaNeue-Light", 14 * scale));
    b->setStyleSheet(QString("QPushButton { color: %1; border: 1px solid white; border-radius: 5px; background: "
                             "transparent; } QPushButton:pressed { color: white; }")
                         .arg(title.name()));
}

bool openWebLink(const QString& address) {
    const QUrl url(address);
    if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https")) return false;
    return QDesktopServices::openUrl(url);
}

}  // namespace ShellLook

namespace Presenter {

void presentFullScreen(ViewController* screen, QWidget* over) {
    QWidget* win = over->window();
    screen->setParent(win);
    screen->setGeometry(win->rect());
    screen->loadViewIfNeeded();
    screen->beginAppearanceTransition(true, false);
    screen->show();
    screen->raise();
    screen->endAppearanceTransition();
}

void dismiss(ViewController* screen) {
    if (!screen) return;
    screen->beginAppearanceTransition(false, false);
    screen->hide();
    screen->endAppearanceTransition();
    screen->deleteLater();
}

}  // namespace Presenter

void setTag(QWidget* w, int t) { w->setProperty("tag", t); }
int tag(const QWidget* w) { return w->property("tag").toInt(); }

QList<QWidget*> childrenWithTag(QWidget* parent, int t) {
    QList<QWidget*> out;
    for (QObject* o : parent->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && tag(w) == t) out << w;
    return out;
}

void removeChildrenWithTag(QWidget* parent, int t) {
    for (QWidget* w : childrenWithTag(parent, t)) {
        if (auto* vc = qobject_cast<ViewController*>(w)) {
            vc->disappear(false);
        }
        w->hide();
        w->setParent(nullptr);
        w->deleteLater();
    }
}

ViewController* ViewHandler::myView(ViewController* c) {
    if (c->parentWidget()) return c;
    const int g = int(ohm::settings().get(ohm::Key::SelectedCalculator));
    const float x = ToolHasSubtools::nrOfToolsForCalc(g) == 1 ? Shell::layoutMetrics().horizontalCentring : 0.0f;
    c->move(int(std::lround(x)), 0);
    setTag(c, 999);
    return c;
}

ViewController* ViewHandler::pdfView(ViewController* c, const QSize& screen) {
    if (c->parentWidget()) return c;
    c->setGeometry(QRect(QPoint(0, 0), screen));
    setTag(c, 9999);
    return c;
}

QWidget* ViewHandler::forSettingsInputBackgroundView(QWidget* view) {
    const bool dark = AppState::useDarkMode();
    view->setAttribute(Qt::WA_StyledBackground, true);
    // The panel's alpha of 0.3 applies to its fill only, so its controls stay legible.
    const QColor fill = dark ? QColor(192, 192, 192, 77) : QColor(85, 85, 85, 77);
    // Scoped to the panel itself, so its controls keep their own look.
    if (view->objectName().isEmpty()) view->setObjectName("settingsPanel");
    view->setStyleSheet(QString("#%5 { background-color: rgba(%1,%2,%3,%4); border: 1px solid white; border-radius: 6px; }")
                            .arg(fill.red())
                            .arg(fill.green())
                            .arg(fill.blue())
                            .arg(fill.alpha())
                            .arg(view->objectName()));
    return view;
}

TitleBar* ViewHandler::setNavigationBarAppearance(TitleBar* bar) {
    bar->setBackground(AppState::useDarkMode() ? Shell::barColour() : QColor(85, 85, 85));
    bar->titleLabel()->setFont(RichTextView::fontFor("HelveticaNeue-Light", 16));
    return bar;
}

QRectF Icon_Text_Coordinates::getIconCoordinateForToolPad(int i, float W, float H, float topInset, float bottomInset) {
    const float top = topInset + 60, bottom = bottomInset;
    const float m = W == H ? 0.0f : std::min(W, H);
    const float S = m / 768.0f * 140.0f;
    const float A = H - top - bottom, B = W - 40;
    const int p = i <= 19 ? 0 : 1;
    int c, r;
    float v, h;
    if (!(W > H)) {
        c = i % 4;
        r = i <= 19 ? i / 4 : i / 4 - 5;
        v = (A - 5 * S) / 4 - 20;
        h = (B - 4 * S) / 3;
    } else {
        c = i % 5;
        r = i <= 19 ? i / 5 : i / 5 - 4;
        v = (A - 4 * S) / 3 - 15;
        h = (B - 5 * S) / 4;
    }
    const float x = p * W + 20 + c * (S + h);
    const float y = top + r * (v + S);
    return {x, y, S, S};
}

QRectF Icon_Text_Coordinates::getTextCoordinateForIconRectPad(const QRectF& r) {
    return {r.x() - 20, r.y() + r.width() - 5, r.width() + 40, 34};
}

QRectF Icon_Text_Coordinates::getIconCoordinateForTool(int i, float W, float H, float t, float b) {
    const float A = H - t - 44 - (b + 10), B = W - 32;
    // A short screen (320 x 480) leaves no room between the rows for the
    // titles: the icons shrink until a two-line title clears the next row.
    constexpr float titleRoom = 36;
    const float S = std::min(W / 320.0f * 86.0f, (A - 3 * (20 + titleRoom)) / 4);
    const int p = i <= 11 ? 0 : i <= 23 ? 1 : i <= 35 ? 2 : 3;
    const int r = i / 3 - 4 * p, c = i % 3;
    const float v = (A - 4 * S) / 3 - 20, h = (B - 3 * S) / 2;
    return {p * W + 16 + c * (S + h), t + r * (v + S), S, S};
}

QRectF Icon_Text_Coordinates::getTextCoordinateForIconRect(const QRectF& r) {
    return {r.x() - 20, r.y() + r.width() - 7, r.width() + 40, 24};
}

}  // namespace ohm
