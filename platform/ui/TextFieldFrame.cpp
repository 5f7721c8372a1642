// The field's frame: the picture its rule draws, kept per rule and size,
// the style that draws it as the field's panel, and the sheets it takes.
#include "platform/ui/TextField.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHash>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOption>
#include <cmath>
#include <memory>

#include "platform/ui/PageKit.h"
#include "platform/ui/TextFieldFrame.h"

namespace ohm {

namespace {

// A frame as its rule draws it on an empty line edit.
QImage drawnFrame(const QString& sheet, QSize size, qreal dpr) {
    QLineEdit painter;
    painter.setStyleSheet(sheet);
    painter.resize(size);
    QImage img(size * dpr, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::transparent);
    painter.render(&img, QPoint(), QRegion(), QWidget::RenderFlags());
    return img;
}

// Kept per rule, height and pixel ratio (and width, for a frame kept whole):
// the fields of a page share a few of each. A field keeps the one it found
// until the pictures are cleared, which the generation counts.
int framePictureGeneration = 0;

const TextFieldFrame& framePicture(const QString& sheet, QSize size, qreal dpr) {
    static QHash<QString, std::shared_ptr<const TextFieldFrame>> pictures;
    const int end = TextFieldFrame::kEnd;
    const bool ends = dpr == std::floor(dpr) && size.width() > 2 * end + 1;
    const QString key = QStringLiteral("%1|%2@%3").arg(sheet).arg(size.height()).arg(dpr);
    if (ends)
        if (auto it = pictures.constFind(key); it != pictures.cend()) return **it;
    const QString wholeKey = key + QLatin1Char('|') + QString::number(size.width());
    if (auto it = pictures.constFind(wholeKey); it != pictures.cend()) return **it;
    if (pictures.size() >= 32) {
        pictures.clear();
        ++framePictureGeneration;
    }
    auto f = std::make_shared<TextFieldFrame>();
    if (ends) {
        f->ends = drawnFrame(sheet, QSize(2 * end + 1, size.height()), dpr);
        const int x = int(end * dpr);
        bool opaque = true;
        for (int y = 0; y < f->ends.height() && opaque; ++y) {
            const QRgb c = f->ends.pixel(x, y);
            opaque = qAlpha(c) == 255;
            if (!f->middle.empty() && f->middle.back().colour.rgba() == c) f->middle.back().to = y + 1;
            else f->middle.push_back({y, y + 1, QColor::fromRgba(c)});
        }
        if (opaque) return **pictures.insert(key, f);
        f = std::make_shared<TextFieldFrame>();
    }
    f->whole = drawnFrame(sheet, size, dpr);
    return **pictures.insert(wholeKey, f);
}

}  // namespace

// The answers a field's sheet of widths alone ("border: none; padding: Npx;
// background: transparent") gives, with the kept frame as the panel: the
// field's paint then looks nothing up in a sheet and draws frame and text
// with one painter. Every other widget and question goes to the base style.
class TextFieldStyle : public QProxyStyle {
public:
    TextFieldStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}
    // Shared by every field, never destroyed: fields may go after it at exit.
    static TextFieldStyle* shared() {
        static auto* style = new TextFieldStyle;
        return style;
    }

    void drawPrimitive(PrimitiveElement e, const QStyleOption* opt, QPainter* p, const QWidget* w) const override {
        if (TextField* f = framed(w); f && (e == PE_PanelLineEdit || e == PE_FrameLineEdit)) {
            if (e == PE_PanelLineEdit) f->drawFrame(*p);
            return;
        }
        QProxyStyle::drawPrimitive(e, opt, p, w);
    }
    QRect subElementRect(SubElement e, const QStyleOption* opt, const QWidget* w) const override {
        if (const TextField* f = framed(w); f && e == SE_LineEditContents) {
            const int n = f->borderWidth_;
            return opt->rect.adjusted(n, n, -n, -n);
        }
        return QProxyStyle::subElementRect(e, opt, w);
    }
    QSize sizeFromContents(ContentsType t, const QStyleOption* opt, const QSize& size, const QWidget* w) const override {
        if (const TextField* f = framed(w); f && t == CT_LineEdit)
            return size + QSize(2 * f->borderWidth_, 2 * f->borderWidth_);
        return QProxyStyle::sizeFromContents(t, opt, size, w);
    }
    int pixelMetric(PixelMetric m, const QStyleOption* opt, const QWidget* w) const override {
        if (framed(w) && m == PM_DefaultFrameWidth) return 0;
        // The side buttons' sizes, asked hundreds of times a key: without an
        // option they follow the resolution Qt's styles scale by alone.
        if (!opt && (m == PM_SmallIconSize || m == PM_LineEditIconSize || m == PM_LineEditIconMargin)) {
            const QScreen* screen = QGuiApplication::primaryScreen();
            const int dpi = QCoreApplication::testAttribute(Qt::AA_Use96Dpi) ? 96
                            : screen                                         ? qRound(screen->logicalDotsPerInchX())
                                                                             : 100;
            Kept& k = iconMetrics_[m == PM_SmallIconSize ? 0 : m == PM_LineEditIconSize ? 1 : 2];
            if (k.dpi != dpi) {
                k.value = QProxyStyle::pixelMetric(m, opt, w);
                k.dpi = dpi;
            }
            return k.value;
        }
        return QProxyStyle::pixelMetric(m, opt, w);
    }

private:
    struct Kept {
        int dpi = 0, value = 0;
    };
    mutable Kept iconMetrics_[3];
    static TextField* framed(const QWidget* w) {
        auto* f = qobject_cast<TextField*>(const_cast<QWidget*>(w));
        return f && f->framedByStyle() ? f : nullptr;
    }
};

void TextField::setFrameSheet(const QString& sheet, int borderWidth) {
    if (sheet == frameSheet_ && borderWidth == borderWidth_ && (framedByStyle_ || styleSheet() == ownSheet_)) return;
    frameSheet_ = sheet;
    borderWidth_ = borderWidth;
    ownSheet_ = ownSheet();
    frame_ = nullptr;
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    ensurePolished();
    applyFrame();
    update();
}

QString TextField::ownSheet() const {
    const QColor& c = sheetTextColour_;
    const QString colour = c.isValid() ? QStringLiteral(" color: rgba(%1, %2, %3, %4);").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha())
                                       : QString();
    return QStringLiteral("QLineEdit { border: none; padding: %1px; background: transparent;%2 }").arg(borderWidth_).arg(colour);
}

void TextField::setTextColourUnderSheets(const QColor& colour) {
    if (colour == sheetTextColour_) return;
    sheetTextColour_ = colour;
    // Framed by its style, no sheet stands above it (one set there since
    // would have told it): the colour goes into its own sheet once one does.
    if (frameSheet_.isEmpty() || framedByStyle_) return;
    ownSheet_ = ownSheet();
    applyFrame();
}

// The frame's widths by the field's style, or under another sheet by a
// sheet of its own (whose rules win over the enclosing ones as before).
void TextField::applyFrame() {
    const bool byStyle = !PageKit::sheetAbove(this);
    if (!byStyle && framedByStyle_) ownSheet_ = ownSheet();  // with the text colour given since
    if (byStyle == framedByStyle_ && (byStyle ? style() == TextFieldStyle::shared() && styleSheet().isEmpty()
                                              : styleSheet() == ownSheet_))
        return;
    settingSheet_ = true;
    framedByStyle_ = byStyle;
    if (byStyle) {
        if (!styleSheet().isEmpty()) setStyleSheet(QString());
        setStyle(TextFieldStyle::shared());
    } else {
        if (testAttribute(Qt::WA_SetStyle)) setStyle(nullptr);
        setStyleSheet(ownSheet_);
    }
    settingSheet_ = false;
    updateGeometry();
}

// A sheet set over the frame's: the frame's rule goes back into it, where
// the rules added after it can change what it draws.
void TextField::takeBackFrame() {
    QString sheet = styleSheet();
    if (framedByStyle_) sheet.prepend(frameSheet_);
    else if (sheet.startsWith(ownSheet_)) sheet.replace(0, ownSheet_.size(), frameSheet_);
    frameSheet_.clear();
    ownSheet_.clear();
    frame_ = nullptr;
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    settingSheet_ = true;
    if (framedByStyle_) {
        framedByStyle_ = false;
        setStyle(nullptr);
    }
    if (sheet != styleSheet()) setStyleSheet(sheet);
    settingSheet_ = false;
}

// The picture found for this size, until the size, the rule or the pictures
// change, and the ground it stands on where its middle is opaque.
std::optional<QColor> TextField::frameGround(qreal dpr) {
    if (dpr == 0) dpr = devicePixelRatio();
    if (!frame_ || frameFor_ != size() || frameDpr_ != dpr || frameGeneration_ != framePictureGeneration) {
        frame_ = &framePicture(frameSheet_, size(), dpr);
        frameFor_ = size();
        frameDpr_ = dpr;
        frameGeneration_ = framePictureGeneration;
    }
    const std::optional<QColor> ground = frame_->opaqueMiddle() ? PageKit::solidGround(this) : std::nullopt;
    // Opaque from the next paint on. One that was opaque on a ground now
    // unknown left its corners as they were, so the page paints them again.
    if (ground.has_value() != testAttribute(Qt::WA_OpaquePaintEvent)) {
        setAttribute(Qt::WA_OpaquePaintEvent, ground.has_value());
        // After this paint: an update asked for during it would wait for the next.
        if (!ground) QMetaObject::invokeMethod(this, [this] { update(); }, Qt::QueuedConnection);
    }
    return ground;
}

void TextField::drawFrame(QPainter& p) {
    const std::optional<QColor> ground = frameGround();
    if (ground) frame_->drawOver(p, size(), *ground, painting_.isEmpty() ? rect() : painting_);
    else frame_->draw(p, size());
}

}  // namespace ohm
