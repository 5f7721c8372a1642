#include "tools/led/LedCircuitView.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <tuple>

#include "core/keyboards/InvertImage.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/Resources.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/PlainLines.h"
#include "platform/ui/StandingBars.h"

namespace {
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignVCenter;
constexpr const char* kSupply = "led_part_03_ipad";
constexpr const char* kConnector = "led_part_04_ipad";

// QRect::intersects inline: a paint asks it of each element against those
// drawn before it.
inline bool ledRectsMeet(const QRect& a, const QRect& b) {
    return !a.isEmpty() && !b.isEmpty() && a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() &&
           b.top() <= a.bottom();
}

// The pictures that follow the voltage letter and the resistor symbol.
struct Parts {
    QString led, source, resistor;
};
Parts parts() {
    auto& store = ohm::SettingsStore::standard();
    const bool v = ohm::Settings(store).get(ohm::Key::VoltageCharacterType) == "V";
    const bool us = ohm::Settings(store).get(ohm::Key::ResistorSymbolType) == "US";
    return {v ? "led_part_01_ipad" : "led_part_01_ipad-u", v ? "led_part_02_ipad" : "led_part_02_ipad-u",
            us ? "led_part_05_ipad-us" : "led_part_05_ipad"};
}
// The rows of a picture laid on the ground stored where they are not the
// ground, over pixels that hold the ground: the rest is there already.
// Or the ground, where a colour is given, over what they inked.
void storeInked(const ohm::ImageOps::WindowPixels& to, const QPoint& at, const QImage& laid, const std::vector<QRect>& inked,
                const quint32* colour = nullptr) {
    uchar* bits = const_cast<uchar*>(to.picture->constBits());
    const qsizetype line = to.picture->bytesPerLine();
    const uchar* from = laid.constBits();
    const qsizetype fromLine = laid.bytesPerLine();
    const QPoint shift = to.origin + at;
    const QRect all = laid.rect().translated(shift);
    for (const QRect& c : to.clip) {
        if (c.top() > all.bottom()) break;  // the rects come top to bottom
        if (!c.intersects(all)) continue;
        const bool within = c.contains(all);
        for (const QRect& r : inked) {
            const int y = r.top() + shift.y();
            int left = r.left() + shift.x(), right = r.right() + shift.x();
            if (!within) {
                if (y < c.top() || y > c.bottom()) continue;
                left = std::max(left, c.left());
                right = std::min(right, c.right());
                if (right < left) continue;
            }
            auto* d = reinterpret_cast<quint32*>(bits + y * line) + left;
            const auto* f = reinterpret_cast<const quint32*>(from + r.top() * fromLine) + (left - shift.x());
            if (colour) std::fill(d, d + (right - left + 1), *colour);
            else
                for (int x = 0; x <= right - left; ++x) d[x] = f[x];
        }
    }
}
}  // namespace

void LedCircuitView::decodePicturesAhead() {
    const Parts p = parts();
    for (const QString& name : {p.led, p.source, p.resistor, QString::fromLatin1(kSupply), QString::fromLatin1(kConnector)})
        ohm::Resources::decodeAhead(name, {});
}

LedCircuitView::LedCircuitView(QWidget* parent) : QWidget(parent) {
    setObjectName("ledCircuit");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_OpaquePaintEvent);  // it fills its ground itself
}

LedCircuitView::~LedCircuitView() { letGo(); }

QRect LedCircuitView::viewportInView() const {
    return parentWidget() ? parentWidget()->rect().translated(-pos()) : QRect();
}

void LedCircuitView::letGo() {
    if (!left_) return;
    left_.reset();
    ohm::holdOverGround(parentWidget(), QRegion(), nullptr);
}

int LedCircuitView::count(const QString& picture) const {
    return int(std::count_if(elements_.begin(), elements_.end(), [&](const Element& e) { return e.picture == picture; }));
}

void LedCircuitView::clear() {
    elements_.clear();
    content_ = {};
    resize(0, 0);
    update();
}

void LedCircuitView::setPlan(const LedFormulas::Plan& plan, const Labels& labels, double s, bool exact) {
    std::vector<Element> before = std::move(elements_);
    const bool darkBefore = dark_;
    elements_.clear();
    // Over the pixels the last paint left only where nothing is pending: a
    // second plan before a paint is painted as before.
    const QPoint heldAt = pos();  // a new length may move it as it is resized
    const bool overHeld = held_.valid && !overGround_ && !left_ && held_.size == size() && held_.inWindow == mapTo(window(), QPoint()) &&
                          parentWidget() && held_.viewport == viewportInView();
    overGround_.reset();
    letGo();
    held_.valid = false;
    if (!plan.valid()) {
        clear();
        return;
    }
    s_ = s;
    const Parts pics = parts();
    const QString& ledPic = pics.led;
    const QString& resPic = pics.resistor;
    auto at = [s](double x, double y, double w, double h) { return QRectF(x * s, y * s, w * s, h * s); };
    auto add = [this](QString pic, QRectF f, QString text = {}) { elements_.push_back({std::move(pic), f, std::move(text)}); };
    const auto [k, S, r] = plan;

    add(kSupply, at(49, 29.5, 21, 7));
    add(pics.source, at(30, 10, 28, 22));
    auto string = [&](int row, int n, const QString& e, const QString& x) {
        add(resPic, at(68 + 80 * n, 24 + 70 * row, 64, 39));
        add({}, at(68 + 80 * n, 70 * row, 100, 30), e);
        add({}, at(138 + 80 * n, 20 + 70 * row, 300, 30), x);
    };
    auto leds = [&](int row, int n) {
        for (int j = 0; j < n; ++j) add(ledPic, QRectF((70 + 80 * j) * s, 70 * row * s + 1, 80 * s, 75 * s));
    };
    for (int i = 0; i < S; ++i) {
        leds(i, k);
        if (i == 0 && r >= 1) string(S, r, labels.eLast, labels.exactLast);
    }
    leds(S, r);
    const int connectors = S - 1 + (r >= 1 ? 1 : 0);
    for (int i = 0; i < connectors; ++i) add(kConnector, at(69, 32 + 70 * i, 5, 69));
    for (int i = 0; i < S; ++i) string(i, k, labels.eFull, labels.exactFull);

    // The last, shorter string lies below the full ones: its row counts too.
    const int rows = S + (r >= 1 ? 1 : 0);
    content_ = QSize(int(std::ceil((80 * k + (exact ? 420 : 160)) * s)), int(std::ceil((80 * rows + 20) * s)));
    dark_ = ohm::AppState::useDarkMode();
    const QRect wasRect = rect();
    resize(content_);
    if (dark_ != darkBefore) {
        placeExtents();
        update();
        return;
    }
    // Where the view now reaches past its rect, within the viewport, the
    // window holds the viewport's ground: the new plan is drawn over it.
    if (overHeld && !wasRect.contains(rect())) overGround_ = QRegion(rect() & held_.viewport) - wasRect;
    // Where it leaves its rect, the viewport's ground goes over what it drew.
    const bool leaves = overHeld && !rect().contains(wasRect) && devicePixelRatioF() == 1;
    // The view keeps its pixels as it is resized (static contents): what
    // repaints is where the two plans differ, an element in one and not in
    // the other, so a string of other length leaves the LEDs both share.
    // Matched in the order of their frames; two of one frame that differ
    // repaint both. An element in both draws where it drew.
    const auto earlier = [](const QRectF& a, const QRectF& b) {
        return std::tuple(a.top(), a.left(), a.width(), a.height()) < std::tuple(b.top(), b.left(), b.width(), b.height());
    };
    const auto byFrame = [&earlier](std::vector<Element>& list) {
        std::vector<Element*> out;
        out.reserve(list.size());
        for (Element& e : list) out.push_back(&e);
        std::sort(out.begin(), out.end(), [&earlier](const Element* x, const Element* y) { return earlier(x->frame, y->frame); });
        return out;
    };
    const std::vector<Element*> was = byFrame(before), is = byFrame(elements_);
    const QFont font = labelFont();
    std::vector<QRect> changed;
    const auto mark = [&changed](const QRect& x) {
        if (!x.isEmpty()) changed.push_back(x.adjusted(-1, -1, 1, 1));
    };
    const auto place = [this, &font, &mark](Element& e) {
        e.extent = extentOf(e, font);
        mark(e.extent);
    };
    size_t i = 0, j = 0;
    while (i < was.size() || j < is.size()) {
        if (j == is.size() || (i < was.size() && earlier(was[i]->frame, is[j]->frame))) {
            mark(was[i++]->extent);
        } else if (i == was.size() || earlier(is[j]->frame, was[i]->frame)) {
            place(*is[j++]);
        } else {
            const Element& a = *was[i++];
            Element& b = *is[j++];
            if (a.picture == b.picture && a.text == b.text) {
                b.extent = a.extent;
                continue;
            }
            mark(a.extent);
            place(b);
        }
    }
    // Fewer rects for the region: a string's LEDs side by side are one, and
    // two that nearly fill their bounding rect are that rect (a region of
    // each LED cost more than its paint).
    const auto unite = [](const QRect& a, const QRect& b) {
        return QRect(QPoint(std::min(a.left(), b.left()), std::min(a.top(), b.top())),
                     QPoint(std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())));
    };
    const auto area = [](const QRect& r) { return qint64(r.width()) * r.height(); };
    std::vector<QRect> rects;
    for (const QRect& c : changed) {
        QRect cur = c;
        for (bool merged = true; merged;) {
            merged = false;
            // The latest first: the elements come in the order of their frames.
            for (size_t n = rects.size(); n-- > 0;) {
                const QRect u = unite(rects[n], cur);
                const qint64 all = area(u);
                if (all - area(cur) - area(rects[n]) > std::max<qint64>(512, all / 16)) continue;
                cur = u;
                rects.erase(rects.begin() + long(n));
                merged = true;
                break;
            }
        }
        rects.push_back(cur);
    }
    QRegion region;
    for (const QRect& x : rects) region |= x;
    if (!region.isEmpty()) update(region);
    if (leaves) {
        const QRegion where = (QRegion(wasRect & held_.viewport) - rect()).translated(heldAt);
        left_ = Left{std::move(before), heldAt, held_.inWindow - heldAt, held_.pixels, held_.pixelsSize};
        ohm::holdOverGround(parentWidget(), where, this);
    }
}

bool LedCircuitView::layGround(const ohm::ImageOps::WindowPixels& to, const QRegion& part) {
    std::optional<Left> left = std::move(left_);
    left_.reset();
    const QWidget* viewport = parentWidget();
    const QBrush ground = palette().brush(backgroundRole());
    // Moved since (a bar's value held to a shorter range), Qt moved its pixels too.
    if (!left || !viewport || pos() != left->at || left->pixels != to.picture || left->pixelsSize != to.picture->size() ||
        viewport->mapTo(window(), QPoint()) != left->viewportInWindow || ground.style() != Qt::SolidPattern ||
        viewport->palette().color(viewport->backgroundRole()) != ground.color())
        return false;
    // The ground over each element of the last plan there: where a picture
    // on whole pixels inks, or a text's extent; the rest is the ground.
    ohm::ImageOps::WindowPixels in = to;
    in.clip &= part.translated(to.origin);
    in.origin += left->at;
    in.changesOnly = true;
    const QRgb colour = ground.color().rgba();
    const quint32 px = colour | 0xff000000u;
    const QRect bound = part.boundingRect().translated(-left->at);
    for (const Element& e : left->elements) {
        if (e.extent.isEmpty() || !e.extent.intersects(bound)) continue;
        const QRect whole = e.frame.toAlignedRect();
        Scaled* s = !e.picture.isEmpty() && QRectF(whole) == e.frame && !whole.isEmpty() ? &imageFor(e.picture, whole.size(), 1) : nullptr;
        if (s && !s->ink.isEmpty()) {
            const QImage& laid = laidOn(*s, colour);
            storeInked(in, whole.topLeft() + QPoint(0, s->ink.top()), laid, s->inked, &px);
        } else {
            ohm::ImageOps::fillOpaque(in, e.extent.adjusted(-1, -1, 1, 1), colour);
        }
    }
    return true;
}

QRect LedCircuitView::extentOf(const Element& e, const QFont& font) {
    return !e.picture.isEmpty() ? e.frame.toAlignedRect() : e.text.isEmpty() ? QRect() : textExtent(e, font);
}

void LedCircuitView::placeExtents() {
    // Where each element draws: a text may run past its frame.
    const QFont font = labelFont();
    for (Element& e : elements_) e.extent = extentOf(e, font);
}

void LedCircuitView::changeEvent(QEvent* event) {
    // Another font sets the labels at other widths; the whole view repaints.
    if (event->type() == QEvent::FontChange) placeExtents();
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) held_.valid = false;
    QWidget::changeEvent(event);
}

void LedCircuitView::hideEvent(QHideEvent* event) {
    // Its part of the window is another's until it is shown again.
    held_.valid = false;
    overGround_.reset();
    letGo();
    QWidget::hideEvent(event);
}

QRect LedCircuitView::textExtent(const Element& e, const QFont& font) {
    // The same labels come back with the other plan: each measured once.
    for (const Measured& m : measured_)
        if (m.text == e.text && m.frame == e.frame.size() && m.font == font)
            return (e.frame | m.drawn.translated(e.frame.topLeft())).toAlignedRect();
    const QRectF drawn = QFontMetricsF(font).boundingRect(QRectF(QPointF(), e.frame.size()), kTextFlags, e.text);
    if (measured_.size() >= 16) measured_.erase(measured_.begin());
    measured_.push_back({e.text, e.frame.size(), font, drawn});
    return (e.frame | drawn.translated(e.frame.topLeft())).toAlignedRect();
}

QFont LedCircuitView::labelFont() const {
    QFont f = font();
    f.setPixelSize(std::max(1, int(std::lround(20 * s_))));
    return f;
}

const QImage& LedCircuitView::image(const QString& name) {
    for (auto& [n, img] : images_)
        if (n == name) return img;
    QImage img = ohm::Resources::image(name);
    if (!img.isNull() && dark_) img = InvertImage::inverseColor(img);
    images_.emplace_back(name, img);
    return images_.back().second;
}

LedCircuitView::Scaled& LedCircuitView::imageFor(const QString& name, const QSize& pixels, qreal dpr) {
    for (Scaled& s : scaled_)
        if (s.name == name && s.pixels == pixels && s.image.devicePixelRatio() == dpr) return s;
    const QImage& whole = image(name);
    QImage img = whole.isNull() || whole.size() == pixels ? whole
                                                          : whole.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    img.setDevicePixelRatio(dpr);
    // The rows it inks: an LED's picture is clear above and below its wires.
    QRect ink;
    if (img.format() == QImage::Format_ARGB32 || img.format() == QImage::Format_ARGB32_Premultiplied) {
        int top = img.height(), bottom = -1;
        for (int y = 0; y < img.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            if (std::any_of(line, line + img.width(), [](QRgb c) { return qAlpha(c) != 0; })) {
                top = std::min(top, y);
                bottom = y;
            }
        }
        if (bottom >= top) ink = QRect(0, top, img.width(), bottom - top + 1);
    }
    scaled_.push_back({name, pixels, std::move(img), ink, {}, 0, {}});
    return scaled_.back();
}

const QImage& LedCircuitView::laidOn(Scaled& s, QRgb ground) {
    if (s.baked.isNull() || s.bakedOn != ground) {
        s.baked = QImage(s.ink.size(), QImage::Format_ARGB32_Premultiplied);
        s.baked.fill(QColor::fromRgba(ground));
        {
            QPainter p(&s.baked);
            p.drawImage(-s.ink.topLeft(), s.image);
        }
        // Opaque, and told so: copied row by row, not blended.
        s.baked.convertTo(QImage::Format_RGB32);
        s.bakedOn = ground;
        s.inked.clear();
        const quint32 g = ground | 0xff000000u;
        for (int y = 0; y < s.baked.height(); ++y) {
            const auto* line = reinterpret_cast<const quint32*>(s.baked.constScanLine(y));
            for (int x = 0; x < s.baked.width();) {
                if ((line[x] | 0xff000000u) == g) {
                    ++x;
                    continue;
                }
                const int from = x;
                while (x < s.baked.width() && (line[x] | 0xff000000u) != g) ++x;
                // A few pixels of ground between two runs go with them: one
                // store of a run costs more than those pixels.
                if (!s.inked.empty() && s.inked.back().top() == y && from - s.inked.back().right() <= 8)
                    s.inked.back().setRight(x - 1);
                else
                    s.inked.push_back(QRect(from, y, x - from, 1));
            }
        }
    }
    return s.baked;
}

const QImage& LedCircuitView::premultiplied(Scaled& s) {
    if (s.image.format() == QImage::Format_ARGB32_Premultiplied) return s.image;
    if (s.premultiplied.isNull() && s.image.format() == QImage::Format_ARGB32)
        s.premultiplied = s.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return s.premultiplied.isNull() ? s.image : s.premultiplied;
}

const QImage& LedCircuitView::placedAt(Scaled& s, const QRectF& frame) {
    const QRect whole = frame.toAlignedRect();
    const QPointF at = frame.topLeft() - QPointF(whole.topLeft());
    if (s.placed.isNull() || s.placed.size() != whole.size() || s.placedAt != at) {
        s.placed = QImage(whole.size(), QImage::Format_ARGB32_Premultiplied);
        s.placed.fill(Qt::transparent);
        QPainter p(&s.placed);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(at, frame.size()), s.image);
        s.placedAt = at;
    }
    return s.placed;
}

void LedCircuitView::paintEvent(QPaintEvent* event) {
    std::optional<QRegion> overGround = std::move(overGround_);
    overGround_.reset();
    // The view fills its own ground. A picture on whole pixels that nothing
    // drawn before it overlaps is copied already laid on the ground, over
    // the rows it inks, and the ground is filled around it: an LED's blend
    // over the fill was most of a new circuit's paint.
    const QBrush ground = palette().brush(backgroundRole());
    // Asked once: the widget looks its screen up for it.
    const qreal dpr = devicePixelRatioF();
    const bool plainGround = ground.style() == Qt::SolidPattern && ground.color().alpha() == 255 && dpr == 1;
    const QRgb groundColour = ground.color().rgba();
    // The ground and the laid pictures go straight into the window's pixels
    // where the paint goes there: through a painter clipped to a region of
    // several rects, each LED of a string was copied span by span. So does a
    // picture blended over them on whole pixels (a resistor over the end of
    // its string) where nothing left to the painter before it lies under it:
    // the painter draws after all of them, each over what came before it.
    QPoint offset;
    QPaintDevice* device = plainGround ? redirected(&offset) : nullptr;
    std::optional<ohm::ImageOps::WindowPixels> to =
        device ? ohm::ImageOps::windowPixels(this, device, offset, sharedPainter()) : std::nullopt;
    // A key that trades one look for the other lays again much of what the
    // window shows: the ground, the LEDs both plans share a row with.
    if (to) to->changesOnly = true;
    // Where a new plan reaches past the view's last rect, over the
    // viewport's ground the window holds (the pixels as the last paint left
    // them, nothing moved), it is drawn over that ground: a string of other
    // length filled the rows below the one string again, and copied each
    // LED's rows whole where only its ink differs.
    const QPoint inWindow = mapTo(window(), QPoint());
    const QWidget* viewport = parentWidget();
    const QBrush viewGround = viewport ? viewport->palette().brush(viewport->backgroundRole()) : QBrush();
    const bool over = overGround && to && held_.pixels == to->picture && held_.pixelsSize == to->picture->size() &&
                      held_.inWindow == inWindow && ohm::fillsItsGround(viewport) && viewGround.color() == ground.color();
    const QRegion onGround = over ? event->region() & *overGround : QRegion();
    const QRegion rest = over ? event->region() - onGround : QRegion();
    const QRegion allowed = to ? to->clip : QRegion();
    // Begun only for what is left to it: a strip a bar left is often all
    // ground and laid LEDs.
    const QFont font = labelFont();
    const QColor pen = dark_ ? Qt::white : Qt::black;
    std::optional<QPainter> painter;
    const QRegion* part = nullptr;
    const auto p = [&]() -> QPainter& {
        if (!painter) {
            painter.emplace(this);
            painter->setRenderHint(QPainter::SmoothPixmapTransform);
            painter->setFont(font);
            painter->setPen(pen);
            if (over) painter->setClipRegion(*part);
        }
        return *painter;
    };
    const std::function<QPainter&()> painterFor = p;
    // Two parts apart (a string's end, the rows below it) draw the
    // elements each touches, not all under their bounding rect.
    const auto paintPart = [&](const QRegion& dirty, bool onTheGround) {
        part = &dirty;
        if (over) {
            to->clip = allowed & dirty.translated(to->origin);
            if (painter) painter->setClipRegion(dirty);
        }
        struct Drawn {
            Scaled* scaled = nullptr;
            QRect laid;  // copied there, laid on the ground; empty: drawn over it
        };
        std::vector<Drawn> drawn(elements_.size());
        std::vector<QRect> inked, laid;
        // An element clear of the paint's part is not drawn, and what it
        // overlaps of another lies outside that part: both left out.
        const QRect bound = dirty.boundingRect();
        for (size_t i = 0; i < elements_.size(); ++i) {
            const Element& e = elements_[i];
            if (!ledRectsMeet(e.extent, bound)) continue;
            if (e.picture.isEmpty()) {
                inked.push_back(e.extent);
                continue;
            }
            const QSize pixels = (e.frame.size() * dpr).toSize();
            if (pixels.isEmpty()) continue;
            Scaled& s = imageFor(e.picture, pixels, dpr);
            drawn[i].scaled = &s;
            const QRect whole = e.frame.toAlignedRect();
            if (plainGround && !s.ink.isEmpty() && QRectF(whole) == e.frame && whole.size() == pixels) {
                const QRect ink = s.ink.translated(whole.topLeft());
                if (std::none_of(inked.begin(), inked.end(), [&ink](const QRect& r) { return ledRectsMeet(r, ink); })) {
                    drawn[i].laid = ink;
                    // Side by side on a string, one rect.
                    if (!laid.empty() && laid.back().top() == ink.top() && laid.back().bottom() == ink.bottom() &&
                        laid.back().right() + 1 == ink.left())
                        laid.back().setRight(ink.right());
                    else
                        laid.push_back(ink);
                    inked.push_back(ink);
                    continue;
                }
            }
            inked.push_back(whole);
        }
        QRegion bare;
        if (!onTheGround) {
            bare = dirty;
            for (const QRect& r : laid) bare -= r;
        }
        std::vector<bool> straight(to ? elements_.size() : 0);
        if (to) {
            for (const QRect& r : bare) ohm::ImageOps::fillOpaque(*to, r, groundColour);
            std::vector<QRect> toPainter;  // left to the painter so far
            for (size_t i = 0; i < elements_.size(); ++i) {
                const Element& e = elements_[i];
                const Drawn& d = drawn[i];
                if (!dirty.intersects(e.extent)) continue;
                if (e.picture.isEmpty() && std::none_of(toPainter.begin(), toPainter.end(), [&e](const QRect& r) { return ledRectsMeet(r, e.extent); }) &&
                    ohm::drawPlainText(*to, *this, font, pen, painterFor, e.frame, kTextFlags, e.text)) {
                    // A label's glyphs blended straight, as the painter blends them.
                    straight[i] = true;
                    continue;
                }
                if (e.picture.isEmpty() || !d.scaled || d.scaled->image.isNull()) {
                    toPainter.push_back(e.extent);
                    continue;
                }
                if (!d.laid.isEmpty()) {
                    const QImage& onGround = laidOn(*d.scaled, groundColour);
                    if (onTheGround) storeInked(*to, d.laid.topLeft(), onGround, d.scaled->inked);
                    else ohm::ImageOps::copyOpaque(*to, d.laid.topLeft(), onGround, onGround.rect());
                    straight[i] = true;
                    continue;
                }
                const QRect whole = e.frame.toAlignedRect();
                if (std::any_of(toPainter.begin(), toPainter.end(), [&whole](const QRect& r) { return ledRectsMeet(r, whole); })) {
                    toPainter.push_back(e.extent);
                    continue;
                }
                // Off whole pixels (the supply's short line), resampled as the
                // painter does, once, and blended as it blends: through the
                // painter it was most of the paint of the strip by the rail.
                const bool onPixels = QRectF(whole) == e.frame;
                const QImage& img = onPixels ? premultiplied(*d.scaled) : placedAt(*d.scaled, e.frame);
                if ((onPixels && whole.size() != img.size()) || img.format() != QImage::Format_ARGB32_Premultiplied) {
                    toPainter.push_back(e.extent);
                    continue;
                }
                // Only the rows it inks: the rest is clear.
                const QRect rows = onPixels && !d.scaled->ink.isEmpty() ? d.scaled->ink : img.rect();
                ohm::ImageOps::blendOverOpaque(*to, whole.topLeft() + rows.topLeft(), img, rows);
                straight[i] = true;
            }
        }
        if (!to)
            for (const QRect& r : bare) p().fillRect(r, ground);
        for (size_t i = 0; i < elements_.size(); ++i) {
            const Element& e = elements_[i];
            if (!dirty.intersects(e.extent)) continue;
            if (e.picture.isEmpty()) {
                if (!(to && straight[i])) ohm::drawPlainText(p(), e.frame, kTextFlags, e.text);
                continue;
            }
            const Drawn& d = drawn[i];
            if (!d.scaled || d.scaled->image.isNull() || (to && straight[i])) continue;
            if (!d.laid.isEmpty()) p().drawImage(d.laid.topLeft(), laidOn(*d.scaled, groundColour));
            else p().drawImage(e.frame, d.scaled->image);
        }
    };
    if (over) {
        if (!rest.isEmpty()) paintPart(rest, false);
        if (!onGround.isEmpty()) paintPart(onGround, true);
        to->clip = allowed;
    } else {
        paintPart(event->region(), false);
    }
    if (to) held_ = {true, inWindow, size(), viewportInView(), to->picture, to->picture->size()};
    else held_.valid = false;
    letGo();  // the viewport paints before it
}
