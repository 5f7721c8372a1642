#include "platform/ui/KeptFrameButton.h"

#include <QApplication>
#include <QEvent>
#include <QHashFunctions>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/ui/ImageOps.h"
#include "platform/ui/PageKit.h"
#include "platform/ui/PlainLines.h"
#include "platform/ui/BuiltAhead.h"

namespace ohm {

// A page's button, not a dialog's: no default by itself. Qt looks for a
// dialog above a button whose default is left to it, through every parent,
// each time the button is painted or its sizes are asked.
KeptFrameButton::KeptFrameButton(QWidget* parent) : QPushButton(parent) { setAutoDefault(false); }
KeptFrameButton::KeptFrameButton(const QString& text, QWidget* parent) : QPushButton(text, parent) { setAutoDefault(false); }

struct KeptFrameButton::Kept {
    QString title;
    int state = 0;
    qint64 icon = 0;
    QSize iconSize;
    QSize hint, minimum;
};

struct KeptFrameButton::Sizes {
    std::vector<Kept> kept;
};

// The option as the push button makes it. What it comes from changes by an
// event to the button (its palette, font, style, size, focus, the mouse over
// it, its window's activation, its enabling), or by a call that sends none:
// its title (which it takes as it stands), icon, state down or checked,
// flatness and default. Made anew for a paint after any event but a
// paint, a hide or a show, or after such a call: made on every paint, it was
// a third of a unit button's paint on a key that gives it a new unit, and
// made at each showing, half its paint as a screen is shown again.
struct KeptFrameButton::Option {
    QStyleOptionButton opt;
    bool down = false, checked = false, flat = false, isDefault = false, autoDefault = false;
    std::optional<QRect> contents;  // the title's rect in it, once asked
};

KeptFrameButton::~KeptFrameButton() = default;

// What QPushButton sizes itself by besides its font and style: the title, the
// icon, its features (menu, flat, default) and the states the sheet's rules
// may follow. Qt forgets its answer with each new title; this keeps one per
// title. Read from the button, not from a style option: filling one costs
// as much as the rest of an answer.
const KeptFrameButton::Kept& KeptFrameButton::kept() const {
    if (!sizes_) sizes_ = std::make_unique<Sizes>();
    ensurePolished();
    const QString title = text();
    const QIcon shown = icon();
    const qint64 iconKey = shown.isNull() ? 0 : shown.cacheKey();
    // Its size, under a sheet a look-up of the sheet's rules, counts with an icon only.
    const QSize iconAt = iconKey ? iconSize() : QSize();
    const int state = int(isEnabled()) | int(hasFocus()) << 1 | int(underMouse()) << 2 | int(isDown()) << 3 |
                      int(isChecked()) << 4 | int(isActiveWindow()) << 5 | int(isFlat()) << 6 |
                      int(menu() != nullptr) << 7 | int(autoDefault()) << 8 | int(isDefault()) << 9;
    for (const Kept& k : sizes_->kept)
        if (k.state == state && k.icon == iconKey && k.iconSize == iconAt && k.title == title) return k;
    // A button that shows many titles is not what this is for.
    if (sizes_->kept.size() >= 16) sizes_->kept.clear();
    const Kept found{title, state, iconKey, iconAt, QPushButton::sizeHint(), {}};
    sizes_->kept.push_back(found);
    // QPushButton's minimum asks for the hint, found now.
    const QSize minimum = QPushButton::minimumSizeHint();
    if (sizes_->kept.empty()) sizes_->kept.push_back(found);
    Kept& k = sizes_->kept.back();
    k.minimum = minimum;
    return k;
}

QSize KeptFrameButton::sizeHint() const { return kept().hint; }
QSize KeptFrameButton::minimumSizeHint() const { return kept().minimum; }
std::pair<QSize, QSize> KeptFrameButton::sizeHints() const {
    const Kept& k = kept();
    return {k.hint, k.minimum};
}

const QStyleOptionButton& KeptFrameButton::option() {
    Option* o = option_.get();
    // A menu shown opens the button without telling it.
    if (!o || o->down != isDown() || o->checked != isChecked() || o->flat != isFlat() || o->isDefault != isDefault() ||
        o->autoDefault != autoDefault() || menu() || !o->opt.icon.isNull() || !icon().isNull() ||
        bool(o->opt.state & QStyle::State_Active) != isActiveWindow()) {
        if (!o) option_ = std::make_unique<Option>();
        o = option_.get();
        o->opt = QStyleOptionButton();
        o->contents.reset();
        initStyleOption(&o->opt);
        o->down = isDown();
        o->checked = isChecked();
        o->flat = isFlat();
        o->isDefault = isDefault();
        o->autoDefault = autoDefault();
    }
    // The title alone goes into the option as it stands.
    o->opt.text = text();
    return o->opt;
}

bool KeptFrameButton::event(QEvent* e) {
    // Hidden and shown again with its screen it keeps it: what changed
    // meanwhile came as an event of its own, but its window's activation,
    // which option() looks at (a show asks for a paint and a polish, the one
    // it had).
    switch (e->type()) {
    case QEvent::Paint:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::UpdateLater:
    case QEvent::PolishRequest:
        break;
    default:
        option_.reset();
    }
    // Whatever may size the title anew: a font, a style or sheet (here or
    // above), a polish, a new parent, screen or locale.
    switch (e->type()) {
    case QEvent::StyleChange:
    case QEvent::FontChange:
    case QEvent::Polish:
    case QEvent::PolishRequest:
    case QEvent::ParentChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::LocaleChange:
    case QEvent::DynamicPropertyChange:
    case QEvent::ScreenChangeInternal:
        if (sizes_) sizes_->kept.clear();
        break;
    default:
        break;
    }
    return QPushButton::event(e);
}

// The button's own sheet, under no other, with no rules for its title's font
// or place and no state but pressed (drawn by the style): what it says of the
// title is its colour, which its polish put in the palette.
bool KeptFrameButton::plainSheet() {
    const QString sheet = styleSheet();
    if (sheet != sheetLooked_) {
        static const QRegularExpression blocks(QStringLiteral("\\{[^}]*\\}"));
        static const QRegularExpression pseudo(QStringLiteral(":(?!pressed\\b)[a-zA-Z-]"));
        QString selectors = sheet;
        selectors.replace(blocks, QStringLiteral("{}"));
        sheetLooked_ = sheet;
        sheetPlain_ = !sheet.contains(QLatin1String("font"), Qt::CaseInsensitive) &&
                      !sheet.contains(QLatin1String("text-align"), Qt::CaseInsensitive) &&
                      !sheet.contains(QLatin1String("qproperty"), Qt::CaseInsensitive) &&
                      !selectors.contains(pseudo);
    }
    return sheetPlain_ && !PageKit::sheetAbove(this);
}

// The title as the style draws it for a button without icon or menu, at
// rest and enabled: centred in the contents rect, in the button text's
// colour. A title of one left-to-right line without a shortcut only.
const PlainLines& KeptFrameButton::titleLines(const QString& title) {
    constexpr size_t kKept = 8;
    const QFont& f = font();
    auto it = std::find_if(titles_.begin(), titles_.end(), [&](const auto& l) { return l->holds(title, f, -1); });
    if (it == titles_.end()) {
        if (titles_.size() < kKept) titles_.push_back(std::make_unique<PlainLines>());
        it = titles_.end() - 1;  // a new one, or the one shown longest ago
        (*it)->layOut(title, f, -1);
    }
    std::rotate(titles_.begin(), it, it + 1);
    return *titles_.front();
}

namespace {
// One left-to-right line without a shortcut.
bool plainTitle(const QString& t) {
    return std::none_of(t.cbegin(), t.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return u == u'&' || u == u'\t' || u == u'\n' || u == u'\r' || u == 0x9c || u >= 0x0590;
    });
}
}  // namespace

bool KeptFrameButton::titleOwn(const QStyleOptionButton& label) {
    if (!(label.state & QStyle::State_Enabled) || (label.state & (QStyle::State_On | QStyle::State_Sunken)) ||
        !label.icon.isNull() || layoutDirection() != Qt::LeftToRight || !plainSheet())
        return false;
    return plainTitle(label.text);
}

bool KeptFrameButton::drawTitle(QPainter& p, const QStyleOptionButton& label) {
    if (!titleOwn(label)) return false;
    const QString& t = label.text;
    if (t.isEmpty()) return true;
    const PlainLines& lines = titleLines(t);
    const QPen saved = p.pen();
    p.setPen(QPen(label.palette.brush(QPalette::ButtonText), saved.widthF()));
    lines.draw(p, QRectF(label.rect), Qt::AlignCenter);
    p.setPen(saved);
    return true;
}

// Whether its own paint draws it (the kept frame, its title over it), not QPushButton's.
bool KeptFrameButton::paintsKept(const QStyleOptionButton& opt) const {
    const QStyle* s = style();
    return (s->inherits("QStyleSheetStyle") || s->inherits("QFusionStyle")) && !(opt.features & QStyleOptionButton::HasMenu) &&
           !(opt.state & QStyle::State_Sunken);
}

QRect KeptFrameButton::titleSpan() {
    QStyle* s = style();
    QStyleOptionButton opt;
    initStyleOption(&opt);
    if (!paintsKept(opt) || (opt.state & QStyle::State_HasFocus) || !titleOwn(opt) || opt.text.isEmpty()) return {};
    const QRect contents = s->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
    const qreal reach = titleLines(opt.text).reach;
    const qreal from = contents.x() + (contents.width() - reach) / 2;
    const int overhang = fontMetrics().height() / 2 + 1;
    return QRect(QPoint(int(std::floor(from)) - overhang, 0), QPoint(int(std::ceil(from + reach)) + overhang, height() - 1)) &
           rect();
}

// A unit button at rest, as its last own paint found it, answers from the
// contents rect that paint used: its style's options cost four times the rest.
std::optional<QRect> KeptFrameButton::titleInk(const QString& next) {
    QRect contents;
    const QString now = text();
    if (contentsFor_ == Contents{size(), style(), isFlat(), isDefault(), autoDefault()} && isEnabled() && !hasFocus() &&
        !isDown() && !isChecked() && !menu() && icon().isNull() && layoutDirection() == Qt::LeftToRight && plainSheet() &&
        plainTitle(now) && plainTitle(next)) {
        contents = contents_;
    } else {
        QStyleOptionButton opt;
        initStyleOption(&opt);
        if (!paintsKept(opt) || (opt.state & QStyle::State_HasFocus)) return std::nullopt;
        for (const QString& title : {now, next}) {
            opt.text = title;
            if (!titleOwn(opt)) return std::nullopt;
        }
        contents = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
    }
    QRect all;
    for (const QString& title : {now, next})
        if (!title.isEmpty())
            if (const std::optional<QRectF> ink = titleLines(title).ink(QRectF(contents), Qt::AlignCenter))
                all |= ink->toAlignedRect().adjusted(-1, -1, 1, 1);
    return all & rect();
}

void KeptFrameButton::changeEvent(QEvent* e) {
    // A sheet set here or above, a new palette or font: drawn anew.
    switch (e->type()) {
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
    case QEvent::FontChange:
    case QEvent::LayoutDirectionChange:
        frame_ = QPixmap();
        contentsFor_ = {};
        break;
    default:
        break;
    }
    QPushButton::changeEvent(e);
}

// The kept frame, or on a known ground the frame composed over it: copied
// on every paint where it was blended over the page's fill. Not where the
// painter scales, shifts by part of a pixel or fades what it draws.
const QPixmap& KeptFrameButton::frameOnGround(const QPainter& p) {
    if (!ImageOps::shiftsByWholePixels(p.deviceTransform()) || p.opacity() != 1.0) return frame_;
    return frameOnGround(PageKit::solidGround(this));
}

const QPixmap& KeptFrameButton::frameOnGround(const std::optional<QColor>& ground) {
    if (!ground) {
        grounded_ = QPixmap();
        return frame_;
    }
    if (grounded_.isNull() || groundedOn_ != ground->rgba() || groundedFrom_ != frame_.cacheKey()) {
        grounded_ = QPixmap(frame_.size());
        grounded_.setDevicePixelRatio(frame_.devicePixelRatio());
        grounded_.fill(*ground);
        QPainter q(&grounded_);
        q.drawPixmap(0, 0, frame_);
        groundedOn_ = ground->rgba();
        groundedFrom_ = frame_.cacheKey();
    }
    return grounded_;
}

// A button copied whole over its ground paints every pixel of it: Qt then
// paints neither the page under it nor the window's other widgets with it.
// A paint that is not opaque after one that was (pressed, scaled, faded, on
// a ground no longer known) first puts back what Qt left out under it: the
// ground's fill where that is all, else the window's own paint of its rect,
// the button left out.
void KeptFrameButton::groundUnder(QPainter& p) {
    if (!testAttribute(Qt::WA_OpaquePaintEvent)) return;
    if (const std::optional<QColor> ground = PageKit::solidGround(this)) {
        p.fillRect(rect(), *ground);
        return;
    }
    standsOpaque(false);
    QWidget* top = window();
    // Its own paint within the grab paints nothing (Qt would warn of it).
    paintingUnder_ = true;
    setAttribute(Qt::WA_WState_InPaintEvent, false);
    const QPixmap under = top->grab(QRect(mapTo(top, QPoint()), size()));
    setAttribute(Qt::WA_WState_InPaintEvent, true);
    paintingUnder_ = false;
    p.drawPixmap(0, 0, under);
}

void KeptFrameButton::standsOpaque(bool on) {
    if (on != testAttribute(Qt::WA_OpaquePaintEvent)) setAttribute(Qt::WA_OpaquePaintEvent, on);
}

namespace {

// Buttons composed over their ground with their titles, for every button
// that looks the same: a unit button goes back and forth between a few
// units, and a page's unit buttons look alike. The latest first.
struct Titled {
    size_t frame;
    QRgb ground, colour;
    QString title;
    QFont font;
    QRect rect;
    QImage whole;  // not a pixmap: the list outlives the application
};
std::vector<Titled>& titled() {
    static std::vector<Titled> kept;
    // Its fonts go before the application's.
    static const bool cleared = (qAddPostRoutine([] { titled().clear(); }), true);
    (void)cleared;
    return kept;
}

}  // namespace

// The button drawn over its ground with `label`'s title, made once per frame,
// ground, title, font and colour; none for a title drawTitle leaves to the style.
const QImage* KeptFrameButton::withTitle(const QStyleOptionButton& label) {
    const QBrush& brush = label.palette.brush(QPalette::ButtonText);
    if (brush.style() != Qt::SolidPattern || !titleOwn(label)) return nullptr;
    // A unit button's size: a wide button with a new title on every key (a
    // value shown on it) would copy its whole picture for each, and push the
    // unit buttons' pictures out of the list.
    constexpr qint64 kMostPixels = 8192;
    if (qint64(grounded_.width()) * grounded_.height() > kMostPixels) return nullptr;
    const QRgb colour = brush.color().rgba();
    std::vector<Titled>& kept = titled();
    const QFont& f = font();
    auto it = std::find_if(kept.begin(), kept.end(), [&](const Titled& t) {
        return t.frame == frameKey_ && t.ground == groundedOn_ && t.colour == colour && t.rect == label.rect &&
               t.whole.size() == grounded_.size() && t.whole.devicePixelRatio() == grounded_.devicePixelRatio() &&
               t.title == label.text && t.font == f;
    });
    if (it == kept.end()) {
        QImage whole = grounded_.toImage();
        {
            QPainter q(&whole);
            drawTitle(q, label);
        }
        constexpr size_t kKept = 32;
        if (kept.size() >= kKept) kept.pop_back();
        kept.insert(kept.begin(), {frameKey_, groundedOn_, colour, label.text, f, label.rect, std::move(whole)});
        return &kept.front().whole;
    }
    std::rotate(kept.begin(), it, it + 1);
    return &kept.front().whole;
}

void KeptFrameButton::keepFrame(const QStyleOptionButton& opt, qreal dpr) {
    const Drawn now{size(), dpr, int(opt.state), int(opt.features), palette().cacheKey()};
    if (!frame_.isNull() && now == drawn_) return;
    frame_ = QPixmap(size() * now.dpr);
    frame_.setDevicePixelRatio(now.dpr);
    frame_.fill(Qt::transparent);
    {
        QPainter p(&frame_);
        style()->drawControl(QStyle::CE_PushButtonBevel, &opt, &p, this);
    }
    const QImage drawnFrame = frame_.toImage();
    frameKey_ = qHashBits(drawnFrame.constBits(), size_t(drawnFrame.sizeInBytes()));
    drawn_ = now;
}

// Where the style puts the title: for the option as kept, as found with it.
QRect KeptFrameButton::titleRect(const QStyleOptionButton& opt) {
    QStyle* s = style();
    if (!option_) return s->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
    if (!option_->contents) option_->contents = s->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
    return *option_->contents;
}

// Shown, laid out and hidden with its updates off, unpainted, as on a screen
// built ahead of its showing: the button is composed over its ground with
// its title now, and stands opaque, so that its first paint is the copy
// every later one is.
void KeptFrameButton::hideEvent(QHideEvent* e) {
    QPushButton::hideEvent(e);
    if (!hiddenAheadOfShowing(this)) return;
    const QStyleOptionButton opt = option();
    if (!paintsKept(opt) || (opt.state & QStyle::State_HasFocus)) return;
    const std::optional<QColor> ground = PageKit::solidGround(this);
    if (!ground) return;
    keepFrame(opt, devicePixelRatioF());
    QStyleOptionButton label = opt;
    label.rect = titleRect(opt);
    frameOnGround(ground);
    const QImage* whole = withTitle(label);
    if (whole && whole->size() == size() && whole->devicePixelRatio() == 1 &&
        (whole->format() == QImage::Format_RGB32 || whole->format() == QImage::Format_ARGB32_Premultiplied))
        standsOpaque(true);
}

// As the style paints a push button (its bevel, its label in the contents
// rect, the focus frame), the bevel from the kept picture: the sheet
// style's and the plain style's, whose gradient and rounded outline cost
// more than the rest of a key on a row of bits (the mouse over it is in the
// state it is kept for). Another style paints the button itself. A pressed
// button is drawn as it is: its fill, blended twice, came out a level or two
// off, and it is pressed for a moment only.
void KeptFrameButton::paintEvent(QPaintEvent*) {
    if (paintingUnder_) return;
    QStyle* s = style();
    const QStyleOptionButton opt = option();
    if (!paintsKept(opt)) {
        // As QPushButton paints it, with one painter: what is under it
        // (taken from the window, where need be) and the button over it.
        QStylePainter p(this);
        groundUnder(p);
        p.drawControl(QStyle::CE_PushButton, opt);
        standsOpaque(false);
        return;
    }
    // The window's pixels its paint may go straight into, at its own ratio.
    std::optional<ImageOps::WindowPixels> to;
    if (!(opt.state & QStyle::State_HasFocus)) {
        QPoint offset;
        QPaintDevice* device = redirected(&offset);
        to = ImageOps::windowPixels(this, device, offset, sharedPainter());
    }
    keepFrame(opt, to ? to->picture->devicePixelRatio() : devicePixelRatioF());
    QStyleOptionButton label = opt;
    label.rect = titleRect(opt);
    contents_ = label.rect;
    contentsFor_ = {size(), s, isFlat(), isDefault(), autoDefault()};
    // On its ground the whole button, title and all, is copied: straight
    // into the window's pixels where its paint goes there, the painter's
    // setup the most of such a paint (a unit button's on every key that
    // moves its result to another unit).
    if (to)
        if (const std::optional<QColor> ground = PageKit::solidGround(this)) {
            frameOnGround(ground);
            const QImage* whole = withTitle(label);
            if (whole && whole->size() == size() && whole->devicePixelRatio() == 1 && (whole->format() == QImage::Format_RGB32 || whole->format() == QImage::Format_ARGB32_Premultiplied)) {
                standsOpaque(true);
                ImageOps::copyOpaque(*to, QPoint(), *whole, whole->rect());
                return;
            }
        }
    QStylePainter p(this);
    const QPixmap& frame = frameOnGround(p);
    const bool opaque = &frame == &grounded_;
    if (!opaque) groundUnder(p);
    standsOpaque(opaque);
    if (opaque && !(opt.state & QStyle::State_HasFocus))
        if (const QImage* whole = withTitle(label)) {
            p.drawImage(0, 0, *whole);
            return;
        }
    p.drawPixmap(0, 0, frame);
    if (!drawTitle(p, label)) p.drawControl(QStyle::CE_PushButtonLabel, label);
    if (opt.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(opt);
        focus.rect = s->subElementRect(QStyle::SE_PushButtonFocusRect, &opt, this);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

}  // namespace ohm
