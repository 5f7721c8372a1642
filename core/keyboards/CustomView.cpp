#include "core/keyboards/CustomView.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <vector>

#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/Switch.h"
#include "platform/ui/PageKit.h"
#include "platform/ui/TextField.h"

namespace {

// The platform's named colours.
const QColor kDarkGray = QColor::fromRgbF(1.0f / 3, 1.0f / 3, 1.0f / 3);
const QColor kLightGray = QColor::fromRgbF(2.0f / 3, 2.0f / 3, 2.0f / 3);
const QColor kGray = QColor::fromRgbF(0.5f, 0.5f, 0.5f);
const QColor kBlue(0, 0, 255);
const QColor kDarkRed = QColor::fromRgbF(0.498f, 0.0f, 0.0f);

using ohm::PageKit::dark;
bool pad() { return ohm::DeviceProfile::current().isPad(); }
QColor accent() {
    const ohm::Rgba a = ohm::AppState::accentColour;
    return QColor::fromRgbF(a.r, a.g, a.b, a.a);
}
// A field's buttons are restyled on every refresh (every key of a screen that
// writes a result back): the few colours of the looks are formatted once.
QString css(const QColor& c) {
    static QHash<quint64, QString> formatted;
    const quint64 key = c.isValid() ? quint64(c.rgba64()) : 0;
    if (const auto it = formatted.constFind(key); key && it != formatted.cend()) return *it;
    QString s = QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alphaF());
    if (key) {
        if (formatted.size() > 256) formatted.clear();
        formatted.insert(key, s);
    }
    return s;
}

// The families of the original map to Nimbus Sans at the same sizes.
QFont font(int size, QFont::Weight weight) {
    QFont f(QStringLiteral("Nimbus Sans"));
    f.setPixelSize(size);
    f.setWeight(weight);
    return f;
}

// Paints a box (fill or gradient, border, corner radius) beneath a plain
// widget's own painting. One per widget; restyling replaces its settings.
class BoxLook : public QObject {
public:
    std::vector<std::pair<double, QColor>> gradient;  // top to bottom; empty: `fill`
    QColor fill = Qt::transparent;
    QColor border = Qt::transparent;
    double borderWidth = 0, radius = 0, opacity = 1;
    QColor bottomLine = Qt::transparent;

    static BoxLook* of(QWidget* w) {
        auto* b = w->findChild<BoxLook*>(QStringLiteral("ohmBoxLook"), Qt::FindDirectChildrenOnly);
        if (!b) {
            b = new BoxLook(w);
            w->installEventFilter(b);
        }
        w->update();
        return b;
    }

private:
    explicit BoxLook(QWidget* w) : QObject(w) { setObjectName(QStringLiteral("ohmBoxLook")); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Paint) return false;
        auto* w = static_cast<QWidget*>(o);
        QPainter p(w);
        p.setRenderHint(QPainter::Antialiasing);
        p.setOpacity(opacity);
        const QRectF r = QRectF(w->rect()).adjusted(borderWidth / 2, borderWidth / 2, -borderWidth / 2, -borderWidth / 2);
        QPainterPath path;
        path.addRoundedRect(r, radius, radius);
        if (!gradient.empty()) {
            QLinearGradient g(0, 0, 0, w->height());
            for (auto& [at, c] : gradient) g.setColorAt(at, c);
            p.fillPath(path, g);
        } else {
            p.fillPath(path, fill);
        }
        if (bottomLine.alpha() > 0) p.fillRect(QRectF(0, w->height() - 1, w->width(), 1), bottomLine);
        if (borderWidth > 0 && border.alpha() > 0) {
            p.setPen(QPen(border, borderWidth));
            p.drawPath(path);
        }
        return false;
    }
};

void shadow(QWidget* w, const QColor& c) {
    auto* s = new QGraphicsDropShadowEffect(w);
    s->setColor(c);
    s->setBlurRadius(6);  // a radius of 3 each way
    s->setOffset(2, 2);
    w->setGraphicsEffect(s);
}

// What a button's sheet is made of.
struct ButtonLook {
    QString background;
    quint64 title, border;  // QColor::rgba64()
    int radius;
    bool glow;
    bool operator==(const ButtonLook& o) const {
        return title == o.title && border == o.border && radius == o.radius && glow == o.glow &&
               background == o.background;
    }
};
size_t qHash(const ButtonLook& l, size_t seed = 0) { return qHashMulti(seed, l.background, l.title, l.border, l.radius); }

bool buttonSheet(QAbstractButton* b, const QString& background, const QColor& title, const QColor& border,
                 int radius, bool glow) {
    // Formatted once per look: a field's refresh asks for its buttons' sheets on every key.
    static QHash<ButtonLook, QString> sheets;
    const ButtonLook look{background, quint64(title.rgba64()), quint64(border.rgba64()), radius, glow};
    const bool keep = title.isValid() && border.isValid();  // as css() keeps its texts
    auto it = keep ? sheets.constFind(look) : sheets.cend();
    QString made;
    if (it == sheets.cend()) {
        QString sheet =
            QStringLiteral("QAbstractButton { background: %1; color: %2; border: 1px solid %3; border-radius: %4px; }")
                .arg(background, css(title), css(border))
                .arg(radius);
        if (glow) sheet += QStringLiteral(" QAbstractButton:pressed { background: rgba(255,255,255,0.35); }");
        if (!keep) made = sheet;
        else {
            if (sheets.size() > 256) sheets.clear();
            it = sheets.insert(look, sheet);
        }
    }
    const QString& s = keep ? *it : made;
    // Set again on every refresh of a field (every key): the same sheet would
    // be parsed and the button polished anew for nothing.
    if (b->styleSheet() == s) return false;
    ohm::PageKit::setSheet(b, s);
    return true;
}

// The same: under its sheet every font set is kept by the sheet's style, as
// a property, though the font is the one it has.
void buttonFont(QAbstractButton* b, const QFont& f, bool sheetSet) {
    if (!sheetSet && b->testAttribute(Qt::WA_SetFont) && b->font() == f) return;
    b->setFont(f);
}

void fieldLook(QLineEdit* f, const QColor& text, const QColor& background, const QColor& border, int width = 1) {
    const auto colours = [&] {
        QPalette p = f->palette();
        p.setColor(QPalette::Text, text);
        p.setColor(QPalette::Base, background);
        f->setPalette(p);
    };
    colours();
    // Colours stay in the palette, so a flash can change them; the sheet only draws the frame.
    const QString sheet = QStringLiteral("QLineEdit { border: %3px solid %1; border-radius: 5px; background: %2; }")
                              .arg(css(border), css(background))
                              .arg(width);
    // A field of ours keeps the drawn frame: it repaints on every key.
    if (auto* t = qobject_cast<ohm::TextField*>(f)) t->setFrameSheet(sheet, width);
    else ohm::PageKit::setSheet(f, sheet);
    // A new sheet on a polished field puts back the palette of its last polish.
    colours();
}

int majorOsVersion() { return std::atoi(ohm::DeviceProfile::current().osVersion.c_str()); }

}  // namespace

QWidget* CustomView::forInputBackgroundView(QWidget* v) {
    if (!v) return v;
    BoxLook* b = BoxLook::of(v);
    b->radius = 5;
    b->borderWidth = 1;
    b->border = kDarkGray;
    b->opacity = 0.5;
    b->gradient = {{0.0, QColor::fromRgbF(0.8f, 0.8f, 0.85f, 0.9f)},
                   {1.0 / 3, QColor::fromRgbF(0.7f, 0.7f, 0.75f, 0.8f)},
                   {2.0 / 3, QColor::fromRgbF(0.6f, 0.6f, 0.65f, 0.8f)},
                   {1.0, QColor::fromRgbF(0.4f, 0.4f, 0.5f, 0.9f)}};
    v->setProperty("ohmTintColour", QColor::fromRgbF(0, 0, 0, 0.3f));
    return v;
}

QAbstractButton* CustomView::forInputButtonView(QAbstractButton* b) {
    if (!b) return b;
    const bool sheetSet = buttonSheet(b, QStringLiteral("black"), Qt::white, dark() ? kLightGray : kDarkGray, 5, false);
    buttonFont(b, font(pad() ? 15 : 13, QFont::Bold), sheetSet);
    return b;
}

QAbstractButton* CustomView::forButtonPickerView(QAbstractButton* b) {
    if (!b) return b;
    const bool sheetSet = buttonSheet(b, QStringLiteral("transparent"), dark() ? QColor(Qt::white) : kBlue, dark() ? kLightGray : kDarkGray, 6, true);
    buttonFont(b, font(pad() ? 16 : 14, QFont::Normal), sheetSet);
    return b;
}

QAbstractButton* CustomView::forButtonPickerPopoverView(QAbstractButton* b) {
    if (!b) return b;
    const bool sheetSet = buttonSheet(b, QStringLiteral("transparent"), dark() ? Qt::white : Qt::black, kGray, 6, true);
    buttonFont(b, font(pad() ? 16 : 14, QFont::Bold), sheetSet);
    return b;
}

QLineEdit* CustomView::setInputFieldMode(QLineEdit* f, bool inPopover) {
    if (!f) return f;
    if (inPopover) fieldLook(f, Qt::black, Qt::white, kLightGray);
    else if (dark()) fieldLook(f, Qt::white, Qt::black, kLightGray);
    else fieldLook(f, Qt::black, Qt::white, kDarkGray);
    return f;
}

QLineEdit* CustomView::setUnreadableFieldMode(QLineEdit* f, bool on) {
    if (!f) return f;
    if (!on) return setInputFieldMode(f);
    const QColor red(0xd0, 0x30, 0x30);
    if (dark()) fieldLook(f, Qt::white, Qt::black, red, 2);
    else fieldLook(f, Qt::black, Qt::white, red, 2);
    return f;
}

QLineEdit* CustomView::setOutputFieldMode(QLineEdit* f) {
    if (!f) return f;
    if (dark()) fieldLook(f, Qt::yellow, Qt::black, kDarkGray);
    else fieldLook(f, kDarkRed, Qt::white, kLightGray);
    f->setEnabled(true);  // selectable and copyable
    return f;
}

QWidget* CustomView::forTransparentBackgroundView(QWidget* v) {
    if (!v) return v;
    BoxLook* b = BoxLook::of(v);
    b->gradient.clear();
    b->fill = Qt::transparent;
    b->radius = 6;
    b->borderWidth = 1;
    b->border = kDarkGray;
    b->opacity = 0.5;
    if (pad()) shadow(v, Qt::black);
    return v;
}

QAbstractButton* CustomView::forRoundRedButton(QAbstractButton* b) {
    if (!b) return b;
    buttonSheet(b, QStringLiteral("red"), b->palette().color(QPalette::ButtonText), Qt::transparent, 18, false);
    shadow(b, Qt::black);
    return b;
}

QAbstractButton* CustomView::forRoundBlackButton(QAbstractButton* b) {
    if (!b) return b;
    const QColor c = dark() ? Qt::white : Qt::black;
    buttonSheet(b, css(c), b->palette().color(QPalette::ButtonText), Qt::transparent, 18, false);
    shadow(b, c);
    return b;
}

QWidget* CustomView::createBackgroundViewForView(QWidget* v) {
    auto* w = new QWidget;
    if (v) w->setGeometry(v->geometry());
    BoxLook* b = BoxLook::of(w);
    const QColor edge = QColor::fromRgbF(0.306122f, 0.388235f, 0.521569f, 0.4f);
    b->gradient = {{0.0, edge}, {0.5, QColor::fromRgbF(0.453061f, 0.521569f, 0.635294f, 0.2f)}, {1.0, edge}};
    b->bottomLine = QColor::fromRgbF(0.8f, 0.8f, 0.8f, 1.0f);
    return w;
}

bool CustomView::narrowLayout() {
    const auto& d = ohm::DeviceProfile::current();
    return d.isPad() && !d.landscape() && ohm::AppState::screenMetrics().width < 768;
}

namespace {
void narrower(QWidget* v, bool shiftRight) {
    if (!v || !CustomView::narrowLayout()) return;
    QRect r = v->geometry();
    r.setWidth(r.width() - 12);
    if (shiftRight) r.moveLeft(r.left() + 12);
    v->setGeometry(r);
}
void shifted(QWidget* v, bool shiftRight) {
    if (!v || !CustomView::narrowLayout()) return;
    v->move(v->x() + (shiftRight ? 12 : -12), v->y());
}
}  // namespace

void CustomView::setUIViewForSmallerThanMinXIB(QWidget* v, bool s) { narrower(v, s); }
void CustomView::setUISliderForSmallerThanMinXIB(QWidget* v, bool s) { narrower(v, s); }
void CustomView::setUITextFieldForSmallerThanMinXIB(QWidget* v, bool s) { narrower(v, s); }
void CustomView::setUILabelForSmallerThanMinXIB(QWidget* v, bool s) { shifted(v, s); }
void CustomView::setUIButtonForSmallerThanMinXIB(QWidget* v, bool s) { shifted(v, s); }

ohm::SegmentedControl* CustomControls::setSegmentControlLook(ohm::SegmentedControl* c, bool separatorON,
                                                             bool isInvert, float fontSize) {
    if (!c || majorOsVersion() < 13) return c;
    const bool useAccent = dark() != isInvert;
    ohm::SegmentedControl::Look look;
    look.tint = useAccent ? accent() : kBlue;
    // White on the light cyan accent could hardly be read: dark titles there.
    look.selectedTitle = useAccent ? QColor(Qt::black) : QColor(Qt::white);
    look.background = Qt::transparent;
    look.font = font(int(std::lround(fontSize)), QFont::Light);
    look.dividers = separatorON;
    c->setLook(look);
    return c;
}

QImage CustomControls::imageWithColorForSegmentedControl(const QColor& colour) {
    return ohm::ImageOps::filled(colour, {1, 1});
}

ohm::Switch* CustomControls::setSwitchLookAfteriOS12(ohm::Switch* sw, bool isInvert) {
    if (!sw || majorOsVersion() < 13) return sw;
    const bool darkLook = dark() != isInvert;
    ohm::Switch::Look look;
    look.borderWidth = 1;
    look.border = darkLook ? kLightGray : QColor(Qt::black);
    look.onTint = darkLook ? accent() : kBlue;
    sw->setLook(look);
    return sw;
}
