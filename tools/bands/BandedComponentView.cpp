#include "tools/bands/BandedComponentView.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVarLengthArray>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/foundation/Resources.h"
#include "platform/ui/ImageOps.h"
#include "platform/ui/PageKit.h"
#include "platform/ui/PlainLines.h"
#include "tools/bands/BandArt.h"

namespace {

constexpr double kTop = 60;  // room for the slanted names above the drawing

// Height keeping the picture's aspect at the given width (single precision,
// as the layout is measured); the fallback aspect when the picture is missing.
float heightAt(const QImage& img, float width, float fallbackAspect) {
    if (img.isNull() || img.width() == 0) return width * fallbackAspect;
    return width * float(img.height()) / float(img.width());
}

// A slanted name as the painter leaves it over a clear picture of its box:
// the pixels it covers alone, and where they lie in the box. What decides
// them keys it; the few colour names of a language keep them few.
struct SlantedName {
    QString name;
    QFont font;
    QRgb colour = 0;
    qreal ratio = 1;
    QPointF centre;  // the name's centre from the box's corner, in points
    QPainter::RenderHints hints;
    QImage picture;
    QPoint offset;  // of the picture in the box, in pixels
};

const SlantedName& slantedName(const QString& name, const QFont& font, const QColor& colour, QPainter::RenderHints hints, qreal ratio,
                               const QPointF& centre, const QSize& box, const std::function<void(QPainter&)>& draw) {
    static std::vector<SlantedName> kept;
    const QRgb rgba = colour.rgba();
    for (const SlantedName& n : kept)
        if (n.name == name && n.colour == rgba && n.ratio == ratio && n.centre == centre && n.hints == hints && n.font == font)
            return n;
    if (kept.size() >= 48) kept.clear();
    SlantedName n{name, font, rgba, ratio, centre, hints, {}, {}};
    QImage whole(box * ratio, QImage::Format_ARGB32_Premultiplied);
    whole.setDevicePixelRatio(ratio);
    whole.fill(Qt::transparent);
    {
        QPainter q(&whole);
        q.setRenderHints(n.hints);
        q.setFont(n.font);
        q.setPen(colour);
        draw(q);
    }
    // Of the box, the pixels the name covers.
    if (const QRect ink = ohm::ImageOps::paintedBounds(whole); !ink.isEmpty()) {
        n.offset = ink.topLeft();
        n.picture = whole.copy(ink);
        n.picture.setDevicePixelRatio(ratio);
    }
    kept.push_back(std::move(n));
    return kept.back();
}

// As paintParts draws the names: its own hints over those a painter begun
// on a widget starts with. A name's picture is found by them before any paint.
int namesHints() {
    static const int hints = [] {
        QImage one(1, 1, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&one);
        return (p.renderHints() | QPainter::Antialiasing | QPainter::SmoothPixmapTransform).toInt();
    }();
    return hints;
}

}  // namespace

double BandedComponentView::deviceScale() {
    if (ohm::DeviceProfile::current().isPad()) return 1.0;
    float w = ohm::AppState::screenMetrics().width;
    if (w <= 0) w = float(ohm::DeviceProfile::current().width);
    return (w - 10) / 700.0;
}

BandedComponentView::BandedComponentView(BandedDrawing drawing, QWidget* parent)
    : QWidget(parent), drawing_(std::move(drawing)), t_(deviceScale()) {
    measure();
    const double bottom = std::max(60 * t_ + bodyHeight_, 140 * t_ + leadHeight_);
    resize(int(700 * t_ + 0.5), int(kTop * t_ + bottom + 0.5));
}

void BandedComponentView::measure() {
    const float t = float(t_);
    bodyHeight_ = heightAt(ohm::Resources::image(drawing_.body), 500 * t, 0.32f);
    leadHeight_ = heightAt(ohm::Resources::image(QStringLiteral("calc24_sub01_pic04")), 700 * t, 0.012f);
}

bool BandedComponentView::setDrawing(BandedDrawing drawing) {
    const double t = deviceScale();
    if (drawing == drawing_ && t == t_) return false;
    // The pictures are looked up again only for another body or scale.
    const bool remeasure = drawing.body != drawing_.body || t != t_;
    // The same body with its bands in the same places: a new value changes a
    // band or two, and only they and their names are drawn again.
    const auto samePlace = [](const Band& a, const Band& b) { return a.x == b.x; };
    const bool inPlace = !remeasure && drawing.labelAlpha == drawing_.labelAlpha &&
                         std::equal(drawing.bands.begin(), drawing.bands.end(), drawing_.bands.begin(), drawing_.bands.end(), samePlace);
    // Each band that changes, and of a name that changes the pixels its old
    // and new glyphs ink: a code out of range blanks every band and name,
    // and the rects around them all were twice what changed (the names'
    // slanted boxes most of it). The names' rects share their rows: a few
    // rects side by side, not a stack of bands of rects.
    QRegion changed;
    std::vector<QRect> inks(drawing.bands.size());
    if (inPlace) {
        const NameLook look = nameLook(drawing.labelAlpha);
        QVarLengthArray<QRect, 8> bands, names;
        int top = INT_MAX, bottom = INT_MIN;
        for (size_t i = 0; i < drawing.bands.size(); ++i) {
            const Band &was = drawing_.bands[i], &now = drawing.bands[i];
            if (was.fill != now.fill || was.picture != now.picture) bands.append(bandBox(now));
            if (drawing.labelAlpha <= 0) continue;
            inks[i] = was.name == now.name && i < inks_.size() ? inks_[i] : nameInk(now, look);
            if (was.name == now.name) continue;
            const QRect ink = (i < inks_.size() ? inks_[i] : nameInk(was, look)) | inks[i];
            if (ink.isEmpty()) continue;
            names.append(ink);
            top = std::min(top, ink.top()), bottom = std::max(bottom, ink.bottom());
        }
        for (const QRect& r : bands) changed += r;
        for (QRect r : names) {
            r.setTop(top), r.setBottom(bottom);
            changed += r;
        }
    }
    inks_ = inPlace ? std::move(inks) : std::vector<QRect>();
    drawing_ = std::move(drawing);
    t_ = t;
    if (remeasure) measure();
    changed_ = inPlace ? changed : QRegion(rect());
    ohm::PageKit::repaint(this, changed_);
    return true;
}

QRect BandedComponentView::bandBox(const Band& b) const {
    return bandRect(b).toAlignedRect().adjusted(-1, -1, 1, 1) & rect();
}

QRectF BandedComponentView::nameRect(const Band& b) const {
    const double t = t_;
    return QRectF(b.x * t, -20 * t, 130 * t, 30 * t);
}

QRect BandedComponentView::nameBox(const Band& b) const {
    // As paintParts turns it, with room for the glyphs' antialiased edges.
    const double t = t_;
    const QRectF r = nameRect(b);
    QTransform m;
    m.translate(0, kTop * t);
    m.translate(r.center().x(), r.center().y());
    m.rotate(-50);
    return m.mapRect(QRectF(-r.width() / 2, -r.height() / 2, r.width(), r.height())).toAlignedRect().adjusted(-3, -3, 3, 3) & rect();
}

BandedComponentView::NameLook BandedComponentView::nameLook(double labelAlpha) const {
    const double t = t_;
    const double fontSize = ohm::DeviceProfile::current().isPad() ? 18 * t : 18 * (t + 0.2);
    QColor text = ohm::AppState::useDarkMode() ? Qt::white : Qt::black;
    text.setAlphaF(std::clamp(labelAlpha, 0.0, 1.0));
    return {BandArt::font(fontSize), text};
}

void BandedComponentView::drawName(QPainter& q, const Band& b) const {
    const QRectF r = nameRect(b);
    q.translate(r.center());
    q.rotate(-50);
    const QRectF local(-r.width() / 2, -r.height() / 2, r.width(), r.height());
    // Clipped to its box, a slanted mask, only by a name that stands out of it.
    ohm::drawPlainText(q, local, Qt::AlignLeft | Qt::AlignVCenter, b.name);
}

BandedComponentView::NameAt BandedComponentView::slanted(const Band& b, const NameLook& look, int hints, qreal ratio) const {
    const double t = t_;
    const QRect box = nameBox(b);
    const QPointF centre = nameRect(b).center();
    const QPointF at(box.left(), box.top() - kTop * t);  // the box's corner where the painter stands
    const SlantedName& n = slantedName(b.name, look.font, look.colour, QPainter::RenderHints::fromInt(hints), ratio, centre - at, box.size(), [&](QPainter& q) {
        q.translate(-at);
        drawName(q, b);
    });
    return {n.picture, at + QPointF(n.offset) / ratio};
}

QRect BandedComponentView::nameInk(const Band& b, const NameLook& look) const {
    if (b.name.isEmpty()) return {};
    const NameAt n = slanted(b, look, namesHints(), devicePixelRatioF());
    if (n.picture.isNull()) return {};
    // A pixel more each way: another painter's hints may edge a glyph apart.
    const QRectF ink(n.at + QPointF(0, kTop * t_), ohm::ImageOps::pointSize(n.picture));
    return ink.toAlignedRect().adjusted(-1, -1, 1, 1) & nameBox(b);
}

void BandedComponentView::paintEvent(QPaintEvent* e) {
    if (paintStraight(e->region())) return;
    // Standing opaque (from a paint straight into the window), it fills the
    // ground the page no longer paints under it; it stands so on from the
    // next such paint alone.
    if (testAttribute(Qt::WA_OpaquePaintEvent)) ohm::ImageOps::standOnGround(this, e->region(), ohm::PageKit::solidGround(this), std::nullopt);
    QPainter p(this);
    // Onto the window's own pixels only: a render elsewhere (a grab without
    // the page below it) keeps its clear ground.
    const bool onWindow = ohm::ImageOps::paintsOnWindow(p, this);
    const std::optional<QColor> ground = onWindow && p.opacity() == 1.0 ? ohm::PageKit::solidGround(this) : std::nullopt;
    const QColor* on = ground ? &*ground : nullptr;
    // A band and its name are two rects: each copies its layers on its own.
    ohm::ImageOps::paintByRects(p, e->region(), [&](const QRect& r) { paintCached(p, true, QRegion(r), on); });
    noteDrawn(p, e->region());
}

void BandedComponentView::noteDrawn(const QPainter& p, const QRegion& region) {
    const std::optional<ohm::ImageOps::PixelsUnder> under = ohm::ImageOps::pixelsUnder(p);
    if (!under) {
        drawn_ = {};
        return;
    }
    noteDrawn(*under, region);
}

void BandedComponentView::noteDrawn(const ohm::ImageOps::PixelsUnder& under, const QRegion& region) {
    static quint64 paints = 0;
    drawn_ = {under.serial, under.origin, region.translated(under.origin) & under.picture->rect(), ohm::ImageOps::eventLoopTurn(),
              ++paints};
}

QRectF BandedComponentView::bandRect(const Band& b) const {
    const double t = t_;
    return QRectF(b.x * t, (kTop + 61) * t, 50 * t, bodyHeight_ - 3 * t);
}

bool BandedComponentView::paintStraight(const QRegion& region) {
    // Straight into the window's own pixels over a known ground, where each
    // lands on a pixel of its own: the leads and body copied, the plain
    // bands filled and the names' pictures blended without a painter; one is
    // begun only for a band's picture that blends. A painter's setup, a copy
    // and a fill each through it were most of the drawing's paint on a key.
    if (devicePixelRatioF() != 1) return false;
    QPoint offset;
    QPaintDevice* device = redirected(&offset);
    const std::optional<ohm::ImageOps::WindowPixels> to = ohm::ImageOps::windowPixels(this, device, offset, sharedPainter());
    if (!to) return false;
    const std::optional<QColor> ground = ohm::PageKit::solidGround(this);
    if (!ground) return false;
    makeLayers();
    if (!over_.isNull()) return false;
    const QRect all = region.boundingRect();
    bool picturesBlend = false;
    // A band's picture opaque all over, at its own size, is copied too.
    const auto art = [this](const Band& b) {
        const QRect r = bandRect(b).toAlignedRect();
        const QImage img = BandArt::picture(b.picture, r.size());
        return img.format() == QImage::Format_RGB32 && img.size() == r.size() ? img : QImage();
    };
    for (const Band& b : drawing_.bands) {
        const QRectF r = bandRect(b);
        if (!all.intersects(bandBox(b))) continue;
        if (r != QRectF(r.toAlignedRect()) || (b.fill.alpha() != 0 && b.fill.alpha() != 255)) return false;
        picturesBlend |= b.picture != BandArt::Picture::None && art(b).isNull();
    }
    // The names' pictures, blended over what the rects below leave.
    std::vector<NameAt> names;
    if (drawing_.labelAlpha > 0) {
        const NameLook look = nameLook(drawing_.labelAlpha);
        for (const Band& b : drawing_.bands) {
            if (b.name.isEmpty() || !all.intersects(nameBox(b))) continue;
            NameAt n = slanted(b, look, namesHints(), 1);
            if (n.picture.isNull()) continue;
            n.at.ry() += kTop * t_;
            if (n.at != n.at.toPoint() || n.picture.format() != QImage::Format_ARGB32_Premultiplied) return false;
            names.push_back(std::move(n));
        }
    }
    const QImage& under = underOn(*ground);
    // Opaque from the next paint on: the page paints nothing under it, and
    // the drawing fills the ground around its leads and body itself (the
    // page's fill was most of what a key wrote under the drawing).
    const bool opaque = testAttribute(Qt::WA_OpaquePaintEvent);
    if (opaque)
        for (const QRect& g : region - underAt_) ohm::ImageOps::fillOpaque(*to, g, ground->rgb());
    // The leads and body where no band fills over them.
    QRegion bare = region & underAt_;
    for (const Band& b : drawing_.bands)
        if (b.fill.alpha() == 255 && all.intersects(bandBox(b))) bare -= bandRect(b).toAlignedRect();
    for (const QRect& u : bare) ohm::ImageOps::copyOpaque(*to, u.topLeft(), under, u.translated(-underAt_.topLeft()));
    for (const QRect& r : region) {
        for (const Band& b : drawing_.bands) {
            const QRect at = bandRect(b).toAlignedRect();
            const QRect f = at & r;
            if (f.isEmpty()) continue;
            if (b.fill.alpha() == 255) ohm::ImageOps::fillOpaque(*to, f, b.fill.rgb());
            if (b.picture == BandArt::Picture::None || picturesBlend) continue;
            const QImage img = art(b);
            ohm::ImageOps::copyOpaque(*to, f.topLeft(), img, f.translated(-at.topLeft()));
        }
    }
    // The painter draws every picture where one of them blends.
    if (picturesBlend) {
        QPainter p(this);
        paintParts(p, Part::Pictures, region);
    }
    for (const NameAt& n : names) ohm::ImageOps::blendOverOpaque(*to, n.at.toPoint(), n.picture, n.picture.rect());
    noteDrawn({to->picture, to->picture->cacheKey() >> 32, to->origin}, region);
    if (!opaque) setAttribute(Qt::WA_OpaquePaintEvent);
    return true;
}

const QImage& BandedComponentView::underOn(const QColor& ground) const {
    if (underOnGround_.isNull() || underGroundRgba_ != ground.rgba() || underGroundFrom_ != under_.cacheKey()) {
        underOnGround_ = ohm::ImageOps::fillTransparency(under_, ground);
        underGroundRgba_ = ground.rgba();
        underGroundFrom_ = under_.cacheKey();
    }
    return underOnGround_;
}

void BandedComponentView::paintDrawing(QPainter& p) const { paintParts(p, Part::Under | Part::Bands | Part::Over | Part::Names); }

void BandedComponentView::makeLayers() const {
    // The leads, the body and its overlay change with the body's picture
    // alone: kept as pictures at the view's size, so a key draws the bands
    // and names only.
    const qreal dpr = devicePixelRatioF();
    if (under_.devicePixelRatio() != dpr || layersBody_ != drawing_.body || layersScale_ != t_ || layersSize_ != size()) {
        // Each picture spans its parts alone: the less a key copies, the better.
        const double t = t_, top = kTop * t;
        const QRectF body(100 * t, top + 60 * t, 500 * t, bodyHeight_);
        const QRectF lead(0, top + 140 * t, 700 * t, leadHeight_);
        underAt_ = (body | lead).adjusted(-1, -1, 1, 1).toAlignedRect() & rect();
        overAt_ = body.adjusted(-1, -1, 1, 1).toAlignedRect() & rect();
        for (auto [layer, at, part] : {std::tuple{&under_, underAt_, Part::Under}, std::tuple{&over_, overAt_, Part::Over}}) {
            *layer = QImage(at.size() * dpr, QImage::Format_ARGB32_Premultiplied);
            layer->setDevicePixelRatio(dpr);
            layer->fill(Qt::transparent);
            QPainter q(layer);
            q.translate(-at.topLeft());
            paintParts(q, part);
        }
        // An overlay that leaves every pixel clear (no picture for it) is
        // not blended over the bands on every key.
        if (ohm::ImageOps::paintedBounds(over_).isEmpty()) over_ = QImage();
        layersBody_ = drawing_.body;
        layersScale_ = t_;
        layersSize_ = size();
    }
}

void BandedComponentView::paintCached(QPainter& p, bool names, const QRegion& exposed, const QColor* ground) const {
    makeLayers();
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Copied in bands of rows while each pixel lands on one of the screen's:
    // Qt hands a picture this tall to its threads, and waiting for them cost
    // more than the copy. Scaled or shifted by a fraction of a pixel, drawn
    // whole under a clip to each band (a band of its own would filter its edge).
    const QTransform device = p.deviceTransform();
    const bool whole = ohm::ImageOps::copiesPixelForPixel(device, under_.devicePixelRatio(), underAt_.topLeft()) &&
                       (over_.isNull() || ohm::ImageOps::copiesPixelForPixel(device, over_.devicePixelRatio(), overAt_.topLeft()));
    const QRect part = exposed.boundingRect();
    const auto draw = [&p, whole, part](QPoint to, const QImage& img) {
        if (whole) ohm::ImageOps::drawInBands(p, to, img, part);
        else ohm::ImageOps::inRowBands(p, QRectF(to, ohm::ImageOps::pointSize(img)), [&] { p.drawImage(to, img); });
    };
    draw(underAt_.topLeft(), whole && ground ? underOn(*ground) : under_);
    paintParts(p, Part::Bands, exposed);
    if (!over_.isNull()) draw(overAt_.topLeft(), over_);
    p.restore();
    if (names) paintParts(p, Part::Names, exposed);
}

void BandedComponentView::paintParts(QPainter& p, int parts, const QRegion& exposed) const {
    // A band or name outside the exposed part draws nothing there: skipped.
    const auto shows = [&exposed](const QRect& box) { return exposed.isEmpty() || exposed.intersects(box); };
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const double t = t_;
    p.translate(0, kTop * t);

    const QRectF body(100 * t, 60 * t, 500 * t, bodyHeight_);
    if (parts & Part::Under) {
        const QRectF lead(0, 140 * t, 700 * t, leadHeight_);
        const QImage leadArt = ohm::Resources::image(QStringLiteral("calc24_sub01_pic04"));
        if (!leadArt.isNull()) p.drawImage(lead, leadArt);
        else p.fillRect(lead, QColor(160, 160, 165));

        const QImage bodyArt = ohm::Resources::image(drawing_.body);
        if (!bodyArt.isNull()) {
            p.drawImage(body, bodyArt);
        } else {
            p.setPen(QPen(QColor(120, 100, 70), 1));
            p.setBrush(QColor(225, 200, 150));
            p.drawRoundedRect(body, body.height() / 3, body.height() / 3);
        }
    }

    if (parts & (Part::Bands | Part::Pictures))
        for (const Band& b : drawing_.bands) {
            if (!shows(bandBox(b))) continue;
            const QRectF r(b.x * t, 61 * t, 50 * t, bodyHeight_ - 3 * t);
            if (parts & Part::Bands) {
                // On whole pixels a fill is a plain copy; with soft edges it
                // goes row by row, as a scaled picture does.
                const QRectF onDevice = p.deviceTransform().mapRect(r);
                const auto fill = [&] { p.fillRect(r, b.fill); };
                if (onDevice == QRectF(onDevice.toAlignedRect())) fill();
                else ohm::ImageOps::inRowBands(p, r, fill);
            }
            if (b.picture != BandArt::Picture::None) {
                const QImage art = BandArt::picture(b.picture, r.size().toSize().expandedTo({1, 1}));
                ohm::ImageOps::inRowBands(p, r, [&] { p.drawImage(r, art); });
            }
        }

    if (parts & Part::Over) {
        const QImage overlay = ohm::Resources::image(QStringLiteral("calc24_sub01_pic03"));
        if (!overlay.isNull()) p.drawImage(body, overlay);
    }

    if (!(parts & Part::Names) || drawing_.labelAlpha <= 0) {
        p.restore();
        return;
    }
    const NameLook look = nameLook(drawing_.labelAlpha);
    p.setFont(look.font);
    p.setPen(look.colour);
    const QTransform device = p.deviceTransform();
    const qreal ratio = device.m11();
    // Over a picture copied pixel for pixel, a name comes from its own
    // picture, drawn once: a code's new names were each a rotated text
    // through the painter, a tenth of a key. Its pixels are what drawing it
    // here would leave: the painter blends a picture of the glyphs' coverage
    // as it blends the glyphs.
    const bool copied = p.compositionMode() == QPainter::CompositionMode_SourceOver && p.opacity() == 1.0;
    for (const Band& b : drawing_.bands) {
        const QRect box = nameBox(b);
        if (b.name.isEmpty() || !shows(box)) continue;
        if (copied && ohm::ImageOps::copiesPixelForPixel(device, ratio, QPointF(box.left(), box.top() - kTop * t))) {
            const NameAt n = slanted(b, look, p.renderHints().toInt(), ratio);
            if (!n.picture.isNull()) p.drawImage(n.at, n.picture);
            continue;
        }
        p.save();
        drawName(p, b);
        p.restore();
    }
    p.restore();
}
