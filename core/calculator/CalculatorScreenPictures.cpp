// The template's pictures: fitted to the page's width, with the widgets
// laid over them.
#include "core/calculator/CalculatorScreen.h"

#include "core/calculator/CalculatorScreenParts.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/KeptWhileHeld.h"
#include "platform/foundation/Resources.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/PageKit.h"
#include "platform/ui/BuiltAhead.h"

#include <algorithm>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPaintEvent>
#include <QStyle>
#include <QVarLengthArray>

#include <array>
#include <list>

using namespace calcscreen;

namespace {

// A picture as a screen shows it: the picture (inverted in the dark look) and
// its pixmap fitted to the room. The last few are kept, and while the group's
// pictures are held all its screens' (a host makes a screen anew each time
// it is chosen), so a screen opened again neither scales its pictures anew
// nor makes new pixmaps, whose new cache keys would also lose the places
// found for the labels over them.
struct ShownPicture {
    qint64 source = 0;  // the decoded picture's cache key
    bool dark = false;
    QSize room;
    QImage image;
    QPixmap pixmap;
};

std::list<ShownPicture>& keptPictures() { return ohm::keptWhileHeld<ShownPicture>(); }

const ShownPicture& shownPicture(const QImage& source, QSize room) {
    std::list<ShownPicture>& kept = keptPictures();
    const bool dark = ohm::AppState::useDarkMode();
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        if (it->source != source.cacheKey() || it->dark != dark || it->room != room) continue;
        if (it != kept.begin()) kept.splice(kept.begin(), kept, it);
        return kept.front();
    }
    ShownPicture shown{source.cacheKey(), dark, room, source, {}};
    if (!source.isNull()) {
        if (dark) shown.image = InvertImage::inverseColor(source);
        shown.pixmap = QPixmap::fromImage(
            shown.image.scaled(shown.image.size().boundedTo(room), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    kept.push_front(std::move(shown));
    const size_t most = ohm::Resources::holdingDecoded() ? 64 : 6;
    while (kept.size() > most) kept.pop_back();
    return kept.front();
}

// A picture over its page's ground, shared by the labels that show it: a
// screen made anew would compose it again.
struct GroundedPicture {
    qint64 from;
    QRgb on;
    QRect at;
    QSize size;
    QImage image;
};

std::list<GroundedPicture>& groundedPictures() { return ohm::keptWhileHeld<GroundedPicture>(); }

}  // namespace

void CalculatorScreen::addOverPicture(int picture, QWidget* widget, double x, double y) {
    if (picture < 0 || picture >= int(pictures_.size()) || !widget) return;
    QLabel* pic = pictures_[size_t(picture)];
    // Widgets over the picture sit at fixed places of it, as labels do.
    if (!pic->pixmap().isNull()) pic->setFixedSize(pic->pixmap().size());
    widget->setParent(pic);
    widget->setProperty("fx", x);
    widget->setProperty("fy", y);
    widget->adjustSize();
    const QImage shown = pic->property("image").value<QImage>();
    if (!pic->pixmap().isNull()) sizeTextsOverPicture(pic, shown.size(), pic->pixmap().width());
    placeOverPicture(pic);
    widget->show();
}

// The width a row of pictures may take: the page's width less its margins.
// Before the page is shown its width is the room its host gives it: the
// window on a phone, the pad host's canvas (1024 points wide in landscape,
// 768 upright; a narrower window's own width down to 800) within the window.
int CalculatorScreen::pictureRow() const {
    const auto& p = ohm::DeviceProfile::current();
    int page = p.pageWidth();
    // Shown: the page's own width. Either way less a scroll bar, whether it
    // shows or not, so that the pictures never grow and shrink with the bar.
    if (scroll_ && isVisible() && scroll_->width() > 100) page = scroll_->width();
    return page - style()->pixelMetric(QStyle::PM_ScrollBarExtent) - (p.isPhone() ? 16 : 32);
}

// The room picture `index` may take, at most 560 x 320: a phone stacks its
// pictures, each the row's width; a pad's row shows each at its own size
// where they all fit, else shrinks them all by one factor, so a wide
// schematic beside short formulas is not cut to an equal share of the row.
QSize CalculatorScreen::pictureBox(int index) const {
    constexpr int kMaxWidth = 560, kMaxHeight = 320, kGap = 8;
    const int row = pictureRow();
    if (ohm::DeviceProfile::current().isPhone() || decl_.pictures.size() < 2)
        return {std::clamp(row - kGap, 80, kMaxWidth), kMaxHeight};
    std::vector<double> widths;
    double total = 0;
    for (const auto& d : decl_.pictures) {
        const QSize own = ohm::Resources::imageSize(d.name);
        const QSize shown = own.isEmpty() ? QSize() : own.scaled(own.boundedTo({kMaxWidth, kMaxHeight}), Qt::KeepAspectRatio);
        widths.push_back(shown.width());
        total += shown.width();
    }
    const double room = row - kGap * double(widths.size());
    if (total <= room) return {kMaxWidth, kMaxHeight};
    const double width = widths[size_t(index)] * room / total;
    return {std::clamp(int(width), 80, kMaxWidth), kMaxHeight};
}

void CalculatorScreen::resizeEvent(QResizeEvent* e) {
    ohm::ViewController::resizeEvent(e);
    // Pictures follow the page's width: they shrink before anything is cut.
    if (pictures_.empty() || pictureRow() == shownRow_) return;
    for (int i = 0; i < int(pictures_.size()); ++i) applyPicture(i);
}

void CalculatorScreen::placeOverPicture(QLabel* pic) {
    for (QWidget* w : pic->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QVariant fx = w->property("fx");
        if (!fx.isValid()) continue;
        const double x = fx.toDouble() * pic->width(), y = w->property("fy").toDouble() * pic->height();
        // A part of the drawing (an LED) is as wide as the drawing makes it.
        const QVariant fw = w->property("fw");
        if (fw.isValid()) {
            const int side = std::max(4, int(std::lround(fw.toDouble() * pic->width())));
            w->setFixedSize(side, w->height() > 0 && w->width() > 0 ? side * w->height() / w->width() : side);
        }
        // Labels of values hang from their place; widgets are centred on it.
        const bool label =
            std::any_of(rLabels_.begin(), rLabels_.end(), [w](const ValueLabel& v) { return v.label == w; });
        QPoint at(int(x - w->width() / 2.0), int(label ? y : y - w->height() / 2.0));
        auto* text = qobject_cast<QLabel*>(w);
        if (text && text->pixmap().isNull() && !text->text().isEmpty()) {
            w->move(offTheDrawing(pic, text, at, text->size()));
            continue;
        }
        // A part beside the drawing's edge (an LED) stays on a picture shrunk to a narrow page.
        if (w->width() <= pic->width()) at.setX(std::clamp(at.x(), 0, pic->width() - w->width()));
        if (w->height() <= pic->height()) at.setY(std::clamp(at.y(), 0, pic->height() - w->height()));
        w->move(at);
    }
}

// On a phone narrower than most (320 points) a picture is shown smaller than
// on a 390-point one, and the values laid over it would cover its parts:
// their type shrinks with it, to 10 px at the least.
void CalculatorScreen::sizeTextsOverPicture(QLabel* pic, QSize own, int shownWidth) {
    if (!ohm::DeviceProfile::current().isPhone() || own.isEmpty()) return;
    constexpr int kCommonPhone = 390, kLeast = 10;
    const int box = std::clamp(kCommonPhone - style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 16 - 8, 80, 560);
    const int common = own.scaled(own.boundedTo({box, 320}), Qt::KeepAspectRatio).width();
    const double f = common > 0 ? std::min(1.0, double(shownWidth) / common) : 1.0;
    for (QLabel* l : pic->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!l->property("fx").isValid() || !l->pixmap().isNull()) continue;
        QVariant base = l->property("baseFont");
        if (!base.isValid()) {
            l->setProperty("baseFont", l->font());
            base = l->property("baseFont");
        }
        // A note of a set width wraps in a column narrowed with it.
        if (!l->property("baseWidth").isValid())
            l->setProperty("baseWidth", l->minimumWidth() == l->maximumWidth() ? l->minimumWidth() : 0);
        QFont font = base.value<QFont>();
        const double px = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
        const double g = f < 1 ? std::max(double(kLeast), std::round(px * f)) / px : 1.0;
        if (g < 1) font.setPixelSize(int(std::lround(px * g)));
        const int width = l->property("baseWidth").toInt();
        if (width > 0) l->setFixedWidth(int(std::lround(width * g)));
        if (font != l->font() || width > 0) {
            l->setFont(font);
            l->adjustSize();
        }
    }
}

namespace {
// The picture's variant the settings choose.
ohm::Resources::Variant variantOf(const PictureDecl& d) {
    ohm::Resources::Variant variant;
    variant.usSymbol = d.resistors && ohm::settings().get(ohm::Key::ResistorSymbolType) == "US";
    if (d.voltageLetter) variant.voltageLetter = ohm::settings().get(ohm::Key::VoltageCharacterType) == "V" ? 'v' : 'u';
    return variant;
}
}  // namespace

void CalculatorScreen::decodePicturesAhead() const {
    for (const PictureDecl& d : decl_.pictures) ohm::Resources::decodeAhead(d.name, variantOf(d));
}

void CalculatorScreen::applyPicture(int index) {
    const auto& d = decl_.pictures[size_t(index)];
    const ShownPicture& shown = shownPicture(ohm::Resources::image(d.name, variantOf(d)), pictureBox(index));
    const QImage img = shown.image;
    QLabel* pic = pictures_[size_t(index)];
    pic->setProperty("image", img);
    if (img.isNull()) {
        pic->setText(QString());
        pic->setMinimumHeight(0);
    } else {
        const QPixmap pm = shown.pixmap;
        pic->setPixmap(pm);
        // Labels and widgets over the picture sit at fixed places of it.
        const bool over = !d.labels.empty() || pic->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        if (over) {
            pic->setFixedSize(pm.size());
            sizeTextsOverPicture(pic, img.size(), pm.width());
            placeOverPicture(pic);
        }
    }
    shownRow_ = pictureRow();
}

const QImage* calcscreen::PictureLabel::grounded(const QImage& picture, const QRect& at) {
    const std::optional<QColor> ground =
        picture.devicePixelRatio() == 1 && devicePixelRatioF() == 1 ? ohm::PageKit::solidGround(this) : std::nullopt;
    if (!ground) {
        grounded_ = QImage();
        return nullptr;
    }
    if (grounded_.size() == size() && groundedFrom_ == picture.cacheKey() && groundedOn_ == ground->rgba() && groundedAt_ == at)
        return &grounded_;
    groundedFrom_ = picture.cacheKey();
    groundedOn_ = ground->rgba();
    groundedAt_ = at;
    // Kept only while the group's pictures are, as the fitted pictures are.
    const bool held = ohm::Resources::holdingDecoded();
    std::list<GroundedPicture>& kept = groundedPictures();
    if (held)
        for (auto it = kept.begin(); it != kept.end(); ++it)
            if (it->from == groundedFrom_ && it->on == groundedOn_ && it->at == at && it->size == size()) {
                kept.splice(kept.begin(), kept, it);
                grounded_ = it->image;
                return &grounded_;
            }
    grounded_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    grounded_.fill(*ground);
    {
        QPainter q(&grounded_);
        q.drawImage(at.topLeft(), picture);
    }
    if (held) {
        kept.push_front({groundedFrom_, groundedOn_, at, size(), grounded_});
        while (kept.size() > 64) kept.pop_back();
    }
    return &grounded_;
}

bool calcscreen::PictureLabel::plainPicture(QRect* at) const {
    const QPixmap pm = pixmap();
    // Anything but a plain picture is QLabel's to paint.
    if (pm.isNull() || !text().isEmpty() || !isEnabled() || hasScaledContents() || frameWidth() != 0) return false;
    // Placed as QLabel places it.
    const QRect box = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const int align = QStyle::visualAlignment(layoutDirection(), alignment());
    *at = QStyle::alignedRect(QGuiApplication::layoutDirection(), Qt::Alignment(align),
                              (QSizeF(pm.size()) / pm.devicePixelRatio()).toSize(), box);
    return true;
}

// Shown, laid out and hidden with its updates off, unpainted, as a screen
// built ahead of its showing is: the picture is put on its ground now, and
// the label stands opaque, so that its first paint is a copy the page
// paints nothing under, as every later one is.
void calcscreen::PictureLabel::hideEvent(QHideEvent* e) {
    ohm::ClickableLabel::hideEvent(e);
    if (!ohm::hiddenAheadOfShowing(this)) return;
    QRect at;
    if (plainPicture(&at) && grounded(pixmap().toImage(), at)) setAttribute(Qt::WA_OpaquePaintEvent, true);
}

void calcscreen::PictureLabel::paintEvent(QPaintEvent* e) {
    const QPixmap pm = pixmap();
    // Opaque from the next paint on where it stands on a known ground. One
    // that was opaque left its ground to this paint, which puts it back; on
    // a ground no longer known the page paints it again, a turn later.
    const auto standsOpaque = [this](bool on) {
        if (on == testAttribute(Qt::WA_OpaquePaintEvent)) return;
        setAttribute(Qt::WA_OpaquePaintEvent, on);
        if (!on) QMetaObject::invokeMethod(this, [this] { update(); }, Qt::QueuedConnection);
    };
    QRect at;
    if (!plainPicture(&at)) {
        standsOpaque(false);
        ohm::ClickableLabel::paintEvent(e);
        return;
    }
    const QRect box = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QImage img = pm.toImage();
    // On its ground the picture over it is copied: straight into the
    // window's pixels where its paint goes there (the texts over it move on
    // every key, and each rect they leave was a painter's draw of the
    // picture over the page's fill).
    const QImage* whole = grounded(img, at);
    standsOpaque(whole != nullptr);
    if (whole) {
        QPoint offset;
        QPaintDevice* device = redirected(&offset);
        if (const std::optional<ohm::ImageOps::WindowPixels> to = ohm::ImageOps::windowPixels(this, device, offset, sharedPainter())) {
            for (const QRect& r : e->region()) ohm::ImageOps::copyOpaque(*to, r.topLeft(), *whole, r);
            return;
        }
    }
    QPainter p(this);
    // The values standing on the picture make its region many rects. A
    // picture the screen scales draws each under a clip of its own: under
    // all of them at once its rows would go to Qt's threads.
    const QImage& shown = whole ? *whole : img;
    const QPoint from = whole ? QPoint() : at.topLeft();
    const bool copied = ohm::ImageOps::copiesPixelForPixel(p.deviceTransform(), shown.devicePixelRatio(), from);
    ohm::ImageOps::paintByRects(p, e->region(), [&](const QRect& r) { ohm::ImageOps::drawInBands(p, from, shown, r); },
                                whole ? rect() : box, copied ? 4 : 16);
}
