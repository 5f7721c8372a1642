// Drawings painted again with their colours changed, for the drawing
// programs in this folder: a dark picture made this way (light lines for
// black, a colour map for the pixels an inverted copy would change) stays a
// drawing that a Sheet records, which an inverted bitmap would not.
#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <climits>
#include <functional>
#include <utility>

namespace recolour {

using Map = std::function<QColor(QColor)>;

// What inverting a picture's pixels does to a colour; as drawing commutes
// with it, the drawing in these colours is the inverted picture.
inline QColor inverted(QColor c) { return QColor(255 - c.red(), 255 - c.green(), 255 - c.blue(), c.alpha()); }

inline QBrush brush(const QBrush& b, const Map& map) {
    if (const QGradient* g = b.gradient()) {
        QGradient copy = *g;
        QGradientStops stops = copy.stops();
        for (auto& s : stops) s.second = map(s.second);
        copy.setStops(stops);
        QBrush out(copy);
        out.setTransform(b.transform());
        return out;
    }
    QBrush out = b;
    if (b.style() != Qt::NoBrush && b.style() != Qt::TexturePattern) out.setColor(map(b.color()));
    return out;
}

// Fills painted while one of these lives keep their colour in a recoloured
// drawing: a colour that means something (a wire's, a band's) is the same in
// both appearances, while outlines, lines and text still follow the map.
class TrueColours {
public:
    explicit TrueColours(QPainter& p) : p_(p) {
        ++depth();
        refill();
    }
    ~TrueColours() {
        --depth();
        refill();
    }
    TrueColours(const TrueColours&) = delete;
    TrueColours& operator=(const TrueColours&) = delete;
    static bool on() { return depth() > 0; }

private:
    static int& depth() {
        static int d = 0;
        return d;
    }
    // The engine takes the brush when it next draws: hand it the same one again.
    void refill() {
        const QBrush b = p_.brush();
        p_.setBrush(Qt::NoBrush);
        p_.setBrush(b);
    }
    QPainter& p_;
};

// Hands every drawing call on to `to` as it is, with its pen, brush and
// background colours mapped (the brush not while TrueColours are on).
class Engine : public QPaintEngine {
public:
    Engine(QPainter& to, Map map) : QPaintEngine(AllFeatures), to_(to), map_(std::move(map)) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& s) override {
        const DirtyFlags d = s.state();
        if (d & DirtyTransform) to_.setTransform(s.transform());
        if (d & DirtyPen) {
            QPen pen = s.pen();
            pen.setBrush(brush(pen.brush(), map_));
            to_.setPen(pen);
        }
        if (d & DirtyBrush) to_.setBrush(TrueColours::on() ? s.brush() : brush(s.brush(), map_));
        if (d & DirtyBrushOrigin) to_.setBrushOrigin(s.brushOrigin());
        if (d & DirtyFont) to_.setFont(s.font());
        if (d & DirtyBackground) to_.setBackground(brush(s.backgroundBrush(), map_));
        if (d & DirtyBackgroundMode) to_.setBackgroundMode(s.backgroundMode());
        if (d & DirtyHints) {
            to_.setRenderHints(~s.renderHints(), false);
            to_.setRenderHints(s.renderHints(), true);
        }
        if (d & DirtyCompositionMode) to_.setCompositionMode(s.compositionMode());
        if (d & DirtyOpacity) to_.setOpacity(s.opacity());
        if (d & DirtyClipPath) to_.setClipPath(s.clipPath(), s.clipOperation());
        if (d & DirtyClipRegion) to_.setClipRegion(s.clipRegion(), s.clipOperation());
        if (d & DirtyClipEnabled) to_.setClipping(s.isClipEnabled());
    }

    void drawRects(const QRectF* r, int n) override { to_.drawRects(r, n); }
    void drawLines(const QLineF* l, int n) override { to_.drawLines(l, n); }
    void drawEllipse(const QRectF& r) override { to_.drawEllipse(r); }
    void drawPath(const QPainterPath& p) override { to_.drawPath(p); }
    void drawPoints(const QPointF* p, int n) override { to_.drawPoints(p, n); }
    void drawPolygon(const QPointF* p, int n, PolygonDrawMode mode) override {
        switch (mode) {
        case PolylineMode: to_.drawPolyline(p, n); break;
        case ConvexMode: to_.drawConvexPolygon(p, n); break;
        case OddEvenMode: to_.drawPolygon(p, n, Qt::OddEvenFill); break;
        case WindingMode: to_.drawPolygon(p, n, Qt::WindingFill); break;
        }
    }
    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override { to_.drawPixmap(r, pm, sr); }
    void drawImage(const QRectF& r, const QImage& img, const QRectF& sr, Qt::ImageConversionFlags f) override {
        to_.drawImage(r, img, sr, f);
    }
    // The painter has laid the text out: each item is one run at its base line.
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        to_.setFont(item.font());
        to_.drawText(at, item.text());
    }

private:
    QPainter& to_;
    Map map_;
};

class Device : public QPaintDevice {
public:
    Device(QPainter& to, Map map) : engine_(to, std::move(map)), size_(to.device()->width(), to.device()->height()) {}
    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmWidthMM: return size_.width() * 254 / 960;
        case PdmHeightMM: return size_.height() * 254 / 960;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    mutable Engine engine_;
    QSize size_;
};

// Runs `draw` on a painter that paints onto `to` (a Sheet's, say) in the
// colours `map` makes of its own; it starts from `to`'s pen, brush, font and
// hints, as `draw` would on `to` itself.
inline void draw(QPainter& to, const Map& map, const std::function<void(QPainter&)>& draw) {
    const QPen pen = to.pen();
    const QBrush fill = to.brush();
    const QFont font = to.font();
    const QPainter::RenderHints hints = to.renderHints();
    Device device(to, map);
    QPainter p(&device);
    p.setRenderHints(hints);
    p.setPen(pen);
    p.setBrush(fill);
    p.setFont(font);
    draw(p);
    p.end();
}

}  // namespace recolour
